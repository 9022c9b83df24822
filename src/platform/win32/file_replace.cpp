// The files the plug-in writes itself (its cache folder): opened and created without
// following a link at the path, replaced by rename.
#include <windows.h>

#include "platform/platform.h"

namespace platform {
namespace {
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
}  // namespace

File OpenOwnFileForReading(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    return kNoFile;
  }
  HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<File>(file);
}

File CreateNewFile(const std::u16string& path) {
  // CREATE_NEW fails on anything at the path, a link or a dangling link included.
  HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<File>(file);
}

bool RenameOver(const std::u16string& from, const std::u16string& to) {
  return MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING) != 0;
}

void RemoveFile(const std::u16string& path) { DeleteFileW(Wide(path)); }

}  // namespace platform
