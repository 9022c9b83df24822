/*
 * Sets up COM behind a static flag, which is set once COM is ready in either threading model.
 */
#include "browser/webview2/com_apartment.h"

#include <objbase.h>

namespace webview2 {

void EnsureComApartment() {
  static bool initialized = false;
  if (initialized) return;
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  initialized = SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
}

}  // namespace webview2
