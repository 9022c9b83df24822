# Joins the page sources in order, writes the text to HTML (when given) and embeds it into CPP
# as raw string literals (split so that no literal grows too large for the compiler), returned
# by page::FUNCTION (declared in page/page_text.h).
set(page "")
foreach(source IN LISTS SOURCES)
  file(READ ${source} content)
  string(APPEND page "${content}")
endforeach()
if(HTML)
  file(WRITE ${HTML} "${page}")
endif()

string(FIND "${page}" ")veyra\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "page text contains the literal delimiter")
endif()

string(LENGTH "${page}" total)
set(chunks "")
set(offset 0)
while(offset LESS total)
  string(SUBSTRING "${page}" ${offset} 16000 piece)
  string(APPEND chunks "R\"veyra(${piece})veyra\"\n")
  math(EXPR offset "${offset} + 16000")
endwhile()

file(WRITE ${CPP} "// Generated from src/page; do not edit.\n#include \"page/page_text.h\"\n\n"
  "namespace {\nconst char kPage[] =\n${chunks};\n}  // namespace\n\n"
  "std::string_view page::${FUNCTION}() { return {kPage, sizeof(kPage) - 1}; }\n")
