#include "page_requests.h"

#include <windows.h>

#include <cwctype>
#include <optional>

#include "com_calls.h"
#include "double_log.h"
#include "web_resources.h"

namespace webview2_double {
namespace {

constexpr int kImageContext = 3;
constexpr int kFetchContext = 8;
constexpr int kDenyAccess = 0;
constexpr int kAllowAccess = 1;

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The address with its scheme and host in lowercase, as the browser's URL parser leaves them.
std::wstring Normalized(const std::wstring& url) {
  const std::size_t scheme = url.find(L"://");
  if (scheme == std::wstring::npos) return url;
  const std::size_t pathStart = std::min(url.find(L'/', scheme + 3), url.size());
  return Lower(url.substr(0, pathStart)) + url.substr(pathStart);
}

bool Matches(const wchar_t* pattern, const wchar_t* text) {
  if (*pattern == L'\0') return *text == L'\0';
  if (*pattern == L'*') return Matches(pattern + 1, text) || (*text != L'\0' && Matches(pattern, text + 1));
  return *text == *pattern && Matches(pattern + 1, text + 1);
}

bool FilterTakes(const std::vector<ResourceFilter>& filters, const std::wstring& url, int context) {
  for (const ResourceFilter& filter : filters) {
    if ((filter.context == kAllContexts || filter.context == context) && Matches(filter.uri.c_str(), url.c_str())) {
      return true;
    }
  }
  return false;
}

// The bytes of a regular file, or nothing.
std::optional<std::string> FileBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  CloseHandle(file);
  return bytes;
}

// What a folder mapping answers a request of another document or its own.
ResponseSeen FolderAnswer(const FolderMapping& mapping, const std::wstring& file, bool ownOrigin) {
  if (!ownOrigin && mapping.access == kDenyAccess) return {403, L"", ""};
  std::optional<std::string> bytes = FileBytes(file);
  if (!bytes) return {404, L"", ""};
  return {200, mapping.access == kAllowAccess ? L"Access-Control-Allow-Origin: *" : L"", std::move(*bytes)};
}

std::string Shown(const std::string& body) {
  const std::wstring text(body.begin(),
                          body.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(body.size(), 40)));
  return Quoted(text.c_str());
}

// The mapping of an https address's host, or null.
const FolderMapping* MappingOf(const FolderMappings& folders, const std::wstring& url) {
  if (Lower(url.substr(0, 8)) != L"https://") return nullptr;
  const std::size_t pathStart = url.find(L'/', 8);
  const auto found =
      folders.find(Lower(url.substr(8, pathStart == std::wstring::npos ? std::wstring::npos : pathStart - 8)));
  return found == folders.end() ? nullptr : &found->second;
}

}  // namespace

std::wstring MappedFile(const FolderMappings& folders, const std::wstring& url) {
  const FolderMapping* mapping = MappingOf(folders, url);
  if (!mapping) return L"";
  const std::size_t pathStart = url.find(L'/', 8);
  std::wstring path = pathStart == std::wstring::npos ? L"" : url.substr(pathStart + 1);
  path = path.substr(0, path.find_first_of(L"?#"));
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return mapping->folder + path;
}

std::wstring OriginOf(const std::wstring& url) {
  const std::size_t scheme = url.find(L"://");
  if (scheme == std::wstring::npos) return L"null";
  return Lower(url.substr(0, url.find_first_of(L"/?#", scheme + 3)));
}

std::string MakePageRequest(const std::wstring& request, const std::wstring& documentOrigin,
                            const std::vector<ResourceFilter>& filters, const FolderMappings& folders,
                            const std::function<void(void* args)>& raise) {
  const std::size_t space = request.find(L' ');
  const std::wstring kind = request.substr(0, space);
  const std::wstring url = Normalized(space == std::wstring::npos ? L"" : request.substr(space + 1));
  const bool byScript = kind == L"fetch";
  const bool ownOrigin = OriginOf(url) == documentOrigin;
  const std::optional<std::wstring> origin =
      byScript && !ownOrigin ? std::optional<std::wstring>(documentOrigin) : std::nullopt;
  std::string line = std::string(kind.begin(), kind.end()) + " " + Quoted(url.c_str()) +
                     " origin=" + (origin ? Quoted(origin->c_str()) : "none");

  std::optional<ResponseSeen> response;
  if (FilterTakes(filters, url, byScript ? kFetchContext : kImageContext)) {
    void* args = NewWebResourceRequestedArgs(url, origin);
    raise(args);
    response = PutResponse(args);
    ReleaseOf(args);
    line += response ? " answered by the plug-in" : " left by the plug-in";
  }
  if (!response) {
    const std::wstring file = MappedFile(folders, url);
    if (file.empty()) return line + ": failed, nothing answers";
    response = FolderAnswer(*MappingOf(folders, url), file, ownOrigin);
  }
  const std::wstring length = HeaderValue(response->headers, L"Content-Length");
  if (!length.empty() && length != std::to_wstring(response->body.size())) {
    return line + ": failed, Content-Length " + std::string(length.begin(), length.end()) + " for " +
           std::to_string(response->body.size()) + " bytes";
  }
  const std::wstring allowed = HeaderValue(response->headers, L"Access-Control-Allow-Origin");
  const std::string status = " status=" + std::to_string(response->status);
  if (byScript && !ownOrigin && allowed != L"*" && allowed != documentOrigin) {
    return line + ": unreadable, no CORS permission" + status;
  }
  if (response->status != 200) return line + ":" + (byScript ? " read" : " failed") + status;
  return line + ": " + (byScript ? "read " : "loaded ") + std::to_string(response->body.size()) + " bytes " +
         Shown(response->body);
}

}  // namespace webview2_double
