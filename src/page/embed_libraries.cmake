# Embeds the page's library files into CPP as byte arrays, with a table of their paths.
# LIBRARIES is a list of "<path on the public hosts>=<file under MODULES>=<actions joined by +>".
set(arrays "")
set(rows "")
set(index 0)
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "=" ";" fields "${entry}")
  list(GET fields 0 urlPath)
  list(GET fields 1 file)
  list(GET fields 2 actions)
  string(REPLACE "+" "," actions "${actions}")
  file(READ ${MODULES}/${file} hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "${MODULES}/${file} is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
         "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "// ${file}\nconst unsigned char kFile${index}[] = {\n${bytes}};\n\n")
  string(APPEND rows "      {\"${urlPath}\", Bytes(kFile${index}, sizeof kFile${index}), \"${actions}\"},\n")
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
