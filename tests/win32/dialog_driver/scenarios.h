// The driver's scenarios, each opening dialogs through the plug-in's exports.
#pragma once

void ParameterGeometryScenario();
void ParameterEveryActionScenario();
void ParameterFontScenario();
void ParameterWriteBackScenario();
void ParameterChooserScenario();
void ParameterBrowseScenario();
void AboutScenario();
void EditorScenario(const char* savePath);
void EditorFilesScenario(const char* savePath);
void EditorKeysScenario(const char* savePath);
