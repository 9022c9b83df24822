// Files, folders, drives and the temporary folder on Linux. Drive paths ("C:/x", "C:\x")
// resolve through a table of drive folders; C: is "/" until veyra-host sets otherwise.
// Folders are made private to the user, and the temporary folder is the user's own, as a
// Windows user's Temp folder is.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/utf.h"
#include "platform/posix/private_folders.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/sim.h"

namespace {

// Room for what the plug-in keeps in the temporary folder within its 260-unit paths.
constexpr std::size_t kMaxTempFolderBytes = 160;

struct FileState {
  std::map<char, std::string> drives{{'C', "/"}};
  std::u16string tempFolder;  // set by SetTempFolder
  std::string chosenFor;      // the $TMPDIR the chosen folder was found for
  std::string chosen;         // the folder found, ending in a slash; empty when none
  bool hasChosen = false;
};

FileState& State() {
  static FileState* state = new FileState;
  return *state;
}

char UpperDrive(char letter) { return (letter >= 'a' && letter <= 'z') ? letter - 'a' + 'A' : letter; }

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

// The first usable base folder: itself when it is already private, otherwise a private
// folder of this user in it.
std::string ChooseTempFolder() {
  for (const std::string& folder : platform::posix::TemporaryBaseFolders()) {
    if (!platform::posix::IsUsableFolder(folder, kMaxTempFolderBytes)) continue;
    if (platform::posix::IsPrivateFolder(folder)) return WithTrailingSlash(folder);
    const std::string own = platform::posix::PrivateFolderIn(folder, "veyra-" + std::to_string(geteuid()));
    if (!own.empty()) return WithTrailingSlash(own);
  }
  return {};
}

}  // namespace

namespace platform {

char16_t PathSeparator() { return u'/'; }

std::u16string TempFolder() {
  FileState& state = State();
  if (!state.tempFolder.empty()) return state.tempFolder;
  const char* tmp = std::getenv("TMPDIR");
  const std::string key = tmp ? tmp : "";
  if (!state.hasChosen || state.chosenFor != key) {
    state.chosen = ChooseTempFolder();
    state.chosenFor = key;
    state.hasChosen = true;
  }
  return base::Utf8ToWide(state.chosen);
}

std::u16string LocalDataFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string folder;
  if (cache && cache[0] == '/') {
    folder = cache;
  } else if (home && home[0] == '/') {
    folder = std::string(home) + "/.cache";
  }
  if (!posix::IsUsableFolder(folder, kMaxTempFolderBytes)) return {};
  return base::Utf8ToWide(WithTrailingSlash(folder));
}

bool DriveRootExists(char upperLetter) {
  auto found = State().drives.find(UpperDrive(upperLetter));
  struct stat info;
  return found != State().drives.end() && stat(found->second.c_str(), &info) == 0;
}

std::u16string DriveRootFolder(char upperLetter) {
  auto found = State().drives.find(UpperDrive(upperLetter));
  return found == State().drives.end() ? std::u16string() : base::Utf8ToWide(found->second);
}

bool IsAbsolutePath(const std::u16string& path) { return !path.empty() && path[0] == u'/'; }

File OpenFileForReading(const std::u16string& path) {
  // O_NONBLOCK: opening a FIFO waits for no writer; what is not a regular file is closed again.
  const std::u16string native = PathIgnoringCase(base::Utf8ToWide(sim::NativePath(base::WideToUtf8(path))));
  return posix::KeepIfRegularFile(open(base::WideToUtf8(native).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

bool FileSize(File file, std::uint64_t* size) {
  struct stat info;
  if (fstat(static_cast<int>(file), &info) != 0 || info.st_size < 0) return false;
  *size = static_cast<std::uint64_t>(info.st_size);
  return true;
}

bool ReadFileBytes(File file, void* buffer, std::uint32_t bytes, std::uint32_t* read) {
  std::uint32_t total = 0;
  while (total < bytes) {
    ssize_t got = ::read(static_cast<int>(file), static_cast<char*>(buffer) + total, bytes - total);
    if (got < 0) return false;
    if (got == 0) break;
    total += static_cast<std::uint32_t>(got);
  }
  *read = total;
  return true;
}

bool ReadFileBytesAt(File file, std::uint64_t offset, void* buffer, std::uint32_t bytes, std::uint32_t* read) {
  std::uint32_t total = 0;
  while (total < bytes) {
    const ssize_t got = ::pread(static_cast<int>(file), static_cast<char*>(buffer) + total, bytes - total,
                                static_cast<off_t>(offset + total));
    if (got < 0) return false;
    if (got == 0) break;
    total += static_cast<std::uint32_t>(got);
  }
  *read = total;
  return true;
}

bool WriteFileBytes(File file, const void* data, std::uint32_t bytes) {
  std::uint32_t total = 0;
  while (total < bytes) {
    ssize_t put = ::write(static_cast<int>(file), static_cast<const char*>(data) + total, bytes - total);
    if (put <= 0) return false;
    total += static_cast<std::uint32_t>(put);
  }
  return true;
}

void CloseFile(File file) {
  if (file != kNoFile) close(static_cast<int>(file));
}

namespace sim {

void SetDriveFolder(char upperLetter, const std::string& folder) {
  if (folder.empty()) {
    State().drives.erase(UpperDrive(upperLetter));
  } else {
    State().drives[UpperDrive(upperLetter)] = WithTrailingSlash(folder);
  }
}

std::string NativePath(const std::string& given) {
  // "\\?\C:\x", the long-path form, names "C:\x".
  const bool prefixed = given.size() >= 4 && (given[0] == '\\' || given[0] == '/') && given[1] == given[0] &&
                        given[2] == '?' && given[3] == given[0];
  const std::string path = prefixed ? given.substr(4) : given;
  if (path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\')) {
    auto found = State().drives.find(UpperDrive(path[0]));
    if (found != State().drives.end()) {
      std::string rest = path.substr(3);
      for (char& c : rest) {
        if (c == '\\') c = '/';
      }
      return found->second + rest;
    }
  }
  return given;
}

void SetTempFolder(const std::u16string& folder) { State().tempFolder = folder; }

}  // namespace sim
}  // namespace platform
