// The action catalogue: categories and actions in registration order, their display names,
// help texts and dialog fields, all looked up by ActionId.
#pragma once

#include <cstddef>

namespace catalogue {

enum TypeCode : unsigned char {
  kHeaderCode = 0,
  kText = 1,
  kNumber = 3,
  kResultVariable = 6,
  kRectangle = 8,
};

inline constexpr int kMaxSlots = 7;   // slot 0 (the rectangle) and up to six parameters
inline constexpr int kMaxFields = 6;  // dialog rows after the Rectangle Object row
inline constexpr int kMaxActionId = 157;

struct Entry {
  int id;                              // 0 for a category header
  const char* name;                    // action name, or the header's caption
  const char* hint;                    // "" for a header
  unsigned char typeCodes[kMaxSlots];  // slot 0 first; a header's array holds one 0
  int count;                           // number of type codes; 0 for a header
};

// Every entry in registration order: each category's header, then its actions.
const Entry* Entries();
std::size_t EntryCount();

// The action with this id, or nullptr (headers, unassigned and out-of-range ids).
const Entry* FindAction(int id);

inline constexpr const char* kFallbackDisplayName = "Veyra Action";
inline constexpr const char* kFallbackHelpText = "No help available for this action.";

const char* DisplayNameOf(int id);  // kFallbackDisplayName when unknown
const char* HelpTextOf(int id);     // kFallbackHelpText when unknown

// What a field that names a file loads: the parameter dialog's Browse button offers these files.
enum class FileKind : unsigned char { None, Gltf, Obj, Mtl, Stl, Ply, Fbx, ThreeDs, Svg, Image, Html, Script };

struct FieldSpec {
  const char* label;
  const char* defaultText;
  FileKind file = FileKind::None;
};

// The dialog's first row, slot 0, the same for every id.
inline constexpr FieldSpec kRectangleField{"Rectangle Object", "Rectangle1"};

// Dialog rows after the Rectangle Object row: at most six, field k edits slot k.
struct Fields {
  const FieldSpec* fields;
  int count;
};
Fields FieldsOf(int id);  // count 0 when the id has none

}  // namespace catalogue
