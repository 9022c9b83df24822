// What the library does when it is loaded into a process and unloaded from it.
#pragma once

namespace host {

void OnProcessAttach(void* module);
void OnProcessDetach();

}  // namespace host
