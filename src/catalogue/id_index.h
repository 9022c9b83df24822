// Compile-time index from ActionId to the position of its row in a table.
#pragma once

#include <array>
#include <cstddef>

#include "catalogue/catalogue.h"

namespace catalogue {

inline constexpr int kNoRow = -1;

using IdIndex = std::array<short, kMaxActionId + 1>;

// A table and the index of its rows by id. Rows with id 0 (headers, rows of no such kind) and
// ids outside 1..kMaxActionId are not indexed; of two rows with one id the first is. (A record
// with an id out of range or taken does not compile: record.h, categories.h.)
template <typename Row, std::size_t N>
struct IdTable {
  std::array<Row, N> rows;
  IdIndex index;

  // The row of id, or nullptr for every id the table does not index.
  const Row* Find(int id) const {
    if (id < 1 || id > kMaxActionId) return nullptr;
    const int position = index[id];
    return position == kNoRow ? nullptr : &rows[position];
  }
};

template <typename Row, std::size_t N>
constexpr IdTable<Row, N> IndexById(const std::array<Row, N>& rows) {
  IdTable<Row, N> table{rows, {}};
  for (auto& position : table.index) position = kNoRow;
  for (std::size_t i = 0; i < N; ++i) {
    const int id = rows[i].id;
    if (id < 1 || id > kMaxActionId || table.index[id] != kNoRow) continue;
    table.index[id] = static_cast<short>(i);
  }
  return table;
}

}  // namespace catalogue
