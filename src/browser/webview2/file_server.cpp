/*
 * Answers a browser's requests for file hosts and for texts held in memory. ServeFileHosts makes
 * one record per browser, shared by the map and the request handler; AddFileHost and AddServedText
 * find it through the map, change it, and add a filter when the address is new. On a request the
 * handler looks for a text first, then lets JudgeFileRequest decide, and sets the response on the
 * event's arguments. ServeFileHosts has to come first, since additions for a browser not in the
 * map are dropped.
 */
#include "browser/webview2/file_server.h"

#include <objbase.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/no_throw.h"
#include "base/utf.h"
#include "browser/files/url_parts.h"
#include "browser/webview2/com_object.h"
#include "browser/webview2/file_requests.h"
#include "browser/webview2/file_stream.h"
#include "browser/webview2/taken_text.h"
#include "platform/platform.h"

namespace webview2 {
namespace {

struct ServedText {
  std::string url;  // UTF-8
  std::shared_ptr<const std::string> html;
};

// One browser's hosts and texts. The map's side writes it and the handler reads the same object,
// so a host added later counts from the next request on.
struct Served {
  FileHosts hosts;
  std::shared_ptr<const SceneOrigins> scene;
  std::vector<ServedText> texts;
};

struct Server {
  std::shared_ptr<const Served> served;
  std::shared_ptr<Environment> environment;  // holds a reference of its own
};
using RequestHandler = ComObject<WebResourceRequestedHandler, Server>;

// Keyed by the bare pointer, without a reference on the browser: an entry does not keep it alive
// and goes away through ForgetFileHosts.
std::map<WebView*, std::shared_ptr<Served>>& Servers() {
  static std::map<WebView*, std::shared_ptr<Served>> servers;
  return servers;
}

// The request's Origin header; empty when it has none.
std::u16string OriginOf(WebResourceRequest* request) {
  HttpRequestHeaders* headers = nullptr;
  if (!Succeeded(request->slots->get_Headers(request, &headers)) || !headers) return {};
  char16_t* value = nullptr;
  const bool got = Succeeded(headers->slots->GetHeader(headers, u"Origin", &value)) && value;
  std::u16string origin = got ? std::u16string(value) : std::u16string();
  // The header's text is ours to free; CoTaskMemFree accepts the null left when there was none.
  CoTaskMemFree(value);
  ReleaseOf(headers);
  return origin;
}

// The file's stream with its size, or null when it is not a regular file that opens.
IStream* OpenFileStream(const std::u16string& path, std::uint64_t* size) {
  const platform::File file = platform::OpenFileForReading(path);
  if (file == platform::kNoFile) return nullptr;
  // Closed here when the size cannot be read. After that NewFileStream owns the file and closes it
  // even when it returns null.
  if (!platform::FileSize(file, size)) {
    platform::CloseFile(file);
    return nullptr;
  }
  return NewFileStream(file, *size);
}

// Gives the caller one reference, or null when the environment made no response; the request then
// goes on unanswered by us.
WebResourceResponse* NewResponse(Environment* environment, const FileAnswer& answer) {
  WebResourceResponse* response = nullptr;
  const auto make = [&](IStream* content, std::int32_t status, const char16_t* reason, const std::u16string& headers) {
    environment->slots->CreateWebResourceResponse(environment, reinterpret_cast<Stream*>(content), status, reason,
                                                  headers.c_str(), &response);
  };
  // Handled before the file is opened, so a refused reader gets the same 403 whether or not the
  // file exists.
  if (answer.kind == FileAnswer::Kind::kRefused) {
    make(nullptr, 403, u"Forbidden", u"");
    return response;
  }
  std::uint64_t size = 0;
  IStream* stream = OpenFileStream(answer.file, &size);
  if (!stream) {
    make(nullptr, 404, u"Not Found", CorsPermission(answer));
    return response;
  }
  make(stream, 200, u"OK", FileResponseHeaders(answer, size));
  // Drops our own reference; the response holds the stream by one of its own.
  stream->Release();
  return response;
}

// A stream over a copy of the text; null when memory is short.
IStream* NewTextStream(const std::string& text) {
  IStream* stream = nullptr;
  // TRUE ties the memory block to the stream, which frees it with its last reference.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) || !stream) return nullptr;
  ULONG written = 0;
  // Writing leaves the position at the end of the text. Without the seek back to the start, the
  // reader would find nothing to read.
  const bool whole = SUCCEEDED(stream->Write(text.data(), static_cast<ULONG>(text.size()), &written)) &&
                     written == text.size() && SUCCEEDED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr));
  if (whole) return stream;
  stream->Release();
  return nullptr;
}

// Served to anyone who asks (a page's text is no secret), without CORS permission.
WebResourceResponse* NewTextResponse(Environment* environment, const std::string& html) {
  WebResourceResponse* response = nullptr;
  IStream* stream = NewTextStream(html);
  const std::u16string headers = u"Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store";
  // When there is no stream, the same call makes an empty 500 instead of a page.
  environment->slots->CreateWebResourceResponse(environment, reinterpret_cast<Stream*>(stream), stream ? 200 : 500,
                                                stream ? u"OK" : u"Internal Server Error",
                                                stream ? headers.c_str() : u"", &response);
  if (stream) stream->Release();
  return response;
}

const ServedText* TextAt(const Served& served, const std::string& uri) {
  for (const ServedText& text : served.texts) {
    if (browser_files::SameAddress(text.url, uri)) return &text;
  }
  return nullptr;
}

WebResourceResponse* ResponseFor(const Server& server, WebResourceRequest* request) {
  const std::u16string uri = TakeText(request, &WebResourceRequestSlots::get_Uri);
  // Texts come before file hosts: one whose address lies on a file host is served in place of the
  // file there, and the Origin header is not consulted.
  if (const ServedText* text = TextAt(*server.served, base::WideToUtf8(uri))) {
    return NewTextResponse(server.environment.get(), *text->html);
  }
  const std::optional<FileAnswer> answer =
      JudgeFileRequest(server.served->hosts, *server.served->scene, uri, OriginOf(request));
  return answer ? NewResponse(server.environment.get(), *answer) : nullptr;
}

Hresult VEYRA_STDCALL OnWebResourceRequested(WebResourceRequestedHandler* self, WebView*,
                                             WebResourceRequestedEventArgs* args) {
  const Server& server = RequestHandler::Of(self)->payload;
  WebResourceRequest* request = nullptr;
  if (!args || !Succeeded(args->slots->get_Request(args, &request)) || !request) return kOk;
  // Keeps an exception from unwinding into the browser's COM call; the request is still released
  // afterwards.
  base::NoThrow([&] {
    if (WebResourceResponse* response = ResponseFor(server, request)) {
      args->slots->put_Response(args, response);
      ReleaseOf(response);
    }
  });
  ReleaseOf(request);
  return kOk;
}

constexpr WebResourceRequestedHandlerSlots kRequestSlots{RequestHandler::kUnknownSlots, &OnWebResourceRequested};

}  // namespace

void ServeFileHosts(WebView* webView, Environment* environment, std::shared_ptr<const SceneOrigins> scene) {
  if (!webView || !environment || !scene) return;
  auto served = std::make_shared<Served>(Served{{}, std::move(scene)});
  Servers()[webView] = served;
  // Added before the shared pointer is made, because its deleter gives this reference back when
  // the last holder lets go.
  AddRefOf(environment);
  const std::shared_ptr<Environment> held(environment, [](Environment* each) { ReleaseOf(each); });
  auto* handler = new RequestHandler(&kRequestSlots, Server{served, held});
  EventRegistrationToken token{};
  webView->slots->add_WebResourceRequested(webView, handler, &token);
  // The event keeps the handler by its own reference, so the one from the creation ends here. The
  // token is not kept, as the handler is never removed by hand.
  ReleaseOf(handler);
}

void ForgetFileHosts(WebView* webView) { Servers().erase(webView); }

void AddFileHost(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  const auto found = Servers().find(webView);
  if (found == Servers().end()) return;
  // Stored in lower case because JudgeFileRequest compares host names exactly.
  const std::u16string name = base::LowerAscii(host);
  FileHosts& hosts = found->second->hosts;
  const auto known = std::find_if(hosts.begin(), hosts.end(), [&](const FileHost& each) { return each.host == name; });
  if (known != hosts.end()) {
    // A known host already has its filter, and a second one is not needed: the new folder is
    // enough.
    known->folder = folder;
    return;
  }
  hosts.push_back({name, folder});
  const std::u16string filter = u"https://" + name + u"/*";
  webView->slots->AddWebResourceRequestedFilter(webView, filter.c_str(), WebResourceContext::kAll);
}

void AddServedText(WebView* webView, const std::u16string& url, const std::string& html) {
  const auto found = Servers().find(webView);
  if (found == Servers().end()) return;
  std::vector<ServedText>& texts = found->second->texts;
  const std::string address = base::WideToUtf8(url);
  auto text = std::make_shared<const std::string>(html);
  for (ServedText& known : texts) {
    if (browser_files::SameAddress(known.url, address)) {
      // Replaces the pointer, not the characters. A response made earlier is unaffected, as its
      // stream has its own copy of the text.
      known.html = std::move(text);
      return;
    }
  }
  texts.push_back({address, std::move(text)});
  webView->slots->AddWebResourceRequestedFilter(webView, url.c_str(), WebResourceContext::kAll);
}

}  // namespace webview2
