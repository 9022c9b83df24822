// The shared text helpers: UTF-8 widened for the browser and browser texts narrowed for the
// host; ASCII case folding that leaves every other byte alone.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/utf.h"

namespace {

TEST(BaseText, InvalidSequencesAreReplacedNotDropped) {
  EXPECT_EQ(base::Utf8ToWide(nullptr), u"");
  EXPECT_EQ(base::Utf8ToWide(""), u"");
  EXPECT_EQ(base::Utf8ToWide("caf\xC3\xA9 \xF0\x9F\x8E\xB2"), u"caf\u00e9 \U0001F3B2");
  EXPECT_EQ(base::Utf8ToWide("a\xFF" "b\xC3"), u"a\ufffdb\ufffd");
  EXPECT_EQ(base::WideToUtf8(u"caf\u00e9 \U0001F3B2"), "caf\xC3\xA9 \xF0\x9F\x8E\xB2");
  EXPECT_EQ(base::WideToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD" "b");
}

TEST(BaseText, ATextWithNulsConvertsWholeWhileAPointerStopsAtItsTerminator) {
  const std::string withNul("a\0b", 3);
  EXPECT_EQ(base::Utf8ToWide(std::string_view(withNul)), std::u16string(u"a\0b", 3));
  EXPECT_EQ(base::Utf8ToWide(withNul.c_str()), u"a");
  EXPECT_EQ(base::WideToUtf8(std::u16string(u"a\0b", 3)), withNul);
}

TEST(BaseText, AsciiCaseFoldingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(base::LowerAscii(std::string("Scene.VEYRA.example/@[`{Z")), "scene.veyra.example/@[`{z");
  EXPECT_EQ(base::LowerAscii(std::string("\xC3\x89T\xC3\x89")), "\xC3\x89t\xC3\x89");  // only the T
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Rectangle1", "rectangle1", true}, {"YES", "yes", true},  {"", "", true},
      {"abc", "abcd", false},             {"@", "`", false},     {"[", "{", false},
      {"\xC3\x89", "\xC3\xA9", false},  // É and é differ beyond ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::EqualsIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
