// The eight entry points. Each does what the host contract says and hands the work on; no
// C++ exception leaves one: what the work below throws ends that work, and the export gives
// its usual answer.
#include "host/exports.h"

#include "actions/dispatcher.h"
#include "base/no_throw.h"
#include "dialogs/dialogs.h"
#include "host/plugin_texts.h"
#include "host/registration.h"
#include "hostlink/host_string.h"
#include "platform/platform.h"
#include "scene/scene_api.h"

using base::NoThrow;

extern "C" {

std::int32_t VEYRA_STDCALL _nbInitPlugIn(platform::Window mainWindow, char** title, char** publisher,
                                         char** hint) {
  return NoThrow(std::int32_t{0}, [&] {
    hostlink::Host().mainWindow = mainWindow;
    if (title) hostlink::StoreHostString(title, kPluginTitle);
    if (publisher) hostlink::StoreHostString(publisher, kPluginPublisher);
    if (hint) hostlink::StoreHostString(hint, kPluginHint);
    scene::ResetScenes();
    return std::int32_t{platform::RegisterCommonControls() ? 1 : 0};
  });
}

void VEYRA_STDCALL _nbRegisterPlugIn(hostlink::HostAddActionFn addAction, std::int32_t, std::int32_t,
                                     hostlink::HostSetVariableFn setVariable) {
  NoThrow([&] {
    hostlink::Host().addAction = addAction;
    hostlink::Host().setVariable = setVariable;
    host::RegisterCatalogue();
  });
}

void VEYRA_STDCALL _nbRegisterInterfaceAccess(hostlink::HostInterfaceAccessFn access) {
  hostlink::Host().interfaceAccess = access;
}

void VEYRA_STDCALL _nbRegisterScriptProcessor(std::int32_t) {}

unsigned char VEYRA_STDCALL _nbEditAction(std::int32_t id, char** slots) {
  NoThrow([&] { dialogs::ShowParameterDialog(id, slots); });
  return 1;
}

unsigned char VEYRA_STDCALL _nbExecAction(std::int32_t id, char** slots) {
  NoThrow([&] { actions::RunAction(id, slots); });
  return 1;
}

void VEYRA_STDCALL _nbMessage(std::int32_t code, std::int32_t) {
  if (code == 1 || code == 2) hostlink::Host().shutdown = true;
}

std::int32_t VEYRA_STDCALL _nbAbout() {
  return NoThrow(std::int32_t{0}, [] { return std::int32_t{dialogs::ShowAboutBox()}; });
}

}  // extern "C"
