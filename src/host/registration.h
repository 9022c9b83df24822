#pragma once

namespace host {

// Hands the whole catalogue to the host, one HostAddAction call per entry, re-reading the
// stored callback before each call and stopping where it is null.
void RegisterCatalogue();

}  // namespace host
