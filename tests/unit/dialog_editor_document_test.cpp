// The code editor's document: file bytes shown as text and saved back. Every byte value
// survives, UTF-8 shows as its characters, line feeds show as CR LF and are saved as the
// file's own line end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "dialogs/editor_document.h"
#include "dialogs/editor_templates.h"

namespace {

using dialogs::BytesToSave;
using dialogs::DocumentFromBytes;
using dialogs::EditorDocument;
using dialogs::LineEnd;

// What Save writes after the text area's text was changed by typing `typed` at its end.
std::string SavedAfterTyping(const std::string& file, const std::u16string& typed) {
  const EditorDocument document = DocumentFromBytes(file);
  return BytesToSave(document, document.shown + typed);
}

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(EditorDocument, EveryByteValueIsSavedBackUnchangedAndAfterAnEdit) {
  for (int value = 0; value <= 0xFF; ++value) {
    const std::string file = "a" + Byte(value) + "z";
    const EditorDocument document = DocumentFromBytes(file);
    EXPECT_EQ(BytesToSave(document, document.shown), file) << value;
    if (value != 0) {
      EXPECT_EQ(SavedAfterTyping(file, u"!"), file + "!") << value;
    }
  }
  // Every pair of non-NUL bytes, in both contexts of a two-byte file.
  for (int first = 1; first <= 0xFF; ++first)
    for (int second = 1; second <= 0xFF; ++second) {
      const std::string file = Byte(first) + Byte(second);
      ASSERT_EQ(SavedAfterTyping(file, u"x"), file + "x") << first << " " << second;
    }
  std::string everyByte;
  for (int value = 0; value <= 0xFF; ++value) everyByte += Byte(value);
  const EditorDocument document = DocumentFromBytes(everyByte);
  EXPECT_EQ(BytesToSave(document, document.shown), everyByte);
  EXPECT_EQ(SavedAfterTyping(everyByte.substr(1), u"x"), everyByte.substr(1) + "x");
}

TEST(EditorDocument, Utf8IsShownAsItsCharactersAndOtherBytesAsEscapes) {
  struct Case {
    const char* name;
    std::string file;
    std::u16string shown;
  } cases[] = {
      {"UTF-8 text", "Café 日本 Ж € 😀", u"Café 日本 Ж € 😀"},
      {"Latin-1 é", "Caf\xE9!", u"Caf\xDCE9!"},
      {"truncated €", "\xE2\x82!", u"\xDCE2\xDC82!"},
      {"overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
      {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
      {"lone continuation", "\x80x\xBF", u"\xDC80x\xDCBF"},
      {"valid after invalid", "\xFF\xC3\xA9", u"\xDCFFé"},
  };
  for (const Case& c : cases) {
    const EditorDocument document = DocumentFromBytes(c.file);
    EXPECT_EQ(document.shown, c.shown) << c.name;
    EXPECT_EQ(SavedAfterTyping(c.file, u"ü"), c.file + "\xC3\xBC") << c.name;
  }
  // Characters typed into a new document are saved as UTF-8; a lone surrogate that is no
  // escape cannot be written as UTF-8 and becomes U+FFFD.
  EXPECT_EQ(BytesToSave(EditorDocument{}, u"Café 日本 Ж € 😀"), "Café 日本 Ж € 😀");
  EXPECT_EQ(BytesToSave(EditorDocument{}, u"a\xD800" u"b\xDC10"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(EditorDocument, LineFeedsShowAsCrLfAndAreSavedAsTheFilesOwnLineEnd) {
  struct Case {
    const char* name;
    std::string file;
    LineEnd lineEnd;
    std::u16string shown;
    std::string savedAfterTypingALine;
  } cases[] = {
      {"LF file", "a\nb\n", LineEnd::Lf, u"a\r\nb\r\n", "a\nb\nc\n"},
      {"CR LF file", "a\r\nb\r\n", LineEnd::CrLf, u"a\r\nb\r\n", "a\r\nb\r\nc\r\n"},
      {"no line end", "ab", LineEnd::Lf, u"ab", "abc\n"},
      {"lone CR kept", "a\rb\n", LineEnd::Lf, u"a\rb\r\n", "a\rb\nc\n"},
      {"first line end decides", "a\r\nb\nc", LineEnd::CrLf, u"a\r\nb\r\nc", "a\r\nb\r\ncc\r\n"},
  };
  for (const Case& c : cases) {
    const EditorDocument document = DocumentFromBytes(c.file);
    EXPECT_EQ(document.lineEnd, c.lineEnd) << c.name;
    EXPECT_EQ(document.shown, c.shown) << c.name;
    EXPECT_EQ(BytesToSave(document, document.shown), c.file) << c.name;
    EXPECT_EQ(BytesToSave(document, document.shown + u"c\r\n"), c.savedAfterTypingALine) << c.name;
  }
  // A line feed pasted without its CR is a line break too.
  const EditorDocument crLf = DocumentFromBytes("a\r\n");
  EXPECT_EQ(BytesToSave(crLf, u"a\r\nb\nc"), "a\r\nb\r\nc");
  // A new document writes LF, like the templates.
  EXPECT_EQ(EditorDocument{}.lineEnd, LineEnd::Lf);
  EXPECT_EQ(BytesToSave(EditorDocument{}, u"x\r\ny"), "x\ny");
}

TEST(EditorDocument, TemplatesShowAsLinesAndSaveAsTheirExactText) {
  for (const std::string_view text : {dialogs::kScriptTemplate, dialogs::kHtmlTemplate}) {
    const EditorDocument document = DocumentFromBytes(text);
    EXPECT_EQ(document.shown.find(u'\n'), document.shown.find(u"\r\n") + 1);
    std::size_t lone = 0;
    for (std::size_t i = 0; i < document.shown.size(); ++i)
      if (document.shown[i] == u'\n' && (i == 0 || document.shown[i - 1] != u'\r')) ++lone;
    EXPECT_EQ(lone, 0u);
    EXPECT_EQ(BytesToSave(document, document.shown), text);
    // The same text typed into a new document is saved byte for byte as well.
    EXPECT_EQ(BytesToSave(EditorDocument{}, document.shown), text);
  }
}

TEST(EditorDocument, ANulEndsTheShownTextWhileAnUntouchedSaveKeepsTheWholeFile) {
  const std::string file("<p>before</p>\0after\n", 20);
  const EditorDocument document = DocumentFromBytes(file);
  EXPECT_EQ(document.shown, u"<p>before</p>");
  EXPECT_EQ(BytesToSave(document, document.shown), file);
  EXPECT_EQ(BytesToSave(document, u"<p>edited</p>"), "<p>edited</p>");
}


// /dev/full takes no byte: a short text fails only when the close flushes it, a long one at
// the write itself.
TEST(EditorDocument, ASaveIsDoneOnlyWhenEveryByteReachedTheFile) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{1} << 20}) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(dialogs::WriteAndClose(full, std::string(size, 'x'))) << size << " bytes on a full disk";
  }
  char path[] = "/tmp/veyra-editor-save-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::FILE* file = fdopen(fd, "wb");
  ASSERT_NE(file, nullptr);
  const std::string text = "a\r\nb" + std::string(100000, 'c');
  EXPECT_TRUE(dialogs::WriteAndClose(file, text));
  std::ifstream written(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), text);
  std::remove(path);
}

}  // namespace
