/*
 * Plays image loads, script reads and main frame navigations against resource filters and folder
 * mappings, and words the result as a log line. An address is normalized first, then tried against
 * the filters; a match goes to the plug-in through `raise`. For a page request, no match or no
 * response falls back to the mapped folder, and either answer passes through the same browser
 * checks. Nothing is kept between calls: filters, mappings and callbacks all come in as arguments.
 */
#include "page_requests.h"

#include <windows.h>

#include <cctype>
#include <cwctype>
#include <optional>
#include <sstream>

#include "com_calls.h"
#include "double_log.h"
#include "web_resources.h"

namespace webview2_double {
namespace {

// The contexts are compared with those in the registered filters and handed on in the request, so
// they must keep WebView2's own numbering.
constexpr int kImageContext = 3;
constexpr int kFetchContext = 8;
constexpr int kDocumentContext = 1;
// The third access kind, DENY_CORS, needs no constant: it is whatever passes the deny test and
// then gets no CORS header.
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
  // A star first tries to stand for nothing, then swallows one character and stays in place for
  // the next. The test for the end of the text stops that recursion.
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
  // Opened without the backup-semantics flag, a directory fails here, so an address that names
  // just a folder ends as a 404.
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
ResourceResponse FolderAnswer(const FolderMapping& mapping, const std::wstring& file, bool ownOrigin) {
  // Checked before the file is opened, so a denied origin gets 403 whether or not the file exists.
  if (!ownOrigin && mapping.access == kDenyAccess) return {403, "Forbidden", "", ""};
  std::optional<std::string> bytes = FileBytes(file);
  if (!bytes) return {404, "Not Found", "", ""};
  return {200, "OK", mapping.access == kAllowAccess ? "Access-Control-Allow-Origin: *" : "", std::move(*bytes)};
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 may have.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The value of header `name` (any letter case) in CR LF separated lines; empty when missing.
std::string HeaderValue(const std::string& headers, const std::string& name) {
  std::istringstream lines(headers);
  for (std::string line; std::getline(lines, line);) {
    // getline splits at LF alone and leaves the CR at the end of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || !SameName(line.substr(0, colon), name)) continue;
    // The first matching line wins. A header with nothing but spaces after the colon makes the
    // search return npos, which the minimum turns into an empty value instead of an out-of-range
    // substr.
    return line.substr(std::min(line.find_first_not_of(' ', colon + 1), line.size()));
  }
  return "";
}

std::string Shown(const std::string& body) {
  const std::wstring text(body.begin(),
                          body.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(body.size(), 40)));
  return Quoted(text.c_str());
}

// What the document gets of a response, after the browser's checks.
std::string Outcome(const ResourceResponse& response, bool byScript, bool ownOrigin, const std::wstring& documentOrigin) {
  // The order of checks decides which failure is reported: length, then CORS, then status. A
  // header of 10 with a 12-byte body fails even for the document's own origin; a response without
  // the header, such as a folder's, skips this check.
  const std::string length = HeaderValue(response.headers, "Content-Length");
  if (!length.empty() && length != std::to_string(response.body.size())) {
    return "failed, Content-Length " + length + " for " + std::to_string(response.body.size()) + " bytes";
  }
  const std::string allowed = HeaderValue(response.headers, "Access-Control-Allow-Origin");
  const std::string status = "status=" + std::to_string(response.status);
  if (byScript && !ownOrigin && allowed != "*" && allowed != std::string(documentOrigin.begin(), documentOrigin.end())) {
    return "unreadable, no CORS permission " + status;
  }
  // A script can read an error response, so a 404 is "read" for fetch but "failed" for an image.
  if (response.status != 200) return std::string(byScript ? "read " : "failed ") + status;
  return std::string(byScript ? "read " : "loaded ") + std::to_string(response.body.size()) + " bytes " +
         Shown(response.body);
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
  // The search starts after "://", so the scheme's own slashes don't end the origin; without a
  // path, query or fragment the whole address is taken.
  return Lower(url.substr(0, url.find_first_of(L"/?#", scheme + 3)));
}

void MakePageRequest(const std::wstring& request, const std::wstring& documentOrigin,
                     const std::vector<ResourceFilter>& filters, const FolderMappings& folders,
                     const std::function<void(ResourceRequest, ResourceAnswer)>& raise,
                     const std::function<void(const std::string& line)>& done) {
  const std::size_t space = request.find(L' ');
  // Without a space the whole request is the kind and the address is empty. Any kind other than
  // "fetch" is treated as an image load.
  const std::wstring kind = request.substr(0, space);
  const std::wstring url = Normalized(space == std::wstring::npos ? L"" : request.substr(space + 1));
  const bool byScript = kind == L"fetch";
  const bool ownOrigin = OriginOf(url) == documentOrigin;
  const bool sendsOrigin = byScript && !ownOrigin;
  const std::string line = std::string(kind.begin(), kind.end()) + " " + Quoted(url.c_str()) +
                           " origin=" + (sendsOrigin ? Quoted(documentOrigin.c_str()) : "none");
  // Captures by copy, as does the answer callback below, so both still work if `raise` keeps the
  // callback until after this function has returned.
  const auto byFolder = [=](const std::string& said) {
    const std::wstring file = MappedFile(folders, url);
    if (file.empty()) return done(said + ": failed, nothing answers");
    // A file name that is not empty proves the host is mapped, which makes the dereference of
    // MappingOf valid.
    done(said + ": " + Outcome(FolderAnswer(*MappingOf(folders, url), file, ownOrigin), byScript, ownOrigin, documentOrigin));
  };
  const int context = byScript ? kFetchContext : kImageContext;
  if (!FilterTakes(filters, url, context)) return byFolder(line);
  ResourceRequest asked{url, L"GET", context, {}};
  if (sendsOrigin) asked.headers.emplace_back(L"Origin", documentOrigin);
  raise(std::move(asked), [=](const std::optional<ResourceResponse>& response) {
    // No response means the handlers let the request pass, so the folder answers as if no filter
    // had matched, with the log line saying so.
    if (!response) return byFolder(line + " left by the plug-in");
    done(line + " answered by the plug-in: " + Outcome(*response, byScript, ownOrigin, documentOrigin));
  });
}

// With no matching filter, `done` is called with nothing before this returns; otherwise it is
// handed to `raise`, which decides when it runs. Handlers see the normalized address, not the one
// passed in.
void MakeDocumentRequest(const std::wstring& url, const std::vector<ResourceFilter>& filters,
                         const std::function<void(ResourceRequest, ResourceAnswer)>& raise, ResourceAnswer done) {
  const std::wstring address = Normalized(url);
  if (!FilterTakes(filters, address, kDocumentContext)) return done(std::nullopt);
  raise(ResourceRequest{address, L"GET", kDocumentContext, {}}, std::move(done));
}

}  // namespace webview2_double
