#include "actions/scene_operations.h"

#include <algorithm>
#include <iterator>

#include "dialogs/dialogs.h"
#include "host/host_string.h"
#include "scene/scene_api.h"

namespace actions {
namespace {

constexpr int kEditorPathBytes = 260;

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

void CreateScene(const char* rectName, char** slots) { CreateRenderer(rectName, SlotText(slots, 1)); }

void DeleteScene(const char* rectName, char**) {
  int index = FindScene(rectName);
  if (index >= 0) DestroyScene(index);
}

void LoadHtml(const char* rectName, char** slots) {
  LoadHtmlFile(rectName, TextOrEmpty(SlotText(slots, 1)));
}

void LoadScript(const char* rectName, char** slots) {
  LoadScriptFile(rectName, TextOrEmpty(SlotText(slots, 1)));
}

void EditAndLoad(EditorMode mode, FileLoader loader, const char* rectName, char** slots) {
  char path[kEditorPathBytes] = {};
  bool run = false;
  RunCodeEditor(mode, rectName, path, &run);
  path[kEditorPathBytes - 1] = '\0';
  FinishEditorAction(path, run, loader, rectName, slots);
}

void EditHtml(const char* rectName, char** slots) {
  EditAndLoad(EditorMode::Html, LoadHtmlFile, rectName, slots);
}

void EditScript(const char* rectName, char** slots) {
  EditAndLoad(EditorMode::JavaScript, LoadScriptFile, rectName, slots);
}

struct OperationRow {
  int id;
  SceneOperation run;
};

constexpr OperationRow kOperations[] = {
    {1, CreateScene}, {2, DeleteScene}, {81, LoadHtml}, {82, LoadScript}, {83, EditHtml}, {84, EditScript},
};

}  // namespace

void FinishEditorAction(const char* path, bool run, FileLoader loader, const char* rectName,
                        char** slots) {
  if (path[0] == '\0') return;
  if (SlotText(slots, 1)) StoreHostString(&slots[1], path);
  if (run && rectName[0] != '\0') loader(rectName, path);
}

SceneOperation FindSceneOperation(int actionId) {
  auto row = std::find_if(std::begin(kOperations), std::end(kOperations),
                          [actionId](const OperationRow& r) { return r.id == actionId; });
  return row == std::end(kOperations) ? nullptr : row->run;
}

}  // namespace actions
