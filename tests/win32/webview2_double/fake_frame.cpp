/*
 * Plays an iframe object that keeps NavigationStarting handlers and asks them about a navigation.
 * A frame comes from the factory, collects handlers through its vtable, and is then driven by a
 * test calling the navigation function directly.
 */
#include "fake_frame.h"

#include "com_object.h"
#include "event_args.h"
#include "event_handlers.h"

namespace webview2_double {
namespace {

namespace Frame2 = abi::ICoreWebView2Frame2;

struct FrameState : OffersAll {
  static constexpr const char* kName = "Frame";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Frame::kIid, &Frame2::kIid, &abi::kUnknownIid};
  EventHandlers navigationHandlers;
};
using FakeFrame = ComObject<FrameState>;

HRESULT __stdcall AddNavigationStarting(FakeFrame* self, void* handler, std::int64_t* token) {
  CheckHandler(handler, abi::ICoreWebView2FrameNavigationStartingEventHandler::kIid, "frame navigation starting");
  *token = self->state.navigationHandlers.Add(handler);
  Log("Frame2.add_NavigationStarting token=" + std::to_string(*token));
  return S_OK;
}

}  // namespace

void* NewFakeFrame() {
  // Built once and shared by every fake frame; static because each object keeps a pointer into
  // this table for its whole life.
  static const Vtable slots = [] {
    Vtable made = FakeFrame::Slots(Frame2::kSlotCount);
    Put(made, Frame2::add_NavigationStarting, &AddNavigationStarting);
    return made;
  }();
  return new FakeFrame{slots.data()};
}

bool StartFrameNavigation(void* frame, const std::wstring& uri) {
  auto* self = static_cast<FakeFrame*>(frame);
  void* args = NewNavigationStartingArgs(uri);
  self->state.navigationHandlers.Raise(abi::ICoreWebView2FrameNavigationStartingEventHandler::Invoke, frame, args);
  // The handlers leave their verdict in the args object, so it is read before the reference is
  // given up.
  const bool cancelled = NavigationCancelled(args);
  ReleaseOf(args);
  return !cancelled;
}

}  // namespace webview2_double
