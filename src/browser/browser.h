// The browser control door: the operations the scene code needs and nothing more.
// Implemented by the WebView2 backend (platform/win32), the Chromium backend
// (platform/posix) and the unit tests' scripted fake. Completions and events are delivered
// only from platform::PumpMessages, on the thread that pumps.
//
// What the scene code relies on besides the declarations (notes for backend writers):
// - RuntimeAvailable is the first call of every scene creation; a backend that needs set-up
//   on the calling thread (COM as a single-threaded apartment) can do it there.
// - A completion may arrive after its scene was removed; the scene code then calls Close and
//   Release on what it brought. Objects may also be released without Close (table reset) or
//   never released at all (after the host's shutdown notice).
// - ExecuteScript reports ok with the value's JSON text, "null" included (undefined, a thrown
//   exception); ok false only when the browser could not run the script.
// - Texts of any length pass both ways; the scene code cuts nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace browser {

// Reference-counted browser objects. A new object arrives with one reference owned by the
// receiver; AddRef/Release balance further references.
struct Environment;
struct Controller;
struct WebView;

void AddRef(Environment* object);
void AddRef(Controller* object);
void AddRef(WebView* object);
void Release(Environment* object);
void Release(Controller* object);
void Release(WebView* object);

// True when a browser runtime is installed (its version text could be read).
bool RuntimeAvailable();

// Starts creating the shared environment. `done` receives success and the environment
// (one reference for the callee to keep, or nullptr).
using EnvironmentDone = std::function<void(bool ok, Environment* environment)>;
void CreateEnvironment(const std::u16string& browserArguments, EnvironmentDone done);

// Why the browser behind a failed environment or controller creation could not start or
// stopped, for the author, told once: empty afterwards, and empty when the backend kept no
// reason.
std::u16string TakeEnvironmentFailure();

// Starts creating one controller over a parent window.
using ControllerDone = std::function<void(bool ok, Controller* controller)>;
void CreateController(Environment* environment, platform::Window parent, ControllerDone done);

WebView* GetWebView(Controller* controller);  // a new reference, or nullptr
void SetBounds(Controller* controller, int width, int height);  // at left 0, top 0
void SetVisible(Controller* controller, bool visible);
// A parked controller is hidden and its page does not draw or run its timers (a page made ahead
// of its scene); unparked, it is shown and runs again.
void SetParked(Controller* controller, bool parked);
void SetParentWindow(Controller* controller, platform::Window parent);
void Close(Controller* controller);

// Virtual host mapping: false when the browser does not offer it. Every mapped host is one of
// the scene's own: its documents are the scene's. A host mapped with MapHostToFolder (the
// page's) is read by its own documents; a host mapped with MapFileHostToFolder (a drive, a
// share) is read by the documents of every host of the scene. No other document reads
// either, by script; what other documents may load into themselves (an image, a script, a
// frame) is the backend's to say.
bool CanMapHosts(WebView* webView);
void MapHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder);
void MapFileHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder);

// Page messages: `text` is the posted string, or nullptr for a message that is not a string.
using MessageHandler = std::function<void(const std::u16string* text)>;
void AddMessageHandler(WebView* webView, MessageHandler handler);

// The end of a page: its renderer process died, its whole browser went away, or its main frame
// committed a document the plug-in did not navigate it to (one no guard could stop), and
// nothing sent to it will run again. Each handler is called once, from the pump, after the page's
// unanswered scripts have failed (at the next pump when the page has already ended). The
// objects stay valid until released; a new page needs a new controller (after kBrowserGone,
// from a new environment).
enum class PageEnd { kRendererGone, kBrowserGone, kLeftOwnDocument };
using PageEndHandler = std::function<void(PageEnd end)>;
void AddPageEndHandler(WebView* webView, PageEndHandler handler);

// Serves `html` (UTF-8) from memory at `url`, an address of a host no folder is mapped to, for
// as long as the browser lives; the host is one of the scene's own from then on, as a mapped
// host is. Navigate to `url` then shows it as the plug-in's own document, of that host's origin.
void ServeText(WebView* webView, const std::u16string& url, const std::string& html);

void Navigate(WebView* webView, const std::u16string& url);
// The document shown as text has an origin of no host of the scene's (on WebView2 "null").
void NavigateToString(WebView* webView, const std::u16string& html);

// Runs a script. `done` (may be empty) receives success and the value as JSON text.
using ScriptDone = std::function<void(bool ok, const std::u16string& json)>;
void ExecuteScript(WebView* webView, const std::u16string& script, ScriptDone done);

}  // namespace browser
