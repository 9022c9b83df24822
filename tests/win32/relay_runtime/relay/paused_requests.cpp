// A paused request's steps, as WebView2 takes them: a document's NavigationStarting (the main
// frame's, or that of an iframe of the main frame's document, which FrameCreated reported;
// other frames raise none), its cancel failing the request as aborted so that no error page
// commits; then WebResourceRequested when a filter takes it, answered with the client's
// response or let through; then the mapped folders by their access kind, the NavigateToString
// text, or the network.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "base/ascii.h"
#include "base/base64.h"
#include "base/utf.h"
#include "browser/chromium/file_streams.h"
#include "browser/files/content_types.h"
#include "browser/files/url_parts.h"
#include "platform/platform.h"
#include "relay_page.h"

namespace relay {
namespace {

using nlohmann::json;

// A body travels whole in one DevTools message, in base64; a larger file is streamed.
constexpr std::uintmax_t kInlineBodyBytes = 8u << 20;

// Where ServeFrom enters the sequence: kNavigation runs it all, kResourceEvent skips the
// navigation question and kServe skips both questions, so a resumed request is not put to the
// client twice for the same step.
enum class Step { kNavigation, kResourceEvent, kServe };

// The page is held weakly, so an unanswered ask does not keep it alive; whoever takes the ask must
// lock the pointer first.
struct Ask {
  std::weak_ptr<Page> page;
  Paused paused;
};
std::map<std::string, Ask> asks;  // by ask id, until the client answers
// One counter serves all pages, so an id such as "r7" finds its request without a page id.
unsigned lastAsk = 0;

// Stores a copy, because ServeFrom still reads its own paused request for later fields of the
// message that carries the new id.
std::string NewAsk(const std::shared_ptr<Page>& page, const Paused& paused) {
  const std::string id = "r" + std::to_string(++lastAsk);
  asks[id] = {page, paused};
  return id;
}

// Returns a reference into paused, valid only as long as that object; at() throws when the event
// has no request.
const json& RequestOf(const Paused& paused) { return paused.params.at("request"); }
std::string UrlOf(const Paused& paused) { return RequestOf(paused).value("url", ""); }
std::string RequestIdOf(const Paused& paused) { return paused.params.value("requestId", ""); }

// The answer goes to the session that paused the request, which for an out-of-process frame is not
// the page's own session.
void Command(const Page& page, const Paused& paused, const std::string& method, json params) {
  params["requestId"] = RequestIdOf(paused);
  page.target->connection->Send(method, std::move(params), paused.session);
}

void Fail(const Page& page, const Paused& paused, const char* reason) {
  Command(page, paused, "Fetch.failRequest", {{"errorReason", reason}});
}

// The body must already be base64. An empty reason leaves the phrase out, so the browser uses the
// standard one for the status.
void Fulfill(const Page& page, const Paused& paused, int status, json headers, const std::string& base64Body,
             const std::string& reason = "") {
  json params = {{"responseCode", status}, {"responseHeaders", std::move(headers)}, {"body", base64Body}};
  if (!reason.empty()) params["responsePhrase"] = reason;
  Command(page, paused, "Fetch.fulfillRequest", std::move(params));
}

// With no-store the browser keeps no copy, so a later load asks again and gets the file or text as
// it is then.
json Headers(const std::string& contentType, bool anyOrigin) {
  json headers = json::array(
      {{{"name", "Content-Type"}, {"value", contentType}}, {{"name", "Cache-Control"}, {"value", "no-store"}}});
  if (anyOrigin) headers.push_back({{"name", "Access-Control-Allow-Origin"}, {"value", "*"}});
  return headers;
}

// The outer pointer is never deleted, so no destructor runs at exit. The inner one stays null
// until ServeFile meets its first large file, and if Open yields null the next large file tries
// again.
std::unique_ptr<chromium::FileStreams>& Streams() {
  static auto* streams = new std::unique_ptr<chromium::FileStreams>;
  return *streams;
}

// A file found without regard to letter case, as Windows finds it; 404 when there is none.
void ServeFile(const Page& page, const Paused& paused, const std::optional<std::string>& given, bool anyOrigin) {
  const std::string path =
      given ? base::WideToUtf8(platform::PathIgnoringCase(base::Utf8ToWide(*given))) : std::string();
  // The error_code overloads report a failure instead of throwing, so a file that vanishes between
  // these checks still ends in an answer.
  std::error_code error;
  if (!given || !std::filesystem::is_regular_file(path, error)) {
    Fulfill(page, paused, 404, Headers("text/plain", anyOrigin), "");
    return;
  }
  const std::string type = browser_files::ContentTypeOf(path);
  const auto size = std::filesystem::file_size(path, error);
  // A file of exactly 8 MiB (8388608 bytes) still goes inline; one byte more is streamed. If the
  // size cannot be read, the whole-file read below decides.
  if (!error && size > kInlineBodyBytes) {
    if (!Streams()) Streams() = chromium::FileStreams::Open();
    const std::string address = Streams() ? Streams()->Offer(path, type, anyOrigin) : "";
    if (address.empty()) {
      Fulfill(page, paused, 500, Headers("text/plain", anyOrigin), "");
    } else {
      // The request goes on to the stream's address without the page seeing a redirect, so its
      // document and relative links keep the mapped URL.
      Command(page, paused, "Fetch.continueRequest", {{"url", address}});
    }
    return;
  }
  const std::optional<std::string> body = chromium::ReadWholeFile(path);
  if (!body) {
    Fulfill(page, paused, 404, Headers("text/plain", anyOrigin), "");
    return;
  }
  Fulfill(page, paused, 200, Headers(type, anyOrigin), base::Base64Encode(*body));
}

// Scheme, host and port in lower case, or empty when the URL lacks a scheme or host. For https the
// search starts at 5 + 3 = 8, past the "://", so the first delimiter found ends the authority;
// with none, the whole URL is taken.
std::string OriginOf(const std::string& url) {
  const browser_files::UrlParts parts = browser_files::SplitUrl(url);
  if (parts.scheme.empty() || parts.host.empty()) return "";
  const std::size_t authorityEnd = url.find_first_of("/?#", parts.scheme.size() + 3);
  return base::LowerAscii(url.substr(0, authorityEnd));
}

json HeadersOf(const Paused& paused) { return RequestOf(paused).value("headers", json::object()); }

// Names are matched without regard to case. An absent header and an empty one both give "".
std::string HeaderOf(const Paused& paused, const std::string& name) {
  const json headers = HeadersOf(paused);
  for (const auto& [key, value] : headers.items()) {
    if (base::LowerAscii(key) == base::LowerAscii(name) && value.is_string()) return value.get<std::string>();
  }
  return "";
}

// The origin of the document that made a request, as the browser tells it: its Origin header,
// else its Referer's origin, else the committed origin of the frame that asks (a document's
// parent frame).
std::string RequesterOf(const Page& page, const Paused& paused) {
  // An opaque origin, such as that of the sandboxed text document, is sent as "null" and names
  // nobody, so the next source is tried.
  if (const std::string origin = HeaderOf(paused, "Origin"); !origin.empty() && origin != "null") return origin;
  if (const std::string referer = HeaderOf(paused, "Referer"); !referer.empty()) return OriginOf(referer);
  std::string frame = paused.params.value("frameId", "");
  // A document's frameId names the frame being loaded, not the one that asked, hence the step to
  // its parent. A main frame has no parent, which leaves the origin empty.
  if (paused.params.value("resourceType", "") == "Document") {
    const auto parent = page.frameParents.find(frame);
    frame = parent == page.frameParents.end() ? "" : parent->second;
  }
  const auto origin = page.frameOrigins.find(frame);
  return origin == page.frameOrigins.end() ? "" : origin->second;
}

bool IsMainFrameDocument(const Page& page, const Paused& paused) {
  return paused.params.value("resourceType", "") == "Document" &&
         paused.params.value("frameId", "") == page.target->targetId;
}

void Serve(const Page& page, const Paused& paused) {
  const std::string url = UrlOf(paused);
  const browser_files::UrlParts parts = browser_files::SplitUrl(url);
  const bool web = parts.scheme == "https" || parts.scheme == "http";
  if (web && parts.host == kTextHost) {
    // With textNumber 3 only "/3.html" gets the text; any other path on this host gets 404 and
    // never reaches the network.
    if (parts.path != "/" + std::to_string(page.textNumber) + ".html") {
      Fulfill(page, paused, 404, Headers("text/plain", false), "");
      return;
    }
    // A text's document has an opaque origin, as about:blank made by the browser has.
    json headers = Headers("text/html; charset=utf-8", false);
    // The sandbox list leaves out allow-same-origin, and that is what makes the origin opaque;
    // adding it would give the text the origin of its host.
    headers.push_back({{"name", "Content-Security-Policy"},
                       {"value",
                        "sandbox allow-scripts allow-forms allow-modals allow-popups allow-pointer-lock "
                        "allow-downloads allow-top-navigation"}});
    Fulfill(page, paused, 200, std::move(headers), base::Base64Encode(page.text));
    return;
  }
  if (const auto mapped = web ? page.mappings.find(parts.host) : page.mappings.end(); mapped != page.mappings.end()) {
    const HostAnswer answer = AnswerOfHost(mapped->second.access, "https://" + parts.host, RequesterOf(page, paused),
                                           IsMainFrameDocument(page, paused));
    // Refusal comes before the file lookup, so a missing file and a present one fail alike.
    if (answer.refused) {
      Fail(page, paused, "AccessDenied");
      return;
    }
    ServeFile(page, paused, browser_files::FileUnder(mapped->second.folder, parts.path), answer.anyOrigin);
    return;
  }
  Command(page, paused, "Fetch.continueRequest", json::object());
}

// "Name: value" lines, as the request would carry them.
std::string HeaderLines(const Paused& paused) {
  std::string lines;
  const json headers = HeadersOf(paused);
  for (const auto& [name, value] : headers.items()) {
    if (value.is_string()) lines += name + ": " + value.get<std::string>() + "\r\n";
  }
  return lines;
}

// Each path either answers the request, parks it in awaitingFrame, or stores it as an ask and
// returns; the client's answer then re-enters here at a later step. A request left by any other
// way would stay paused in the browser.
void ServeFrom(const std::shared_ptr<Page>& page, Paused paused, Step step) {
  const std::string url = UrlOf(paused);
  const std::string type = paused.params.value("resourceType", "");
  if (step == Step::kNavigation && type == "Document") {
    const std::string frame = paused.params.value("frameId", "");
    if (frame == page->target->targetId) {
      // The flag covers one document request: clearing it here makes the next main-frame
      // navigation, one the page starts itself for instance, ask the client again.
      if (page->ownNavigationStarted) {
        page->ownNavigationStarted = false;  // its NavigationStarting was raised as the client sent it
      } else {
        Send({"navigating", page->id, NewAsk(page, paused), "", url});
        return;
      }
    } else {
      // Without a known parent it cannot be told whether the client should be asked.
      // OnFrameAttached plays the parked request again from the first step, which is harmless as
      // no question has been sent yet.
      const auto parent = page->frameParents.find(frame);
      if (parent == page->frameParents.end()) {
        page->awaitingFrame.push_back(std::move(paused));  // its frameAttached is on its way
        return;
      }
      // Frames nested deeper fall through to the resource filters without a navigation question.
      if (parent->second == page->target->targetId) {
        Send({"navigating", page->id, NewAsk(page, paused), frame, url});
        return;
      }
    }
  }
  if (step != Step::kServe) {
    if (page->filters.Takes(url, type)) {
      Send({"requested", page->id, NewAsk(page, paused), url, RequestOf(paused).value("method", "GET"),
            std::to_string(ResourceContextOf(type)), HeaderLines(paused)});
      return;
    }
  }
  Serve(*page, paused);
}

// Removes the ask as it hands it over, so a request is resumed at most once and a repeated answer
// finds nothing.
std::optional<Ask> TakeAsk(const std::string& id) {
  const auto found = asks.find(id);
  if (found == asks.end()) return std::nullopt;
  Ask ask = std::move(found->second);
  asks.erase(found);
  return ask;
}

}  // namespace

void ServePaused(const std::shared_ptr<Page>& page, Paused paused) {
  ServeFrom(page, std::move(paused), Step::kNavigation);
}

// False means only that the id is unknown; a known ask whose page is gone or unusable counts as
// handled.
bool AnswerNavigation(const std::string& id, bool go) {
  std::optional<Ask> ask = TakeAsk(id);
  if (!ask) return false;
  const std::shared_ptr<Page> page = ask->page.lock();
  if (!page || !page->target->usable()) return true;
  if (go) {
    ServeFrom(page, std::move(ask->paused), Step::kResourceEvent);
  } else {
    std::fprintf(stderr, "veyra-wine-relay: navigation cancelled %s\n", UrlOf(ask->paused).c_str());
    std::fflush(stderr);
    Fail(*page, ask->paused, "Aborted");  // commits no error page: the frame keeps its document
  }
  return true;
}

// Resumes at kServe: an earlier step would let the same filter take the request again and ask
// without end.
bool PassResource(const std::string& id) {
  std::optional<Ask> ask = TakeAsk(id);
  if (!ask) return false;
  const std::shared_ptr<Page> page = ask->page.lock();
  if (page && page->target->usable()) ServeFrom(page, std::move(ask->paused), Step::kServe);
  return true;
}

// Fields from 1 on are ask id, status, reason phrase, header lines and the body, already in
// base64; at() throws if one it reads is missing.
bool RespondResource(const Fields& response) {
  std::optional<Ask> ask = TakeAsk(response.at(1));
  if (!ask) return false;
  const std::shared_ptr<Page> page = ask->page.lock();
  if (!page || !page->target->usable()) return true;
  json headers = json::array();
  std::istringstream lines(response.at(4));
  for (std::string line; std::getline(lines, line);) {
    // getline splits at the line feed only, so the carriage return of a CRLF ending has to be
    // dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Leading spaces are skipped: "A:  b" gives "b", while "A:" finds no character and gives an
    // empty value, avoiding a substr past the end.
    const std::size_t value = line.find_first_not_of(' ', colon + 1);
    headers.push_back(
        {{"name", line.substr(0, colon)}, {"value", value == std::string::npos ? "" : line.substr(value)}});
  }
  Fulfill(*page, ask->paused, std::atoi(response.at(2).c_str()), std::move(headers), response.at(5), response.at(3));
  return true;
}

}  // namespace relay
