// UTF-8 texts widened for the browser and browser texts narrowed for the host.
#include <gtest/gtest.h>

#include "scene/text_convert.h"

namespace {

TEST(SceneTextConvert, InvalidSequencesAreReplacedNotDropped) {
  EXPECT_EQ(Utf8ToWide(nullptr), u"");
  EXPECT_EQ(Utf8ToWide(""), u"");
  EXPECT_EQ(Utf8ToWide("caf\xC3\xA9 \xF0\x9F\x8E\xB2"), u"caf\u00e9 \U0001F3B2");
  EXPECT_EQ(Utf8ToWide("a\xFF" "b\xC3"), u"a\ufffdb\ufffd");
  EXPECT_EQ(WideToUtf8(u"caf\u00e9 \U0001F3B2"), "caf\xC3\xA9 \xF0\x9F\x8E\xB2");
  EXPECT_EQ(WideToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
