#include "web_resources.h"

#include <cwctype>
#include <utility>

#include "com_object.h"

namespace webview2_double {
namespace {

namespace Args = abi::ICoreWebView2WebResourceRequestedEventArgs;
namespace Request = abi::ICoreWebView2WebResourceRequest;
namespace Headers = abi::ICoreWebView2HttpRequestHeaders;
namespace Response = abi::ICoreWebView2WebResourceResponse;

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

struct HeadersState : OffersAll {
  static constexpr const char* kName = "HttpRequestHeaders";
  static constexpr const abi::Iid* kAnswers[] = {&Headers::kIid, &abi::kUnknownIid};
  std::optional<std::wstring> origin;
};
using HeadersObject = ComObject<HeadersState>;

HRESULT __stdcall GetHeader(HeadersObject* self, const wchar_t* name, wchar_t** value) {
  EnterCall("HttpRequestHeaders.GetHeader");
  if (!name || !value) return E_POINTER;
  *value = nullptr;
  if (Lower(name) != L"origin" || !self->state.origin) return E_INVALIDARG;  // a header the request lacks
  *value = TaskMemoryCopy(self->state.origin->c_str());
  return *value ? S_OK : E_OUTOFMEMORY;
}

struct RequestState : OffersAll {
  static constexpr const char* kName = "WebResourceRequest";
  static constexpr const abi::Iid* kAnswers[] = {&Request::kIid, &abi::kUnknownIid};
  std::wstring uri;
  std::optional<std::wstring> origin;
};
using RequestObject = ComObject<RequestState>;

HRESULT __stdcall GetUri(RequestObject* self, wchar_t** uri) {
  EnterCall("WebResourceRequest.get_Uri");
  if (!uri) return E_POINTER;
  *uri = TaskMemoryCopy(self->state.uri.c_str());
  return *uri ? S_OK : E_OUTOFMEMORY;
}

HRESULT __stdcall GetHeaders(RequestObject* self, void** headers) {
  EnterCall("WebResourceRequest.get_Headers");
  if (!headers) return E_POINTER;
  static const Vtable slots = [] {
    Vtable made = HeadersObject::Slots(Headers::kSlotCount);
    Put(made, Headers::GetHeader, &GetHeader);
    return made;
  }();
  auto* made = new HeadersObject{slots.data()};
  made->state.origin = self->state.origin;
  *headers = made;
  return S_OK;
}

struct ResponseState : OffersAll {
  static constexpr const char* kName = "WebResourceResponse";
  static constexpr const abi::Iid* kAnswers[] = {&Response::kIid, &abi::kUnknownIid};
  IStream* content = nullptr;
  int status = 0;
  std::wstring reason;
  std::wstring headers;
  ~ResponseState() {
    if (content) content->Release();
  }
};
using ResponseObject = ComObject<ResponseState>;

struct ArgsState : OffersAll {
  static constexpr const char* kName = "WebResourceRequestedEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&Args::kIid, &abi::kUnknownIid};
  std::wstring uri;
  std::optional<std::wstring> origin;
  void* response = nullptr;
  ~ArgsState() { ReleaseOf(response); }
};
using ArgsObject = ComObject<ArgsState>;

HRESULT __stdcall GetRequest(ArgsObject* self, void** request) {
  EnterCall("WebResourceRequestedEventArgs.get_Request");
  if (!request) return E_POINTER;
  static const Vtable slots = [] {
    Vtable made = RequestObject::Slots(Request::kSlotCount);
    Put(made, Request::get_Uri, &GetUri);
    Put(made, Request::get_Headers, &GetHeaders);
    return made;
  }();
  auto* made = new RequestObject{slots.data()};
  made->state.uri = self->state.uri;
  made->state.origin = self->state.origin;
  *request = made;
  return S_OK;
}

HRESULT __stdcall PutResponseSlot(ArgsObject* self, void* response) {
  EnterCall("WebResourceRequestedEventArgs.put_Response");
  AddRefOf(response);
  ReleaseOf(self->state.response);
  self->state.response = response;
  return S_OK;
}

std::string ReadWhole(IStream* content) {
  std::string body;
  if (!content) return body;
  char chunk[65536];
  ULONG read = 0;
  while (SUCCEEDED(content->Read(chunk, sizeof chunk, &read)) && read > 0) body.append(chunk, read);
  return body;
}

}  // namespace

void* NewWebResourceRequestedArgs(std::wstring uri, std::optional<std::wstring> origin) {
  static const Vtable slots = [] {
    Vtable made = ArgsObject::Slots(Args::kSlotCount);
    Put(made, Args::get_Request, &GetRequest);
    Put(made, Args::put_Response, &PutResponseSlot);
    return made;
  }();
  auto* args = new ArgsObject{slots.data()};
  args->state.uri = std::move(uri);
  args->state.origin = std::move(origin);
  return args;
}

std::optional<ResponseSeen> PutResponse(void* args) {
  void* put = static_cast<ArgsObject*>(args)->state.response;
  if (!put) return std::nullopt;
  const ResponseState& response = static_cast<ResponseObject*>(put)->state;
  return ResponseSeen{response.status, response.headers, ReadWhole(response.content)};
}

void* NewWebResourceResponse(IStream* content, int status, std::wstring reason, std::wstring headers) {
  static const Vtable slots = ResponseObject::Slots(Response::kSlotCount);
  auto* response = new ResponseObject{slots.data()};
  if (content) content->AddRef();
  response->state.content = content;
  response->state.status = status;
  response->state.reason = std::move(reason);
  response->state.headers = std::move(headers);
  return response;
}

std::wstring HeaderValue(const std::wstring& headers, const std::wstring& name) {
  const std::wstring wanted = Lower(name) + L":";
  std::size_t start = 0;
  while (start < headers.size()) {
    std::size_t end = headers.find(L"\r\n", start);
    if (end == std::wstring::npos) end = headers.size();
    const std::wstring line = headers.substr(start, end - start);
    if (Lower(line.substr(0, wanted.size())) == wanted) {
      const std::size_t value = line.find_first_not_of(L' ', wanted.size());
      return value == std::wstring::npos ? L"" : line.substr(value);
    }
    start = end + 2;
  }
  return L"";
}

}  // namespace webview2_double
