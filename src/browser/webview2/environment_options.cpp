/*
 * Builds the COM object that carries the browser's launch options: a payload of three texts and a
 * flag behind a table of getters and putters. One template pair serves the three texts, the field
 * being picked at compile time by a member pointer. Texts come in by copy and leave by copy, so
 * neither side holds the other's memory.
 */
#include "browser/webview2/environment_options.h"

#include <objbase.h>

#include <algorithm>

#include "browser/webview2/com_object.h"

namespace webview2 {
namespace {

struct OptionValues {
  std::u16string additionalBrowserArguments;
  std::u16string language;
  std::u16string targetCompatibleBrowserVersion = kTargetCompatibleBrowserVersion;
  Bool32 allowSingleSignOn = 0;
};
using Options = ComObject<EnvironmentOptions, OptionValues>;

// The getters hand out a task-memory copy that the caller frees with CoTaskMemFree.
template <std::u16string OptionValues::*field>
Hresult VEYRA_STDCALL GetText(EnvironmentOptions* self, OutText value) {
  if (!value) return kNullPointer;
  const std::u16string& text = Options::Of(self)->payload.*field;
  // One character more than the text, for the terminator: a text of 5 takes 12 bytes.
  auto* copy = static_cast<char16_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
  *value = copy;
  // The caller's pointer is already null here, so freeing it after the failure does no harm.
  if (!copy) return kOutOfMemory;
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = u'\0';
  return kOk;
}

template <std::u16string OptionValues::*field>
Hresult VEYRA_STDCALL PutText(EnvironmentOptions* self, InText value) {
  // Null is stored as an empty text, as a string cannot be assigned from a null pointer.
  Options::Of(self)->payload.*field = value ? value : u"";
  return kOk;
}

Hresult VEYRA_STDCALL GetSingleSignOn(EnvironmentOptions* self, Bool32* allow) {
  if (!allow) return kNullPointer;
  *allow = Options::Of(self)->payload.allowSingleSignOn;
  return kOk;
}

Hresult VEYRA_STDCALL PutSingleSignOn(EnvironmentOptions* self, Bool32 allow) {
  Options::Of(self)->payload.allowSingleSignOn = allow;
  return kOk;
}

// Filled by position. The text getters share one signature, as do the putters, so two swapped
// lines would still compile and answer with the wrong field.
constexpr EnvironmentOptionsSlots kOptionsSlots{
    Options::kUnknownSlots,
    &GetText<&OptionValues::additionalBrowserArguments>,
    &PutText<&OptionValues::additionalBrowserArguments>,
    &GetText<&OptionValues::language>,
    &PutText<&OptionValues::language>,
    &GetText<&OptionValues::targetCompatibleBrowserVersion>,
    &PutText<&OptionValues::targetCompatibleBrowserVersion>,
    &GetSingleSignOn,
    &PutSingleSignOn,
};

}  // namespace

EnvironmentOptions* NewEnvironmentOptions(const std::u16string& browserArguments) {
  OptionValues values;
  values.additionalBrowserArguments = browserArguments;
  return new Options(&kOptionsSlots, std::move(values));
}

}  // namespace webview2
