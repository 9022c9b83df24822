/*
 * Plays one web request as a chain of reference-counted COM objects: the args own the request, the
 * request owns its headers, and a deferral holds the args. RaiseWebResourceRequested builds the
 * chain and calls the handlers, which read the request and may put a response or take deferrals.
 * The answer goes out through TellIfDone, either when the raise ends or from a later Complete.
 * What they share sits in ArgsState: the raising flag, the count of open deferrals, and the
 * answer, which is empty once the request has been answered.
 */
#include "web_resources.h"

#include <utf8.h>

#include <cstdio>

#include "com_object.h"

namespace webview2_double {
namespace {

namespace ArgsSlots = abi::ICoreWebView2WebResourceRequestedEventArgs;
namespace RequestSlots = abi::ICoreWebView2WebResourceRequest;
namespace HeadersSlots = abi::ICoreWebView2HttpRequestHeaders;
namespace ResponseSlots = abi::ICoreWebView2WebResourceResponse;

constexpr int kCompleteSlot = 3;  // ICoreWebView2Deferral's one method
// IUnknown's three methods take slots 0 to 2, and Complete in slot 3 makes four.
constexpr int kDeferralSlotCount = 4;

// A plug-in that breaks the event's rules ends the run, naming what it did.
[[noreturn]] void EndRun(const std::string& reason) {
  Log("error: " + reason);
  std::fprintf(stderr, "WebView2 test runtime: %s\n", reason.c_str());
  std::fflush(stderr);
  ExitProcess(3);
}

std::string Utf8(const std::wstring& text) {
  std::string out;
  utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

HRESULT HandOut(const std::wstring& text, wchar_t** out) {
  if (!out) return E_POINTER;
  *out = TaskMemoryCopy(text.c_str());
  // A null from TaskMemoryCopy is the failure signal, so on E_OUTOFMEMORY the caller's pointer is
  // null as well.
  return *out ? S_OK : E_OUTOFMEMORY;
}

bool SameNameIgnoringCase(const std::wstring& a, const wchar_t* b) {
  // The lengths of -1 make both strings null-terminated, and TRUE ignores case: "Range" matches
  // "range". The comparison is ordinal, so the user's locale does not change the result.
  return b && CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

// --- The request's headers -----------------------------------------------------------------------

struct HeadersState : OffersAll {
  static constexpr const char* kName = "HttpRequestHeaders";
  static constexpr const abi::Iid* kAnswers[] = {&HeadersSlots::kIid, &abi::kUnknownIid};
  std::vector<std::pair<std::wstring, std::wstring>> headers;
  // The first match wins when a name occurs twice. The pointer leads into the vector, so it holds
  // only as long as the headers stay unchanged.
  const std::wstring* Find(const wchar_t* name) const {
    for (const auto& [header, value] : headers) {
      if (SameNameIgnoringCase(header, name)) return &value;
    }
    return nullptr;
  }
};
using HeadersObject = ComObject<HeadersState>;

HRESULT __stdcall GetHeader(HeadersObject* self, const wchar_t* name, wchar_t** value) {
  EnterCall("HttpRequestHeaders.GetHeader");
  if (!name || !value) return E_INVALIDARG;
  *value = nullptr;
  const std::wstring* found = self->state.Find(name);
  // A missing header is an error, 0x80070490, with the value left null, while a header that is
  // present but empty succeeds.
  return found ? HandOut(*found, value) : HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
}

HRESULT __stdcall Contains(HeadersObject* self, const wchar_t* name, BOOL* contains) {
  EnterCall("HttpRequestHeaders.Contains");
  if (!name || !contains) return E_INVALIDARG;
  *contains = self->state.Find(name) != nullptr;
  return S_OK;
}

// --- The request -----------------------------------------------------------------------------------

struct RequestState : OffersAll {
  static constexpr const char* kName = "WebResourceRequest";
  static constexpr const abi::Iid* kAnswers[] = {&RequestSlots::kIid, &abi::kUnknownIid};
  std::wstring uri;
  std::wstring method;
  HeadersObject* headers = nullptr;
  // Gives back the reference the headers were created with, which RaiseWebResourceRequested left
  // to the request. A plug-in that took its own through GetHeaders can keep using the headers
  // after the request is gone.
  ~RequestState() { HeadersObject::Release(headers); }
};
using RequestObject = ComObject<RequestState>;

HRESULT __stdcall GetUri(RequestObject* self, wchar_t** uri) {
  EnterCall("WebResourceRequest.get_Uri");
  return HandOut(self->state.uri, uri);
}

HRESULT __stdcall GetMethod(RequestObject* self, wchar_t** method) {
  EnterCall("WebResourceRequest.get_Method");
  return HandOut(self->state.method, method);
}

HRESULT __stdcall GetHeaders(RequestObject* self, void** headers) {
  EnterCall("WebResourceRequest.get_Headers");
  if (!headers) return E_POINTER;
  // The caller gets a reference of its own and has to release it.
  HeadersObject::AddRef(self->state.headers);
  *headers = self->state.headers;
  return S_OK;
}

// --- The response ----------------------------------------------------------------------------------

struct ResponseState : OffersAll {
  static constexpr const char* kName = "WebResourceResponse";
  static constexpr const abi::Iid* kAnswers[] = {&ResponseSlots::kIid, &abi::kUnknownIid};
  IStream* content = nullptr;
  int status = 0;
  std::wstring reason;
  std::wstring headers;
  ~ResponseState() {
    // Matches the AddRef in NewWebResourceResponse; a response without a body has no stream to
    // release.
    if (content) content->Release();
  }
};
using ResponseObject = ComObject<ResponseState>;

HRESULT __stdcall GetContent(ResponseObject* self, IStream** content) {
  EnterCall("WebResourceResponse.get_Content");
  if (!content) return E_POINTER;
  *content = self->state.content;
  // A response without a body answers S_OK with a null stream, so success alone does not promise
  // one.
  if (*content) (*content)->AddRef();
  return S_OK;
}

HRESULT __stdcall GetStatusCode(ResponseObject* self, int* status) {
  EnterCall("WebResourceResponse.get_StatusCode");
  if (!status) return E_POINTER;
  *status = self->state.status;
  return S_OK;
}

HRESULT __stdcall PutStatusCode(ResponseObject* self, int status) {
  EnterCall("WebResourceResponse.put_StatusCode");
  self->state.status = status;
  return S_OK;
}

HRESULT __stdcall GetReasonPhrase(ResponseObject* self, wchar_t** reason) {
  EnterCall("WebResourceResponse.get_ReasonPhrase");
  return HandOut(self->state.reason, reason);
}

HRESULT __stdcall PutReasonPhrase(ResponseObject* self, const wchar_t* reason) {
  EnterCall("WebResourceResponse.put_ReasonPhrase");
  // Assigning a null pointer to a std::wstring is undefined, so null is turned into the empty
  // phrase first.
  self->state.reason = reason ? reason : L"";
  return S_OK;
}

// The stream's bytes from where it stands; nothing when it cannot be read.
std::optional<std::string> ReadAll(IStream* content) {
  std::string bytes;
  // No stream counts as an empty body; nullopt is kept for a read that failed, which ends the run
  // in TellIfDone.
  if (!content) return bytes;
  char buffer[65536];
  for (;;) {
    ULONG read = 0;
    const HRESULT result = content->Read(buffer, sizeof buffer, &read);
    if (FAILED(result)) return std::nullopt;
    bytes.append(buffer, read);
    // The bytes are appended before this test because a last, short read may come with S_FALSE. A
    // stream that keeps returning S_OK is ended by a read of 0 bytes: 70000 bytes can arrive as
    // 65536, then 4464, then 0.
    if (result == S_FALSE || read == 0) return bytes;
  }
}

// --- The args and their deferrals ------------------------------------------------------------------

struct ArgsState : OffersAll {
  static constexpr const char* kName = "WebResourceRequestedEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&ArgsSlots::kIid, &abi::kUnknownIid};
  RequestObject* request = nullptr;
  std::int32_t context = 0;
  ResponseObject* response = nullptr;
  int deferred = 0;          // deferrals taken and not completed
  bool raising = false;      // the handlers are being called
  ResourceAnswer answer;     // empty once told
  ~ArgsState() {
    RequestObject::Release(request);
    if (response) ResponseObject::Release(response);
  }
};
using ArgsObject = ComObject<ArgsState>;

// Runs after the handlers return and after each Complete, and does nothing until no handler is
// running and no deferral is open. With two deferrals, one completed inside the handler, the count
// is 1 when the raise ends, so nothing is told; the second Complete brings it to 0 and the answer
// goes out.
void TellIfDone(ArgsObject* args) {
  ArgsState& state = args->state;
  if (state.raising || state.deferred > 0 || !state.answer) return;
  const ResourceAnswer answer = std::move(state.answer);
  // A moved-from std::function is not guaranteed to be empty, so it is cleared by hand. This
  // happens before the call, so a nested TellIfDone cannot answer twice and a late put_Response is
  // noticed.
  state.answer = nullptr;
  if (!state.response) {
    answer(std::nullopt);
    return;
  }
  const ResponseState& response = state.response->state;
  const std::optional<std::string> body = ReadAll(response.content);
  if (!body) EndRun("the response's content stream of " + Utf8(state.request->state.uri) + " could not be read");
  answer(ResourceResponse{response.status, Utf8(response.reason), Utf8(response.headers), *body});
}

HRESULT __stdcall GetRequest(ArgsObject* self, void** request) {
  EnterCall("WebResourceRequestedEventArgs.get_Request");
  if (!request) return E_POINTER;
  RequestObject::AddRef(self->state.request);
  *request = self->state.request;
  return S_OK;
}

HRESULT __stdcall PutResponse(ArgsObject* self, void* response) {
  EnterCall("WebResourceRequestedEventArgs.put_Response");
  if (!response) return E_INVALIDARG;
  if (!self->state.answer) EndRun("the plug-in put a response after its request was answered");
  // The new reference is taken before the old one is released; if the plug-in puts the same
  // response again, the other order could destroy it in between.
  AddRefOf(response);
  if (self->state.response) ResponseObject::Release(self->state.response);
  // TellIfDone reads the state directly, not through the interface, so the pointer must be an
  // object made by NewWebResourceResponse.
  self->state.response = static_cast<ResponseObject*>(response);
  return S_OK;
}

HRESULT __stdcall GetResourceContext(ArgsObject* self, std::int32_t* context) {
  EnterCall("WebResourceRequestedEventArgs.get_ResourceContext");
  if (!context) return E_POINTER;
  *context = self->state.context;
  return S_OK;
}

struct DeferralState : OffersAll {
  static constexpr const char* kName = "Deferral";
  static constexpr const abi::Iid* kAnswers[] = {&abi::kUnknownIid};
  ArgsObject* args = nullptr;
  bool completed = false;
  // Runs when the last reference goes, so extra AddRef and Release pairs on an open deferral do no
  // harm. EndRun does not return, and the args are released only for a completed deferral.
  ~DeferralState() {
    if (!completed) EndRun("the plug-in released a deferral of its WebResourceRequested without completing it");
    ArgsObject::Release(args);
  }
};
using DeferralObject = ComObject<DeferralState>;

HRESULT __stdcall Complete(DeferralObject* self) {
  EnterCall("Deferral.Complete");
  // Lowering the count twice for one deferral could bring it to 0 while another is still open, and
  // the request would be answered too early.
  if (self->state.completed) EndRun("the plug-in completed a deferral twice");
  self->state.completed = true;
  // The count has to drop before TellIfDone looks at it, or the last deferral would still seem
  // open and the answer would not be told.
  --self->state.args->state.deferred;
  TellIfDone(self->state.args);
  return S_OK;
}

HRESULT __stdcall GetDeferral(ArgsObject* self, void** deferral) {
  EnterCall("WebResourceRequestedEventArgs.GetDeferral");
  if (!deferral) return E_POINTER;
  // Built on the first call and shared by all deferrals; it has to outlive each object that points
  // to it.
  static const Vtable slots = [] {
    Vtable made = DeferralObject::Slots(kDeferralSlotCount);
    Put(made, kCompleteSlot, &Complete);
    return made;
  }();
  auto* made = new DeferralObject{slots.data()};
  // The raise drops its own reference when it ends, so this one keeps the args alive until a later
  // Complete.
  ArgsObject::AddRef(self);
  made->state.args = self;
  ++self->state.deferred;
  *deferral = made;
  return S_OK;
}

// Starts from the object type's own slots and puts the played functions over them. The functions
// arrive as void*, so the compiler cannot check them: each must have the parameters and calling
// convention of its slot.
template <typename Object>
void* const* VtableOf(int count, std::initializer_list<std::pair<int, void*>> played) {
  auto* slots = new Vtable(Object::Slots(count));  // one per object type, for the process's life
  for (const auto& [slot, function] : played) Put(*slots, slot, function);
  return slots->data();
}

}  // namespace

void* NewWebResourceResponse(IStream* content, int status, std::wstring reason, std::wstring headers) {
  // Being static, this calls VtableOf once, so the table it allocates is not made anew for each
  // response.
  static void* const* slots = VtableOf<ResponseObject>(
      ResponseSlots::kSlotCount, {{ResponseSlots::get_Content, reinterpret_cast<void*>(&GetContent)},
                                  {ResponseSlots::get_StatusCode, reinterpret_cast<void*>(&GetStatusCode)},
                                  {ResponseSlots::put_StatusCode, reinterpret_cast<void*>(&PutStatusCode)},
                                  {ResponseSlots::get_ReasonPhrase, reinterpret_cast<void*>(&GetReasonPhrase)},
                                  {ResponseSlots::put_ReasonPhrase, reinterpret_cast<void*>(&PutReasonPhrase)}});
  auto* response = new ResponseObject{slots};
  // The response holds its own reference on the stream; the caller keeps the one it had.
  if (content) content->AddRef();
  response->state.content = content;
  response->state.status = status;
  response->state.reason = std::move(reason);
  response->state.headers = std::move(headers);
  return response;
}

void RaiseWebResourceRequested(const EventHandlers& handlers, void* sender, ResourceRequest request,
                               ResourceAnswer answer) {
  static void* const* headerSlots = VtableOf<HeadersObject>(
      HeadersSlots::kSlotCount, {{HeadersSlots::GetHeader, reinterpret_cast<void*>(&GetHeader)},
                                 {HeadersSlots::Contains, reinterpret_cast<void*>(&Contains)}});
  static void* const* requestSlots = VtableOf<RequestObject>(
      RequestSlots::kSlotCount, {{RequestSlots::get_Uri, reinterpret_cast<void*>(&GetUri)},
                                 {RequestSlots::get_Method, reinterpret_cast<void*>(&GetMethod)},
                                 {RequestSlots::get_Headers, reinterpret_cast<void*>(&GetHeaders)}});
  static void* const* argsSlots = VtableOf<ArgsObject>(
      ArgsSlots::kSlotCount, {{ArgsSlots::get_Request, reinterpret_cast<void*>(&GetRequest)},
                              {ArgsSlots::put_Response, reinterpret_cast<void*>(&PutResponse)},
                              {ArgsSlots::GetDeferral, reinterpret_cast<void*>(&GetDeferral)},
                              {ArgsSlots::get_ResourceContext, reinterpret_cast<void*>(&GetResourceContext)}});
  auto* headers = new HeadersObject{headerSlots};
  headers->state.headers = std::move(request.headers);
  auto* made = new RequestObject{requestSlots};
  made->state.uri = std::move(request.uri);
  made->state.method = std::move(request.method);
  made->state.headers = headers;
  auto* args = new ArgsObject{argsSlots};
  // The args take over the request's first reference, as the request took the headers', so
  // releasing the args frees the whole chain unless the plug-in still holds a part.
  args->state.request = made;
  args->state.context = request.context;
  args->state.answer = std::move(answer);
  // While this is set, a deferral taken and completed inside one handler does not answer the
  // request, so handlers called after it can still put a response.
  args->state.raising = true;
  handlers.Raise(abi::ICoreWebView2WebResourceRequestedEventHandler::Invoke, sender, args);
  args->state.raising = false;
  // With no deferral open, the answer is told here, before this function returns.
  TellIfDone(args);
  ArgsObject::Release(args);
}

}  // namespace webview2_double
