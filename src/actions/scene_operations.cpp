/*
 * Carries out the actions that work on a scene directly and maps action ids to them.
 * FindSceneOperation looks the id up in a table derived from the catalogue and returns a function
 * from kOperations, which the caller then runs with the scene's name and the slots. The two editor
 * actions share EditAndLoad, which runs the editor and hands its result to FinishEditorAction.
 */
#include "actions/scene_operations.h"

#include <iterator>

#include "catalogue/categories.h"
#include "dialogs/dialogs.h"
#include "hostlink/host_string.h"
#include "scene/scene_api.h"

namespace actions {
namespace {

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

void CreateScene(const char* rectName, char** slots) {
  scene::CreateRenderer(rectName, hostlink::SlotText(slots, 1));
}

void DeleteScene(const char* rectName, char**) {
  int index = scene::FindScene(rectName);
  // A negative index means no scene has this name, and the action then does nothing.
  if (index >= 0) scene::DestroyScene(index);
}

void LoadHtml(const char* rectName, char** slots) {
  scene::LoadHtmlFile(rectName, TextOrEmpty(hostlink::SlotText(slots, 1)));
}

void LoadScript(const char* rectName, char** slots) {
  scene::LoadScriptFile(rectName, TextOrEmpty(hostlink::SlotText(slots, 1)));
}

void EditAndLoad(dialogs::EditorMode mode, FileLoader loader, const char* rectName, char** slots) {
  const dialogs::EditorResult result = dialogs::RunCodeEditor(mode, rectName);
  // The path pointer belongs to result, which lives until this call has returned.
  FinishEditorAction(result.path.c_str(), result.run, loader, rectName, slots);
}

void EditHtml(const char* rectName, char** slots) {
  EditAndLoad(dialogs::EditorMode::Html, scene::LoadHtmlFile, rectName, slots);
}

void EditScript(const char* rectName, char** slots) {
  EditAndLoad(dialogs::EditorMode::JavaScript, scene::LoadScriptFile, rectName, slots);
}

// The function of each catalogue::Operation, in the order of its enumerators.
constexpr SceneOperation kOperations[] = {CreateScene, DeleteScene, LoadHtml, LoadScript, EditHtml, EditScript};
// This compares only the count, so the order of kOperations must be kept by hand. It relies on
// EditScript being the last enumerator; one added after it must be named here instead.
static_assert(std::size(kOperations) == static_cast<std::size_t>(catalogue::Operation::EditScript) + 1,
              "one function per operation");

struct OperationRow {
  int id;  // 0 for an action that runs a command
  catalogue::Operation operation;
};

constexpr auto kOperationRows = catalogue::DeriveTable<OperationRow>([](const catalogue::ActionRecord& record) {
  // Records of other kinds also carry an operation value; their id of 0 keeps it from being used.
  const bool operates = record.effect.kind == catalogue::Effect::SceneWork;
  return OperationRow{operates ? record.id : 0, record.effect.operation};
});

}  // namespace

void FinishEditorAction(const char* path, bool run, FileLoader loader, const char* rectName,
                        char** slots) {
  if (path[0] == '\0') return;
  // The path is stored even when the editor ended without Run; a null slot 1 is left null.
  if (hostlink::SlotText(slots, 1)) hostlink::StoreHostString(&slots[1], path);
  if (run && rectName[0] != '\0') loader(rectName, path);
}

SceneOperation FindSceneOperation(int actionId) {
  const OperationRow* row = kOperationRows.Find(actionId);
  return row ? kOperations[static_cast<std::size_t>(row->operation)] : nullptr;
}

}  // namespace actions
