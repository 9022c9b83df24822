// UTF-16 <-> UTF-8 for the wire, and the Unix form of a Windows path under Wine.
#pragma once

#include <string>

namespace relay_client {

std::string Utf8(const std::wstring& text);  // an unpaired surrogate becomes U+FFFD
std::wstring Wide(const std::string& utf8);

// The Unix path Wine gives a Windows path (C:\ is the prefix's drive_c, Z:\ is /), or empty.
std::string UnixPath(const std::wstring& windowsPath);

}  // namespace relay_client
