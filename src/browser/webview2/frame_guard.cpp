/*
 * Judges the navigations of a browser's iframes and cancels the ones TakeFrameNavigation turns
 * down. One handler per browser waits for new frames and holds the shared scene origins; for each
 * frame it registers a second handler, whose payload keeps that frame's own document between
 * navigations.
 */
#include "browser/webview2/frame_guard.h"

#include <utility>

#include "browser/webview2/com_object.h"
#include "browser/webview2/taken_text.h"

namespace webview2 {
namespace {

struct JudgedFrame {
  std::shared_ptr<const SceneOrigins> scene;
  FrameDocument document;
};
using FrameNavigationHandler = ComObject<FrameNavigationStartingHandler, JudgedFrame>;
using NewFrameHandler = ComObject<FrameCreatedHandler, std::shared_ptr<const SceneOrigins>>;

Hresult VEYRA_STDCALL OnFrameNavigationStarting(FrameNavigationStartingHandler* self, Frame*,
                                                NavigationStartingEventArgs* args) {
  // By reference, so that whatever is recorded in the document lasts until the same frame's next
  // navigation.
  JudgedFrame& frame = FrameNavigationHandler::Of(self)->payload;
  if (args &&
      !TakeFrameNavigation(frame.document, *frame.scene, TakeText(args, &NavigationStartingEventArgsSlots::get_Uri))) {
    args->slots->put_Cancel(args, 1);
  }
  return kOk;
}

constexpr FrameNavigationStartingHandlerSlots kFrameNavigationSlots{FrameNavigationHandler::kUnknownSlots,
                                                                    &OnFrameNavigationStarting};

Hresult VEYRA_STDCALL OnFrameCreated(FrameCreatedHandler* self, WebView*, FrameCreatedEventArgs* args) {
  Frame* frame = nullptr;
  if (!args || !Succeeded(args->slots->get_Frame(args, &frame))) return kOk;
  // The navigation event is on Frame2; a frame that lacks this interface gets no handler and is
  // left alone.
  if (Frame2* navigating = QueryOf<Frame2>(frame)) {
    // The document starts at its default. The scene is shared, not copied, so hosts mapped later
    // count for frames that already exist.
    auto* handler = new FrameNavigationHandler(&kFrameNavigationSlots, JudgedFrame{NewFrameHandler::Of(self)->payload});
    EventRegistrationToken token{};
    navigating->slots->add_NavigationStarting(navigating, handler, &token);
    ReleaseOf(handler);
    ReleaseOf(navigating);
  }
  ReleaseOf(frame);
  return kOk;
}

constexpr FrameCreatedHandlerSlots kFrameCreatedSlots{NewFrameHandler::kUnknownSlots, &OnFrameCreated};

}  // namespace

void GuardFrames(WebView* webView, std::shared_ptr<const SceneOrigins> scene) {
  WebView4* frames = QueryOf<WebView4>(webView);
  if (!frames) return;
  auto* handler = new NewFrameHandler(&kFrameCreatedSlots, std::move(scene));
  EventRegistrationToken token{};
  frames->slots->add_FrameCreated(frames, handler, &token);
  // The event holds its own reference to the handler, so ours can go at once.
  ReleaseOf(handler);
  ReleaseOf(frames);
}

}  // namespace webview2
