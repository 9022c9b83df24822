/*
 * Walks the catalogue in table order and announces its entries through the callback kept in the
 * host context, with entry.count filling both count arguments.
 */
#include "host/registration.h"

#include "catalogue/catalogue.h"
#include "hostlink/host_context.h"

namespace host {

void RegisterCatalogue() {
  const catalogue::Entry* entries = catalogue::Entries();
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    hostlink::HostAddActionFn addAction = hostlink::Host().addAction;
    if (!addAction) return;
    const catalogue::Entry& entry = entries[i];
    addAction(entry.id, entry.name, entry.hint, entry.typeCodes, entry.count, entry.count);
  }
}

}  // namespace host
