/*
 * Builds the COM handlers through which the runtime reports completions and events, and passes
 * each on to a plain callback. A factory pairs a static slot table with a payload; the runtime
 * calls the table's last slot, which finds the payload again through Of. Results are normalised on
 * the way, so callbacks see either success with a value or failure without one. Messages and
 * navigations are also checked against the plug-in's own documents.
 */
#include "browser/webview2/completion_handlers.h"

#include <objbase.h>

#include <string>

#include "base/no_throw.h"
#include "browser/webview2/com_object.h"
#include "browser/webview2/taken_text.h"
#include "browser/webview2/unguarded_build.h"

namespace webview2 {
namespace {

using EnvironmentHandler = ComObject<EnvironmentCompletedHandler, Completed<Environment>>;
using ControllerHandler = ComObject<ControllerCompletedHandler, Completed<Controller>>;
struct OwnMessages {
  browser::MessageHandler handler;
  std::shared_ptr<OwnDocuments> own;
};
using MessageHandler = ComObject<WebMessageHandler, OwnMessages>;
using NavigationHandler = ComObject<NavigationStartingHandler, std::shared_ptr<OwnDocuments>>;
// The flag lives in the handler's payload, so two registered handlers are each told once.
struct PageEndOnce {
  browser::PageEndHandler handler;
  bool told = false;
};
using FailureHandler = ComObject<ProcessFailedHandler, PageEndOnce>;
using ScriptHandler = ComObject<ScriptCompletedHandler, browser::ScriptDone>;

// No callback lets an exception unwind into the runtime.
template <typename Interface>
Hresult Deliver(const Completed<Interface>& done, Hresult result, Interface* created) {
  const bool ok = Succeeded(result) && created;
  base::NoThrow([&] {
    // A success without an object is turned into a failure: kOk with null reaches done as
    // kNullPointer with null. A failing result is passed on unchanged.
    if (done) done(ok ? kOk : Succeeded(result) ? kNullPointer : result, ok ? created : nullptr);
  });
  return ok ? kOk : kFail;
}

Hresult VEYRA_STDCALL OnEnvironment(EnvironmentCompletedHandler* self, Hresult result, Environment* environment) {
  return Deliver(EnvironmentHandler::Of(self)->payload, result, environment);
}

// The controller is passed on without a reference added. A callback that keeps it must add one, as
// CreateController does.
Hresult VEYRA_STDCALL OnController(ControllerCompletedHandler* self, Hresult result, Controller* controller) {
  return Deliver(ControllerHandler::Of(self)->payload, result, controller);
}

// A message of a document that is not the plug-in's own is dropped.
Hresult VEYRA_STDCALL OnWebMessage(WebMessageHandler* self, WebView*, WebMessageEventArgs* args) {
  const OwnMessages& messages = MessageHandler::Of(self)->payload;
  const browser::MessageHandler& handler = messages.handler;
  // The source is checked before the message is read. Without a record of own documents every
  // message is dropped, except in the unguarded build.
  if (!kUnguarded &&
      (!messages.own || !IsOwnDocument(*messages.own, TakeText(args, &WebMessageEventArgsSlots::get_Source)))) {
    return kOk;
  }
  char16_t* text = nullptr;
  // A message that is not a string still reaches the handler, as a null pointer.
  const bool isText = args && Succeeded(args->slots->TryGetWebMessageAsString(args, &text)) && text;
  base::NoThrow([&] {
    if (!handler) return;
    if (isText) {
      // The handler gets a pointer to this local copy, valid only during the call.
      const std::u16string message(text);
      handler(&message);
    } else {
      handler(nullptr);
    }
  });
  // The runtime allocated the text and the receiver must free it. This stands after the handler
  // has used it, and null is accepted.
  CoTaskMemFree(text);
  return kOk;
}

Hresult VEYRA_STDCALL OnProcessFailed(ProcessFailedHandler* self, WebView*, ProcessFailedEventArgs* args) {
  PageEndOnce& once = FailureHandler::Of(self)->payload;
  ProcessFailedKind kind{};
  if (!args || !Succeeded(args->slots->get_ProcessFailedKind(args, &kind))) return kOk;
  // Other kinds of failure do not end the page, and they leave the flag unset for a later real
  // end.
  if (kind != ProcessFailedKind::kBrowserProcessExited && kind != ProcessFailedKind::kRenderProcessExited) return kOk;
  if (once.told) return kOk;
  // Set before the handler runs, so a second failure arriving during the call, or a renderer exit
  // after a browser exit, is not told again.
  once.told = true;
  base::NoThrow([&] {
    if (once.handler) {
      once.handler(kind == ProcessFailedKind::kBrowserProcessExited ? browser::PageEnd::kBrowserGone
                                                                    : browser::PageEnd::kRendererGone);
    }
  });
  return kOk;
}

Hresult VEYRA_STDCALL OnNavigationStarting(NavigationStartingHandler* self, WebView*,
                                           NavigationStartingEventArgs* args) {
  OwnDocuments& own = *NavigationHandler::Of(self)->payload;
  // A navigation goes ahead only if TakeOwnNavigation accepts its address; otherwise it is
  // cancelled here, before it starts.
  if (args && !TakeOwnNavigation(own, TakeText(args, &NavigationStartingEventArgsSlots::get_Uri))) {
    args->slots->put_Cancel(args, 1);
  }
  return kOk;
}

Hresult VEYRA_STDCALL OnScriptResult(ScriptCompletedHandler* self, Hresult result, InText json) {
  const browser::ScriptDone& done = ScriptHandler::Of(self)->payload;
  // A success without text counts as a failure, so done gets an empty string and never a null one.
  const bool ok = Succeeded(result) && json;
  base::NoThrow([&] {
    if (done) done(ok, ok ? std::u16string(json) : std::u16string());
  });
  return kOk;
}

// Each table holds the three IUnknown slots first and then the one callback, the order in which
// COM calls them. The handlers keep only a pointer to their table, so the tables must outlive
// them; as constants of static lifetime they do.
constexpr EnvironmentCompletedHandlerSlots kEnvironmentSlots{EnvironmentHandler::kUnknownSlots, &OnEnvironment};
constexpr ControllerCompletedHandlerSlots kControllerSlots{ControllerHandler::kUnknownSlots, &OnController};
constexpr WebMessageHandlerSlots kMessageSlots{MessageHandler::kUnknownSlots, &OnWebMessage};
constexpr ProcessFailedHandlerSlots kFailureSlots{FailureHandler::kUnknownSlots, &OnProcessFailed};
constexpr NavigationStartingHandlerSlots kNavigationSlots{NavigationHandler::kUnknownSlots, &OnNavigationStarting};
constexpr ScriptCompletedHandlerSlots kScriptSlots{ScriptHandler::kUnknownSlots, &OnScriptResult};

}  // namespace

// As with each factory below, the new handler starts with one reference that belongs to the
// caller. The caller releases it after handing the handler over, and the runtime's own references
// then keep it alive.
EnvironmentCompletedHandler* NewEnvironmentHandler(Completed<Environment> done) {
  return new EnvironmentHandler(&kEnvironmentSlots, std::move(done));
}

ControllerCompletedHandler* NewControllerHandler(Completed<Controller> done) {
  return new ControllerHandler(&kControllerSlots, std::move(done));
}

WebMessageHandler* NewWebMessageHandler(browser::MessageHandler handler, std::shared_ptr<OwnDocuments> own) {
  return new MessageHandler(&kMessageSlots, OwnMessages{std::move(handler), std::move(own)});
}

// The record must not be null: OnNavigationStarting dereferences it without a check. The handler
// shares ownership, so the record lives at least as long as the handler.
NavigationStartingHandler* NewNavigationStartingHandler(std::shared_ptr<OwnDocuments> own) {
  return new NavigationHandler(&kNavigationSlots, std::move(own));
}

ProcessFailedHandler* NewProcessFailedHandler(browser::PageEndHandler handler) {
  return new FailureHandler(&kFailureSlots, PageEndOnce{std::move(handler)});
}

ScriptCompletedHandler* NewScriptHandler(browser::ScriptDone done) {
  return new ScriptHandler(&kScriptSlots, std::move(done));
}

}  // namespace webview2
