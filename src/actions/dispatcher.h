// Runs one host action: a scene operation, or its command executed in the scene of slot 0.
#pragma once

namespace actions {

// slots holds at least seven entries; a null entry has no value. Unassigned ids do nothing.
void RunAction(int actionId, char** slots);

}  // namespace actions
