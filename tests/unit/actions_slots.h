// A parameter array as the host hands it over: seven slots, each a text or null.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

class SlotArray {
 public:
  // Slot 0 first; nullptr, and every slot not given, is a null slot.
  SlotArray(std::initializer_list<const char*> texts) {
    int k = 0;
    for (const char* text : texts) {
      if (text) texts_[k] = text;
      ++k;
    }
    for (k = 0; k < kSlots; ++k) slots_[k] = texts_[k] ? texts_[k]->data() : nullptr;
  }
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  char** get() { return slots_.data(); }
  char*& operator[](int k) { return slots_[k]; }

 private:
  static constexpr int kSlots = 7;
  std::array<std::optional<std::string>, kSlots> texts_;
  std::array<char*, kSlots> slots_{};
};
