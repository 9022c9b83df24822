// The ids the catalogue gives no action, read from its registration list: the gaps in
// 1..kMaxActionId, and besides them 0 (the headers'), the ids just past either end and the
// extremes of the id's type.
#pragma once

#include <climits>
#include <set>
#include <vector>

#include "catalogue/catalogue.h"

// The ids in 1..kMaxActionId that no action has, ascending.
inline std::vector<int> FreeIds() {
  std::set<int> registered;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) registered.insert(catalogue::Entries()[i].id);
  std::vector<int> ids;
  for (int id = 1; id <= catalogue::kMaxActionId; ++id) {
    if (!registered.count(id)) ids.push_back(id);
  }
  return ids;
}

inline std::vector<int> IdsWithoutAction() {
  std::vector<int> ids{0, -1, -catalogue::kMaxActionId, catalogue::kMaxActionId + 1, 1000, INT_MIN, INT_MAX};
  for (int id : FreeIds()) ids.push_back(id);
  return ids;
}
