// The event args objects both WebView2 test runtimes hand to the plug-in's handlers, each
// with one reference for the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace webview2_double {

// A page message of the document at `source`: its text, or none for a message posted as JSON
// that is not a string.
void* NewWebMessageArgs(std::wstring source, std::optional<std::wstring> text);

// The start of a navigation to `uri`, not cancelled until a handler cancels it.
void* NewNavigationStartingArgs(std::wstring uri);
bool NavigationCancelled(void* args);

// The creation of the iframe `frame` (the args hold a reference of their own).
void* NewFrameCreatedArgs(void* frame);

// A process failure of the COREWEBVIEW2_PROCESS_FAILED_KIND `kind`.
void* NewProcessFailedArgs(std::int32_t kind);

}  // namespace webview2_double
