#include "browser/chromium/request_server.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/base64.h"
#include "base/utf.h"
#include "browser/chromium/file_streams.h"
#include "browser/chromium/page_console.h"
#include "browser/files/content_types.h"
#include "browser/files/url_parts.h"
#include "platform/platform.h"

namespace chromium {

using browser_files::SplitUrl;
using browser_files::FileUnder;
using browser_files::ContentTypeOf;
using browser_files::UrlParts;

namespace {

// A body travels whole in one pipe message, in base64; larger files are streamed.
constexpr std::uintmax_t kInlineBodyBytes = 8u << 20;
constexpr int kRefused = 0;  // status of a request that fails instead of being answered
constexpr int kHeld = -1;    // status of a request that waits for its frame's commit

struct Response {
  int status;
  std::string contentType;
  std::string body;
  std::string streamedFile = {};  // when set, this file is the body, streamed
};

Response NotFound() { return {404, "text/plain", ""}; }

// A mapped folder's file, found without regard to letter case as the WebView2 runtime finds it
// on Windows.
Response FileResponse(const std::optional<std::string>& given) {
  if (!given) return NotFound();
  const std::string path = base::WideToUtf8(platform::PathIgnoringCase(base::Utf8ToWide(*given)));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return NotFound();
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > kInlineBodyBytes) return {200, ContentTypeOf(path), "", path};
  std::optional<std::string> body = ReadWholeFile(path);
  if (!body) return NotFound();
  return {200, ContentTypeOf(path), std::move(*body)};
}

Response DocumentResponse(const Target& target, const std::string& path) {
  if (path != "/" + std::to_string(target.documentNumber) + ".html") return NotFound();
  return {200, "text/html; charset=utf-8", target.documentText};
}

const std::string* FolderOfHost(const Target& target, const std::string& host) {
  for (const auto& [mappedHost, folder] : target.hostFolders) {
    if (mappedHost == host) return &folder;
  }
  return nullptr;
}

const std::string* TextAt(const Target& target, const std::string& url) {
  for (const auto& [address, html] : target.servedTexts) {
    if (browser_files::SameAddress(address, url)) return &html;
  }
  return nullptr;
}

bool ServesTextsAt(const Target& target, const std::string& host) {
  for (const auto& served : target.servedTexts) {
    if (SplitUrl(served.first).host == host) return true;
  }
  return false;
}

bool IsSceneHost(const Target& target, const std::string& host) {
  return host == kDocumentHost || FolderOfHost(target, host) != nullptr || ServesTextsAt(target, host);
}

// The response for a request, or nothing when it should go on to the network. The scene's hosts
// answer only the scene's own pages: a page from elsewhere that a scene shows gets an error.
std::optional<Response> ResponseFor(const Target& target, const nlohmann::json& params, const std::string& url) {
  const auto sceneHost = [&target](const std::string& host) { return IsSceneHost(target, host); };
  const SceneTrust scene{target.targetId, target.ownNavigation, sceneHost};
  if (IsForeignMainFrameDocument(scene, params)) return Response{kRefused, "", ""};
  const UrlParts parts = SplitUrl(url);
  if (parts.scheme != "https" && parts.scheme != "http") return std::nullopt;
  if (sceneHost(parts.host)) {
    const RequestTrust trust = TrustOfRequest(target.frames, scene, params);
    if (trust == RequestTrust::kRefused) return Response{kRefused, "", ""};
    if (trust == RequestTrust::kUndecided) return Response{kHeld, "", ""};
  }
  if (const std::string* html = TextAt(target, url)) return Response{200, "text/html; charset=utf-8", *html};
  if (parts.host == kDocumentHost) return DocumentResponse(target, parts.path);
  if (const std::string* folder = FolderOfHost(target, parts.host)) return FileResponse(FileUnder(*folder, parts.path));
  return std::nullopt;
}

// The request goes on to a one-time loopback address that streams the file; a 500 when no
// such address can be had.
void StreamFile(Target& target, const std::string& requestId, const Response& response) {
  if (!target.fileStreams) target.fileStreams = FileStreams::Open();
  const std::string address =
      target.fileStreams ? target.fileStreams->Offer(response.streamedFile, response.contentType) : "";
  if (address.empty()) {
    target.connection->Send("Fetch.fulfillRequest", {{"requestId", requestId}, {"responseCode", 500}, {"body", ""}},
                            target.session);
    return;
  }
  target.connection->Send("Fetch.continueRequest", {{"requestId", requestId}, {"url", address}}, target.session);
}

// A refused navigation fails as aborted, which commits no error page: the frame keeps the
// document it has, and the page's console tells. Any other request fails as denied.
void Refuse(Target& target, const nlohmann::json& params) {
  const bool navigation = params.value("resourceType", "") == "Document";
  target.connection->Send(
      "Fetch.failRequest",
      {{"requestId", params.value("requestId", "")}, {"errorReason", navigation ? "Aborted" : "AccessDenied"}},
      target.session);
  if (navigation) {
    ReportRefusedNavigation(target.sceneName, params.value("request", nlohmann::json::object()).value("url", ""));
  }
}

void Serve(Target& target, const nlohmann::json& params, Clock::time_point deadline) {
  const std::string requestId = params.value("requestId", "");
  const std::string url = params.value("request", nlohmann::json::object()).value("url", "");
  std::optional<Response> response = ResponseFor(target, params, url);
  if (!response) {
    target.connection->Send("Fetch.continueRequest", {{"requestId", requestId}}, target.session);
    return;
  }
  if (response->status == kHeld) {
    target.heldRequests.Hold({params, deadline});
    return;
  }
  if (response->status == kRefused) {
    Refuse(target, params);
    return;
  }
  if (!response->streamedFile.empty()) {
    StreamFile(target, requestId, *response);
    return;
  }
  nlohmann::json headers = nlohmann::json::array({
      {{"name", "Content-Type"}, {"value", response->contentType}},
      {{"name", "Access-Control-Allow-Origin"}, {"value", "*"}},
      {{"name", "Cache-Control"}, {"value", "no-store"}},
  });
  target.connection->Send("Fetch.fulfillRequest",
                          {{"requestId", requestId},
                           {"responseCode", response->status},
                           {"responseHeaders", std::move(headers)},
                           {"body", base::Base64Encode(response->body)}},
                          target.session);
}

void RefuseOverdueRequests(Target& target);

// Wakes the pump at the earliest deadline of the held requests; without a timer they are
// refused at once rather than kept.
void WatchDeadlines(Target& target) {
  const std::optional<Clock::time_point> earliest = target.heldRequests.EarliestDeadline();
  if (!earliest) return;
  if (!target.heldTimer)
    target.heldTimer = std::make_unique<platform::Timer>([&target] { RefuseOverdueRequests(target); });
  // Rounded up, so that the timer does not fire just before the deadline it waits for.
  target.heldTimer->Start(std::chrono::ceil<std::chrono::milliseconds>(*earliest - Clock::now()));
  if (target.heldTimer->running()) return;
  for (const HeldRequest& request : target.heldRequests.TakeAll()) Refuse(target, request.params);
}

void RefuseOverdueRequests(Target& target) {
  for (const HeldRequest& request : target.heldRequests.TakeOverdue(Clock::now())) {
    Refuse(target, request.params);
  }
  WatchDeadlines(target);
}

}  // namespace

bool IsSceneOrigin(const Target& target, const std::string& origin) {
  const UrlParts parts = SplitUrl(origin);
  return (parts.scheme == "https" || parts.scheme == "http") && IsSceneHost(target, parts.host);
}

void ServePausedRequest(Target& target, const nlohmann::json& params) {
  const bool watched = !target.heldRequests.empty();
  Serve(target, params, Clock::now() + target.heldRequestTimeout);
  if (!watched) WatchDeadlines(target);  // a later deadline than those already watched needs no change
}

void ServeHeldRequests(Target& target) {
  for (const HeldRequest& request : target.heldRequests.TakeAll()) Serve(target, request.params, request.deadline);
  WatchDeadlines(target);
}

}  // namespace chromium
