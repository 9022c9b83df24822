// Environment creation over the ways into the runtime (runtime_entry.h), one start at a time:
// creations that come while one runs wait for its outcome. A way that refuses to start, whose
// completion reports a failure or that does not complete within its deadline gives way to the
// next; when none is left, every waiting creation fails and the reason is kept for the author,
// with each way's code. The next creation tries every way again.
#pragma once

#include <string>

#include "browser/browser.h"
#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// How long a way may take to complete its environment creation.
constexpr unsigned kEnvironmentDeadlineMs = 20000;
// How long a controller creation may take to complete, as on Chromium; then it alone fails.
constexpr unsigned kControllerDeadlineMs = 60000;
// The code of a creation that did not complete in time: HRESULT_FROM_WIN32(ERROR_TIMEOUT).
constexpr Hresult kTimedOut = static_cast<Hresult>(0x800705B4);

void StartEnvironment(const std::u16string& browserArguments, browser::EnvironmentDone done);

// Keeps the reason a controller could not be made, unless one is kept already.
void NoteControllerFailure(Hresult result);

// The reason kept for the author, emptied.
std::u16string TakeStartFailure();

}  // namespace webview2
