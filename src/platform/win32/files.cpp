// Files, folders, drive roots, the temporary and the local application data folder.
#include <shlobj.h>
#include <windows.h>

#include <vector>

#include "platform/platform.h"

namespace platform {

namespace {
// wchar_t has 16 bits on Windows, so only the pointer type changes. The pointer lasts no longer
// than `text` and its present contents.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
HANDLE Handle(File file) { return reinterpret_cast<HANDLE>(file); }
}  // namespace

char16_t PathSeparator() { return u'\\'; }

// The whole path, however long: asked for its length first. Empty when the system has none.
std::u16string TempFolder() {
  const DWORD needed = GetTempPathW(0, nullptr);  // units, terminator included
  if (needed == 0) return std::u16string();
  std::vector<wchar_t> buffer(needed + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
  // On success the length leaves out the terminator and is below the buffer size. A value at or
  // above it is the size needed, which means the path grew between the two calls.
  if (length == 0 || length >= buffer.size()) return std::u16string();
  return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), length);
}

std::u16string LocalDataFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder)) ||
      folder[0] == L'\0') {
    return std::u16string();
  }
  std::u16string path(reinterpret_cast<const char16_t*>(folder));
  // The result ends in a backslash so that a name can be appended directly. back() is defined here
  // because an empty folder was turned away above.
  if (path.back() != u'\\') path += u'\\';
  return path;
}

bool DriveRootExists(char upperLetter) {
  // The backslash matters: "C:\" is the root, while "C:" alone means the current folder of that
  // drive.
  const char root[] = {upperLetter, ':', '\\', '\0'};
  return GetFileAttributesA(root) != INVALID_FILE_ATTRIBUTES;
}

std::u16string DriveRootFolder(char upperLetter) {
  return std::u16string{static_cast<char16_t>(upperLetter), u':', u'\\'};
}

// "C:\x" and "\\server\x" pass. "C:x" and "\x" do not, since both depend on the current drive or
// folder.
bool IsAbsolutePath(const std::u16string& path) {
  const auto isLetter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
  const auto isSeparator = [](char16_t c) { return c == u'\\' || c == u'/'; };
  if (path.size() >= 3 && isLetter(path[0]) && path[1] == u':' && isSeparator(path[2])) return true;
  return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);  // a UNC or device path
}

File OpenFileForReading(const std::u16string& path) {
  // Sharing only reads makes the open fail while another handle has write access, and keeps new
  // writers out until the file is closed.
  HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kNoFile;
  // A pipe or a device (CON, a named pipe) could block a read; only files on a disk are kept.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return kNoFile;
  }
  return reinterpret_cast<File>(file);
}

bool FileSize(File file, std::uint64_t* size) {
  LARGE_INTEGER whole;
  if (!GetFileSizeEx(Handle(file), &whole) || whole.QuadPart < 0) return false;
  *size = static_cast<std::uint64_t>(whole.QuadPart);
  return true;
}

// Reads from the file's current position and advances it. At the end of the file it succeeds with
// `*read` 0.
bool ReadFileBytes(File file, void* buffer, std::uint32_t bytes, std::uint32_t* read) {
  DWORD got = 0;
  if (!ReadFile(Handle(file), buffer, bytes, &got, nullptr)) return false;
  *read = got;
  return true;
}

// Reads until `bytes` are in or the file ends, so on success a smaller `*read` means the end was
// reached. On failure `*read` is left untouched. With a handle from OpenFileForReading the file
// position moves too, which matters when mixing this with ReadFileBytes.
bool ReadFileBytesAt(File file, std::uint64_t offset, void* buffer, std::uint32_t bytes, std::uint32_t* read) {
  std::uint32_t total = 0;
  while (total < bytes) {
    OVERLAPPED at{};
    // The 64-bit position is split in two halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset + total);
    at.OffsetHigh = static_cast<DWORD>((offset + total) >> 32);
    DWORD got = 0;
    if (!ReadFile(Handle(file), static_cast<char*>(buffer) + total, bytes - total, &got, &at)) {
      // With an OVERLAPPED position, a read starting at or past the end fails with this error
      // instead of returning 0 bytes.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return false;
    }
    if (got == 0) break;
    total += got;
  }
  *read = total;
  return true;
}

bool WriteFileBytes(File file, const void* data, std::uint32_t bytes) {
  DWORD put = 0;
  // A partial write counts as failure.
  return WriteFile(Handle(file), data, bytes, &put, nullptr) && put == bytes;
}

void CloseFile(File file) {
  if (file != kNoFile) CloseHandle(Handle(file));
}

}  // namespace platform
