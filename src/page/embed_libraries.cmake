# Embeds the page's library files into CPP as byte arrays, each as published and packed (gzip,
# made in the folder PACKED), with a table of their paths. LIBRARIES is a list of
# "<path on the public hosts>=<file under MODULES>=<actions joined by +>=<public address>=
# <integrity>=<how the page loads it>".
set(hexBytes "([0-9a-f][0-9a-f])")

# The bytes of a hex text as the entries of a C array, 16 a line.
function(c_array_entries hex out)
  string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "${hexBytes}" "0x\\1," bytes "${hex}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${PACKED})
set(arrays "")
set(rows "")
set(index 0)
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "=" ";" fields "${entry}")
  list(GET fields 0 urlPath)
  list(GET fields 1 file)
  list(GET fields 2 actions)
  list(GET fields 3 url)
  list(GET fields 4 integrity)
  list(GET fields 5 loads)
  string(REPLACE "+" "," actions "${actions}")
  file(READ ${MODULES}/${file} hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "${MODULES}/${file} is empty")
  endif()
  c_array_entries("${hex}" bytes)
  # The gzip header's time (its bytes 4 to 7) is zeroed, so that a build gives the same bytes.
  file(ARCHIVE_CREATE OUTPUT ${PACKED}/${index}.gz PATHS ${MODULES}/${file} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
  file(READ ${PACKED}/${index}.gz packedHex HEX)
  string(SUBSTRING "${packedHex}" 0 8 gzipStart)
  string(SUBSTRING "${packedHex}" 16 -1 gzipRest)
  c_array_entries("${gzipStart}00000000${gzipRest}" packed)
  if(loads STREQUAL "script")
    set(byScript true)
  else()
    set(byScript false)
  endif()
  string(APPEND arrays "// ${file}\nconst unsigned char kFile${index}[] = {\n${bytes}};\n"
    "const unsigned char kPacked${index}[] = {\n${packed}};\n\n")
  string(APPEND rows "      {\"${urlPath}\", Bytes(kFile${index}, sizeof kFile${index}), \"${actions}\", \"${url}\",\n"
    "       \"${integrity}\", ${byScript}, Bytes(kPacked${index}, sizeof kPacked${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${CPP}.new "// Generated from node_modules by src/page/embed_libraries.cmake; do not edit.\n"
  "#include \"page/page_libraries.h\"\n\nnamespace page {\nnamespace {\n\n${arrays}"
  "std::string_view Bytes(const unsigned char* bytes, std::size_t size) {\n"
  "  return {reinterpret_cast<const char*>(bytes), size};\n}\n\n}  // namespace\n\n"
  "const std::vector<LibraryFile>& LibraryFiles() {\n"
  "  static const std::vector<LibraryFile> files = {\n${rows}  };\n  return files;\n}\n\n"
  "}  // namespace page\n")
file(RENAME ${CPP}.new ${CPP})
