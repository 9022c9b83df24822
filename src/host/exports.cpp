// The eight entry points. Each does what the host contract says and hands the work on.
#include "host/exports.h"

#include "actions/dispatcher.h"
#include "host/registration.h"
#include "dialogs/dialogs.h"
#include "host/host_string.h"
#include "host/plugin_texts.h"
#include "platform/platform.h"
#include "scene/scene_api.h"

extern "C" {

std::int32_t VEYRA_STDCALL _nbInitPlugIn(platform::Window mainWindow, char** title, char** publisher,
                                         char** hint) {
  Host().mainWindow = mainWindow;
  if (title) StoreHostString(title, kPluginTitle);
  if (publisher) StoreHostString(publisher, kPluginPublisher);
  if (hint) StoreHostString(hint, kPluginHint);
  ResetScenes();
  return platform::RegisterCommonControls() ? 1 : 0;
}

void VEYRA_STDCALL _nbRegisterPlugIn(HostAddActionFn addAction, std::int32_t, std::int32_t,
                                     HostSetVariableFn setVariable) {
  Host().addAction = addAction;
  Host().setVariable = setVariable;
  RegisterCatalogue();
}

void VEYRA_STDCALL _nbRegisterInterfaceAccess(HostInterfaceAccessFn access) {
  Host().interfaceAccess = access;
}

void VEYRA_STDCALL _nbRegisterScriptProcessor(std::int32_t) {}

unsigned char VEYRA_STDCALL _nbEditAction(std::int32_t id, char** slots) {
  ShowParameterDialog(id, slots);
  return 1;
}

unsigned char VEYRA_STDCALL _nbExecAction(std::int32_t id, char** slots) {
  RunAction(id, slots);
  return 1;
}

void VEYRA_STDCALL _nbMessage(std::int32_t code, std::int32_t) {
  if (code == 1 || code == 2) Host().shutdown = true;
}

std::int32_t VEYRA_STDCALL _nbAbout() { return ShowAboutBox(); }

}  // extern "C"
