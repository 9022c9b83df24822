// The files the plug-in writes itself (its cache folder). The trusted folder is taken as the
// system names it; every component below it is looked at before use, and one that is a
// reparse point (a symbolic link, a junction) refuses the call.
#include <windows.h>

#include "platform/platform.h"

namespace platform {
namespace {

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// The end of each component of `relative`; none when one is empty, "." or "..".
std::vector<std::size_t> ComponentEnds(const std::u16string& relative) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at <= relative.size();) {
    std::size_t end = at;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    const std::u16string part = relative.substr(at, end - at);
    if (part.empty() || part == u"." || part == u"..") return {};
    ends.push_back(end);
    at = end + 1;
  }
  return ends;
}

bool IsLink(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The whole path of `relative` below `folder` when no folder on its way is a link (the last
// component is the caller's to check); empty otherwise. With `create`, missing folders on the
// way are made.
std::u16string PathWithoutLinks(const std::u16string& folder, const std::u16string& relative, bool create) {
  const std::vector<std::size_t> ends = ComponentEnds(relative);
  if (ends.empty()) return {};
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const std::u16string step = folder + relative.substr(0, ends[i]);
    if (create) CreateDirectoryW(Wide(step), nullptr);
    if (IsLink(step)) return {};
  }
  return folder + relative;
}

File Opened(HANDLE file) { return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<File>(file); }

}  // namespace

File OpenOwnFileForReading(const std::u16string& folder, const std::u16string& relative) {
  const std::u16string path = PathWithoutLinks(folder, relative, false);
  if (path.empty()) return kNoFile;
  const DWORD attributes = GetFileAttributesW(Wide(path));
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    return kNoFile;
  }
  return Opened(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

File CreateNewFile(const std::u16string& folder, const std::u16string& relative) {
  const std::u16string path = PathWithoutLinks(folder, relative, false);
  if (path.empty()) return kNoFile;
  // CREATE_NEW fails on anything at the path, a link or a dangling link included.
  return Opened(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool RenameOver(const std::u16string& folder, const std::u16string& from, const std::u16string& to) {
  const std::u16string fromPath = PathWithoutLinks(folder, from, false);
  const std::u16string toPath = PathWithoutLinks(folder, to, false);
  return !fromPath.empty() && !toPath.empty() && MoveFileExW(Wide(fromPath), Wide(toPath), MOVEFILE_REPLACE_EXISTING);
}

void RemoveFile(const std::u16string& folder, const std::u16string& relative) {
  const std::u16string path = PathWithoutLinks(folder, relative, false);
  if (!path.empty()) DeleteFileW(Wide(path));  // a link itself is removed, never its target
}

bool CreateOwnFolder(const std::u16string& folder, const std::u16string& relative) {
  const std::u16string path = PathWithoutLinks(folder, relative, true);
  if (path.empty()) return false;
  CreateDirectoryW(Wide(path), nullptr);
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::vector<OwnFile> ListOwnFiles(const std::u16string& folder, const std::u16string& relative) {
  std::vector<OwnFile> files;
  const std::u16string path = PathWithoutLinks(folder, relative, false);
  if (path.empty() || IsLink(path)) return files;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(path + u"\\*"), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    const std::uint64_t modified =
        (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime;
    files.push_back({std::u16string(reinterpret_cast<const char16_t*>(found.cFileName)), modified});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

}  // namespace platform
