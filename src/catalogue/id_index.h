// Compile-time index from ActionId to the position of its row in a table.
#pragma once

#include <array>
#include <stdexcept>

#include "catalogue/catalogue.h"

namespace catalogue {

inline constexpr int kNoRow = -1;

using IdIndex = std::array<short, kMaxActionId + 1>;

// Rows with id 0 (headers) are not indexed; an id outside 1..kMaxActionId or an id given twice
// stops the build, since the index is built in a constant expression.
template <typename Row, std::size_t N>
constexpr IdIndex BuildIdIndex(const Row (&rows)[N]) {
  IdIndex index{};
  for (auto& position : index) position = kNoRow;
  for (std::size_t i = 0; i < N; ++i) {
    const int id = rows[i].id;
    if (id == 0) continue;
    if (id < 0 || id > kMaxActionId) throw std::out_of_range("ActionId out of range");
    if (index[id] != kNoRow) throw std::logic_error("ActionId listed twice");
    index[id] = static_cast<short>(i);
  }
  return index;
}

// The row of id, or nullptr for every id the table does not list.
template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], const IdIndex& index, int id) {
  if (id < 1 || id > kMaxActionId) return nullptr;
  const int position = index[id];
  return position == kNoRow ? nullptr : &rows[position];
}

}  // namespace catalogue
