// The objects of WebResourceRequested as the runtime hands them to the plug-in: the args with
// their request and its headers, and the responses the environment makes. Each comes with one
// reference for the caller.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <optional>
#include <string>

namespace webview2_double {

// A request for `uri` with the Origin header `origin` (none when not set).
void* NewWebResourceRequestedArgs(std::wstring uri, std::optional<std::wstring> origin);

// What a response says, its content read whole.
struct ResponseSeen {
  int status = 0;
  std::wstring headers;  // "Name: value" lines separated by CR LF
  std::string body;
};
// The response a handler put on the args, or nothing.
std::optional<ResponseSeen> PutResponse(void* args);

// ICoreWebView2Environment::CreateWebResourceResponse: holds a reference to `content` (may be
// null), as the runtime does.
void* NewWebResourceResponse(IStream* content, int status, std::wstring reason, std::wstring headers);

// The value of header `name` (any letter case) in CR LF separated lines; empty when missing.
std::wstring HeaderValue(const std::wstring& headers, const std::wstring& name);

}  // namespace webview2_double
