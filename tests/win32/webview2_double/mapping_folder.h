// The folder a virtual host name is mapped to, as the runtime resolves it.
#pragma once

#include <string>

namespace webview2_double {

// `folder` when absolute (a drive path or a UNC path), else the program's folder's.
std::wstring AbsoluteFolder(const std::wstring& folder);

}  // namespace webview2_double
