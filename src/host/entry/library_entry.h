// What the library does when it is loaded into a process and unloaded from it.
#pragma once

namespace host {

void OnProcessAttach(void* module);
// `processEnding`: the whole process ends (not an unload on its own); the browser's objects are
// then left alone, since no release may run inside the system's detach at process exit.
void OnProcessDetach(bool processEnding);

}  // namespace host
