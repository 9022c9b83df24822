// The code editor's two templates, inserted byte for byte.
#pragma once

#include <string_view>

namespace dialogs {

extern const std::string_view kScriptTemplate;
extern const std::string_view kHtmlTemplate;

}  // namespace dialogs
