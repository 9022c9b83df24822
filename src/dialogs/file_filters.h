// The file dialogs' filters: pairs of NUL-terminated texts (what the list shows, the patterns),
// ended by one more NUL. A field's files come first, then all files.
#pragma once

#include <string_view>

#include "catalogue/catalogue.h"

namespace dialogs {

using namespace std::string_view_literals;

struct FileFilterRow {
  catalogue::FileKind kind;
  std::string_view filter;
};

inline constexpr FileFilterRow kFileFilters[] = {
    {catalogue::FileKind::Gltf, "glTF Models (*.gltf;*.glb)\0*.gltf;*.glb\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Obj, "OBJ Models (*.obj)\0*.obj\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Mtl, "MTL Materials (*.mtl)\0*.mtl\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Stl, "STL Models (*.stl)\0*.stl\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Ply, "PLY Models (*.ply)\0*.ply\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Fbx, "FBX Models (*.fbx)\0*.fbx\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::ThreeDs, "3DS Models (*.3ds)\0*.3ds\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Svg, "SVG Images (*.svg)\0*.svg\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Image,
     "Images (*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.webp)\0*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.webp\0"
     "All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Html, "HTML Files (*.html;*.htm)\0*.html;*.htm\0All Files (*.*)\0*.*\0\0"sv},
    {catalogue::FileKind::Script, "JavaScript Files (*.js)\0*.js\0All Files (*.*)\0*.*\0\0"sv},
};

// The filter of a kind; all files alone for a kind without one.
constexpr std::string_view FileFilterOf(catalogue::FileKind kind) {
  for (const FileFilterRow& row : kFileFilters)
    if (row.kind == kind) return row.filter;
  return "All Files (*.*)\0*.*\0\0"sv;
}

}  // namespace dialogs
