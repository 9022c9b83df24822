// The categories in registration order, each with its actions' records, and the means to derive
// a table from the records at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "catalogue/id_index.h"
#include "catalogue/record.h"
#include "catalogue/records/scene.h"
#include "catalogue/records/objects.h"
#include "catalogue/records/transform.h"
#include "catalogue/records/textures.h"
#include "catalogue/records/camera.h"
#include "catalogue/records/animation.h"
#include "catalogue/records/models.h"
#include "catalogue/records/info.h"
#include "catalogue/records/advanced.h"
#include "catalogue/records/editor.h"
#include "catalogue/records/physics.h"
#include "catalogue/records/game.h"
#include "catalogue/records/particles.h"
#include "catalogue/records/sprites.h"
#include "catalogue/records/lines.h"
#include "catalogue/records/text.h"
#include "catalogue/records/parenting.h"
#include "catalogue/records/raycast.h"
#include "catalogue/records/smooth_movement.h"

namespace catalogue {

inline constexpr Category kCategories[] = {
    records::kSceneCategory,     records::kObjectsCategory,   records::kTransformCategory,
    records::kTexturesCategory,  records::kCameraCategory,    records::kAnimationCategory,
    records::kModelsCategory,    records::kInfoCategory,      records::kAdvancedCategory,
    records::kEditorCategory,    records::kPhysicsCategory,   records::kGameCategory,
    records::kParticlesCategory, records::kSpritesCategory,   records::kLinesCategory,
    records::kTextCategory,      records::kParentingCategory, records::kRaycastCategory,
    records::kSmoothMovementCategory,
};

inline constexpr std::size_t kCategoryCount = std::size(kCategories);

inline constexpr std::size_t kRecordCount = [] {
  std::size_t count = 0;
  for (const Category& category : kCategories) count += category.count;
  return count;
}();

// The name of the first action whose id an earlier action has, or "".
constexpr const char* ActionTakingATakenId() {
  const ActionRecord* seen[kRecordCount] = {};
  std::size_t count = 0;
  for (const Category& category : kCategories) {
    for (std::size_t i = 0; i < category.count; ++i) {
      for (std::size_t k = 0; k < count; ++k)
        if (seen[k]->id == category.actions[i].id) return category.actions[i].name;
      seen[count++] = &category.actions[i];
    }
  }
  return "";
}

constexpr std::size_t TextLength(const char* text) {
  std::size_t length = 0;
  while (text[length]) ++length;
  return length;
}

// A duplicate id does not compile: the compiler shows this template with the action's name
// spelled out, letter by letter, as its arguments.
template <char... ActionName>
struct TakesAnIdAnotherActionHas {
  static_assert(sizeof...(ActionName) == 0, "an action takes an id another action has; its name is spelled above");
};

template <std::size_t... Letter>
constexpr bool NoIdTakenTwice(std::index_sequence<Letter...>) {
  return sizeof(TakesAnIdAnotherActionHas<ActionTakingATakenId()[Letter]...>) > 0;
}

static_assert(NoIdTakenTwice(std::make_index_sequence<TextLength(ActionTakingATakenId())>()));

// Every record in registration order.
template <typename Visit>
constexpr void ForEachRecord(Visit&& visit) {
  for (const Category& category : kCategories) {
    for (std::size_t i = 0; i < category.count; ++i) visit(category.actions[i]);
  }
}

// One row per record, in registration order, indexed by the rows' ids.
template <typename Row, typename Project>
constexpr IdTable<Row, kRecordCount> DeriveTable(Project project) {
  std::array<Row, kRecordCount> rows{};
  std::size_t i = 0;
  ForEachRecord([&](const ActionRecord& record) { rows[i++] = project(record); });
  return IndexById(rows);
}

}  // namespace catalogue
