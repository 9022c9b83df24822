// The plug-in's own server of a browser's file hosts (drives, shares): no folder mapping lets
// every page read them; each request to a file host raises WebResourceRequested (a filter per
// host) and is answered as file_requests.h judges it: the file's bytes (file_stream.h), a 403
// when refused, a 404 for a file that is not there or no regular file (a folder, a device).
// It also answers the texts the plug-in serves from memory, each at its one address (a filter
// per address). Requests to any other address are left as they were.
#pragma once

#include <memory>
#include <string>

#include "browser/webview2/own_documents.h"
#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// Starts serving a new browser; `environment` makes the responses, `scene` (filled as the
// plug-in maps hosts) are the origins that may read.
void ServeFileHosts(WebView* webView, Environment* environment, std::shared_ptr<const SceneOrigins> scene);

// Drops the record of a browser that is closing, the texts it served included (its handler
// keeps what it holds until the browser releases it).
void ForgetFileHosts(WebView* webView);

// Serves `host` from `folder` to a browser ServeFileHosts started.
void AddFileHost(WebView* webView, const std::u16string& host, const std::u16string& folder);

// Serves `html` (UTF-8) at `url` (in place of an earlier text there) to a browser ServeFileHosts
// started.
void AddServedText(WebView* webView, const std::u16string& url, const std::string& html);

}  // namespace webview2
