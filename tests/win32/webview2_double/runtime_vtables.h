// The vtables of the runtime objects both WebView2 test runtimes play, laid out once from the
// slot table. `Calls` is a runtime's own: its object type (`Object`, a ComObject) and one
// static __stdcall function per slot it plays, named as the slot.
#pragma once

#include "com_calls.h"

namespace webview2_double {

// ICoreWebView2 through ICoreWebView2_3 in a vtable of `count` slots (a later revision's
// count for a runtime that plays it), ICoreWebView2's slots first.
template <typename Calls>
Vtable BrowserSlots(int count = abi::ICoreWebView2_3::kSlotCount) {
  namespace Browser = abi::ICoreWebView2;
  Vtable made = Calls::Object::Slots(count);
  Put(made, Browser::Navigate, &Calls::Navigate);
  Put(made, Browser::NavigateToString, &Calls::NavigateToString);
  Put(made, Browser::add_NavigationStarting, &Calls::add_NavigationStarting);
  Put(made, Browser::ExecuteScript, &Calls::ExecuteScript);
  Put(made, Browser::add_WebMessageReceived, &Calls::add_WebMessageReceived);
  Put(made, Browser::add_ProcessFailed, &Calls::add_ProcessFailed);
  Put(made, abi::ICoreWebView2_3::SetVirtualHostNameToFolderMapping, &Calls::SetVirtualHostNameToFolderMapping);
  return made;
}

template <typename Calls>
void* const* BrowserVtable() {
  static const Vtable slots = BrowserSlots<Calls>();
  return slots.data();
}

template <typename Calls>
void* const* ControllerVtable() {
  namespace Controller = abi::ICoreWebView2Controller;
  static const Vtable slots = [] {
    Vtable made = Calls::Object::Slots(Controller::kSlotCount);
    Put(made, Controller::get_IsVisible, &Calls::get_IsVisible);
    Put(made, Controller::put_IsVisible, &Calls::put_IsVisible);
    Put(made, Controller::get_Bounds, &Calls::get_Bounds);
    Put(made, Controller::put_Bounds, &Calls::put_Bounds);
    Put(made, Controller::put_ParentWindow, &Calls::put_ParentWindow);
    Put(made, Controller::Close, &Calls::Close);
    Put(made, Controller::get_CoreWebView2, &Calls::get_CoreWebView2);
    return made;
  }();
  return slots.data();
}

// ICoreWebView2Environment's slots that both runtimes play; a runtime may put more.
template <typename Calls>
Vtable EnvironmentSlots() {
  namespace Environment = abi::ICoreWebView2Environment;
  Vtable made = Calls::Object::Slots(Environment::kSlotCount);
  Put(made, Environment::CreateCoreWebView2Controller, &Calls::CreateCoreWebView2Controller);
  return made;
}

template <typename Calls>
void* const* EnvironmentVtable() {
  static const Vtable slots = EnvironmentSlots<Calls>();
  return slots.data();
}

}  // namespace webview2_double
