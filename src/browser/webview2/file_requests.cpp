/*
 * Decides from a request's address and origin what a file host answers: nothing, a refusal, or a
 * file with its content type and permitted origin. Two further functions turn such an answer into
 * response header text.
 */
#include "browser/webview2/file_requests.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/utf.h"
#include "browser/files/content_types.h"
#include "browser/files/url_parts.h"

namespace webview2 {
namespace {

bool IsSceneOrigin(const SceneOrigins& scene, const std::u16string& origin) {
  return std::find(scene.begin(), scene.end(), origin) != scene.end();
}

}  // namespace

std::optional<FileAnswer> JudgeFileRequest(const FileHosts& hosts, const SceneOrigins& scene, const std::u16string& uri,
                                           const std::u16string& origin) {
  const browser_files::UrlParts parts = browser_files::SplitUrl(base::WideToUtf8(uri));
  if (parts.scheme != "https") return std::nullopt;
  const std::u16string host = base::Utf8ToWide(parts.host);
  const auto served = std::find_if(hosts.begin(), hosts.end(), [&](const FileHost& each) { return each.host == host; });
  if (served == hosts.end()) return std::nullopt;

  // Starts out refused, so the early returns below need set nothing; an answer becomes a file once
  // both the origin and the path have passed.
  FileAnswer answer;
  const std::u16string reader = base::LowerAscii(origin);
  // An empty origin skips the check and later leaves allowedOrigin empty, so the file goes out
  // without a CORS line.
  if (!reader.empty() && !IsSceneOrigin(scene, reader)) return answer;
  const std::optional<std::string> file = browser_files::FileUnder(base::WideToUtf8(served->folder), parts.path);
  if (!file) return answer;
  answer.kind = FileAnswer::Kind::kFile;
  answer.file = base::Utf8ToWide(*file);
  answer.contentType = base::Utf8ToWide(browser_files::ContentTypeOf(*file));
  answer.allowedOrigin = origin;
  return answer;
}

std::u16string FileResponseHeaders(const FileAnswer& answer, unsigned long long size) {
  // For 5 bytes and no allowed origin the text ends with "Content-Length: 5"; with one, a CR LF
  // and the permission line follow. The last line never gets a line break.
  const std::u16string cors = CorsPermission(answer);
  return u"Content-Type: " + answer.contentType + u"\r\nContent-Length: " + base::Utf8ToWide(std::to_string(size)) +
         (cors.empty() ? u"" : u"\r\n" + cors);
}

std::u16string CorsPermission(const FileAnswer& answer) {
  return answer.allowedOrigin.empty() ? u"" : u"Access-Control-Allow-Origin: " + answer.allowedOrigin;
}

}  // namespace webview2
