# The statement the Clear action sends, kept as page script (its lines are joined into one):
# HEADER, a constant for the command table; SCRIPT, the statement alone for the page tests;
# PAGE_FUNCTION, the body of the page's clearSceneState(), which clearScene() runs. SCRIPT and
# PAGE_FUNCTION may be left out.
function(veyra_clear_statement)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "HEADER;SCRIPT;PAGE_FUNCTION" "")
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/clear_statement.js)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} statement)
  if(arg_PAGE_FUNCTION)
    file(CONFIGURE OUTPUT ${arg_PAGE_FUNCTION} @ONLY CONTENT "
// The Clear action's statement (src/page/clear_statement.js): what every clearing resets.
function clearSceneState() {
@statement@}
")
  endif()
  string(REPLACE "\n" "" statement "${statement}")
  if(arg_SCRIPT)
    file(CONFIGURE OUTPUT ${arg_SCRIPT} CONTENT "@statement@" @ONLY)
  endif()
  file(CONFIGURE OUTPUT ${arg_HEADER} @ONLY CONTENT
"// Generated from src/page/clear_statement.js; do not edit.
#pragma once

namespace page {

inline constexpr char kClearStatement[] = R\"veyra(@statement@)veyra\";

}  // namespace page
")
endfunction()
