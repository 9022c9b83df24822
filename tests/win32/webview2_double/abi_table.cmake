# Writes the double's slot table from the WebView2 ABI table (docs/webview2-abi.md): for each
# interface row its IID, the index of each method the row names and the full slot count (the
# last named slot + 1 where the row gives none). A later row of the same interface adds the
# slots the earlier ones do not name. Run as: cmake -DABI_DOC=... -DOUT=... -P this.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
file(STRINGS "${ABI_DOC}" rows ENCODING UTF-8 REGEX "^\\| ICoreWebView2")
set(body "")
set(interfaces "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| (ICoreWebView2[A-Za-z0-9_]*)" _ "${row}")
  set(name "${CMAKE_MATCH_1}")
  string(REGEX MATCH "`([0-9a-fA-F]+)-([0-9a-fA-F]+)-([0-9a-fA-F]+)-([0-9a-fA-F][0-9a-fA-F])([0-9a-fA-F][0-9a-fA-F])-([0-9a-fA-F]+)`" _ "${row}")
  if(NOT CMAKE_MATCH_6)
    message(FATAL_ERROR "no IID in the row of ${name}")
  endif()
  set(d1 ${CMAKE_MATCH_1})
  set(d2 ${CMAKE_MATCH_2})
  set(d3 ${CMAKE_MATCH_3})
  set(d4 "0x${CMAKE_MATCH_4}, 0x${CMAKE_MATCH_5}")
  string(REGEX MATCHALL "[0-9a-fA-F][0-9a-fA-F]" tail "${CMAKE_MATCH_6}")
  foreach(byte IN LISTS tail)
    string(APPEND d4 ", 0x${byte}")
  endforeach()
  set(again FALSE)
  if(name IN_LIST interfaces)
    if(NOT iid_of_${name} STREQUAL "${d1}-${d2}-${d3}-${d4}")
      message(FATAL_ERROR "two rows of ${name} name different IIDs")
    endif()
    set(again TRUE)
    string(APPEND body "namespace ${name} {\n")
  else()
    list(APPEND interfaces ${name})
    set(iid_of_${name} "${d1}-${d2}-${d3}-${d4}")
    string(APPEND body "namespace ${name} {\nconstexpr Iid kIid{0x${d1}, 0x${d2}, 0x${d3}, {${d4}}};\n")
  endif()
  string(REGEX MATCHALL "[0-9]+ [A-Za-z_][A-Za-z0-9_]*\\(" slots "${row}")
  set(last -1)
  foreach(slot IN LISTS slots)
    string(REGEX MATCH "^([0-9]+) ([A-Za-z0-9_]+)" _ "${slot}")
    if(CMAKE_MATCH_2 IN_LIST slots_of_${name})
      continue()
    endif()
    list(APPEND slots_of_${name} ${CMAKE_MATCH_2})
    string(APPEND body "constexpr int ${CMAKE_MATCH_2} = ${CMAKE_MATCH_1};\n")
    if(CMAKE_MATCH_1 GREATER last)
      set(last ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(row MATCHES "\\| ([0-9]+) \\|$")
    set(count ${CMAKE_MATCH_1})
  else()
    math(EXPR count "${last} + 1")
  endif()
  if(NOT again)
    string(APPEND body "constexpr int kSlotCount = ${count};\n")
  endif()
  string(APPEND body "}  // namespace ${name}\n\n")
endforeach()
if(body STREQUAL "")
  message(FATAL_ERROR "no interface rows in ${ABI_DOC}")
endif()
file(WRITE "${OUT}.new" "// Generated from docs/webview2-abi.md by abi_table.cmake; do not edit.
#pragma once

#include <cstdint>

namespace abi {

// IUnknown's slots, first in every vtable.
constexpr int QueryInterface = 0;
constexpr int AddRef = 1;
constexpr int Release = 2;

struct Iid {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
};

constexpr Iid kUnknownIid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

${body}}  // namespace abi
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
