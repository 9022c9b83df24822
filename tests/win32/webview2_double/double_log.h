// What the test double of WebView2Loader.dll is told by the test (environment variables) and
// what it writes back: one line per call into the log file the test reads.
#pragma once

#include <string>
#include <vector>

namespace webview2_double {

// WEBVIEW2_DOUBLE_LOG: the log file, appended to. Without it nothing is written.
void Log(const std::string& line);
std::string LastLogged();  // the last line given to Log, "none" before any

// UTF-16 text as a quoted UTF-8 log field; line breaks and quotes escaped.
std::string Quoted(const wchar_t* text);
std::string HresultName(long result);

// WEBVIEW2_DOUBLE_FAIL, and the file double-fail.txt beside the double's own DLL: names of the
// steps that fail, separated by commas. version: no runtime is found; start-refused: the
// environment entry returns ERROR_FILE_NOT_FOUND; start-silent: it returns S_OK and never
// completes; environment: the completion reports E_FAIL; controller: the controller completion
// reports E_FAIL; controller-refused: the controller request returns E_FAIL; mapping, script;
// default-user-data: the default user data folder beside the program cannot be written.
bool Fails(const char* step);

// WEBVIEW2_DOUBLE_RESULT: the JSON text every script answers; "null" when not set.
std::wstring ScriptResult();

// WEBVIEW2_DOUBLE_PROCESS_FAILED: "KIND" or "KIND:TEXT", the process failure kind (a
// COREWEBVIEW2_PROCESS_FAILED_KIND number) raised once, at the first script that starts with
// TEXT (any script without it); the kind is -1 when not set.
int ProcessFailedKind();
std::wstring ProcessFailedScript();

// WEBVIEW2_DOUBLE_MESSAGES: the page messages posted after each navigation, separated by "|";
// "<not-a-string>" stands for a message that is not a string. "ready" when not set.
constexpr wchar_t kNotAString[] = L"<not-a-string>";
std::vector<std::wstring> PageMessages();

// WEBVIEW2_DOUBLE_PAGE_NAVIGATES: "ADDRESS|MESSAGE|...", a navigation of its main frame that
// each browser's first shown page makes itself (a link, a script, a framed page moving the top
// frame), and the messages the document there posts; empty when not set.
std::vector<std::wstring> PageNavigation();

// WEBVIEW2_DOUBLE_PAGE_FRAME: "ADDRESS|ADDRESS|...", the navigations, in turn, of an iframe
// that each browser's first shown page makes (its own page, or a web page it frames moving
// itself); empty when not set.
std::vector<std::wstring> PageFrameNavigations();

// WEBVIEW2_DOUBLE_PAGE_REQUESTS: "DOCUMENT KIND ADDRESS|...", the requests each browser's first
// shown page makes once its iframe has navigated: DOCUMENT is "page" (the main frame's
// document), "frame" (the iframe's, where WEBVIEW2_DOUBLE_PAGE_FRAME took it) or "sandboxed"
// (a sandboxed iframe of the page, whose origin is opaque); KIND is "fetch" (a read by script,
// CORS-checked) or "img" (a DOM load); empty when not set.
std::vector<std::wstring> PageRequests();

}  // namespace webview2_double
