// The plug-in's command builder as a WebAssembly module for the manual's Try it forms: the page
// writes an action's slots as UTF-8 into the module's memory and reads back the statement that
// actions::BuildCommand makes of them, the same bytes as the plug-in sends.
//   veyra_alloc(bytes) / veyra_free(block)   blocks for the slot texts
//   veyra_build(id, slots)                   slots: seven block addresses, 0 for a null slot;
//                                            the statement, or 0 when the action has none
//   veyra_result_variable()                  the last statement's result variable, or 0
#include <cstdlib>
#include <string>

#include "actions/command.h"
#include "catalogue/catalogue.h"

#define VEYRA_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

std::string lastText;
std::string lastResultVariable;
bool hasResultVariable = false;

}  // namespace

VEYRA_EXPORT("veyra_alloc") void* VeyraAlloc(std::size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }

VEYRA_EXPORT("veyra_free") void VeyraFree(void* block) { std::free(block); }

VEYRA_EXPORT("veyra_build") const char* VeyraBuild(int actionId, char* const* slots) {
  const std::optional<actions::Command> command = actions::BuildCommand(actionId, slots);
  hasResultVariable = command && command->resultVariable;
  lastResultVariable = hasResultVariable ? *command->resultVariable : std::string();
  if (!command) return nullptr;
  lastText = command->text;
  return lastText.c_str();
}

VEYRA_EXPORT("veyra_result_variable") const char* VeyraResultVariable() {
  return hasResultVariable ? lastResultVariable.c_str() : nullptr;
}

// The module has no exception runtime: a throw (the checked UTF-8 functions hold some that valid
// text never reaches) stops the module with a trap, which the page reports.
extern "C" void* __cxa_allocate_exception(std::size_t) { __builtin_trap(); }
extern "C" void __cxa_throw(void*, void*, void (*)(void*)) { __builtin_trap(); }

static_assert(catalogue::kMaxSlots == 7, "the page passes seven slots");
