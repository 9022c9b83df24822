/*
 * Holds the one context that all callers share, built on first use.
 */
#include "hostlink/host_context.h"

namespace hostlink {

HostContext& Host() {
  static HostContext context;
  return context;
}

void SetHostVariable(const char* name, const char* value) {
  if (Host().setVariable) Host().setVariable(name, value);
}

}  // namespace hostlink
