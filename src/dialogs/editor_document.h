// The code editor's document: file bytes as the text area shows them and back. UTF-8 is
// shown as its characters, every other byte as one escape character (U+DC80 to U+DCFF, a
// lone low surrogate that no valid UTF-8 decodes to), so every byte survives an edit. Line
// feeds are shown as CR LF, the line break of the Windows edit control, and saved as the
// file's own line end; a new document and a file without line ends use LF, like the templates.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace dialogs {

enum class LineEnd { Lf, CrLf };

struct EditorDocument {
  std::string bytes;     // the whole file as read
  std::u16string shown;  // the text area's text: up to the first NUL, breaks as CR LF
  LineEnd lineEnd = LineEnd::Lf;
};

// LF, or CR LF when the file's first line feed follows a carriage return.
LineEnd LineEndOf(std::string_view bytes);

EditorDocument DocumentFromBytes(std::string_view bytes);

// The file for the text area's text: the bytes as read while the text is the one shown at
// opening; otherwise the text encoded, each line break (CR LF or a lone LF) as the document's
// line end, each escape as its byte. Other lone surrogates become U+FFFD.
std::string BytesToSave(const EditorDocument& document, std::u16string_view text);

// Writes the bytes and closes the file; false when not every byte reached it (a full disk
// shows at the write or only at the close, which flushes).
bool WriteAndClose(std::FILE* file, std::string_view bytes);

}  // namespace dialogs
