// The base address of an HTML file shown in a scene.
#pragma once

#include <string>
#include <string_view>

namespace scene {

// The document with a <base> element naming the folder of fileUrl (the file's own address), so
// that its relative addresses resolve there and not against the address it is shown from. It
// goes right after a leading doctype, or first. A document with a <base> element of its own, or
// a fileUrl that is no web address, is kept as it is.
std::string WithFolderBase(std::string_view html, const std::string& fileUrl);

}  // namespace scene
