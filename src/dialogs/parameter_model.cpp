#include "dialogs/parameter_model.h"

#include <algorithm>
#include <cstring>

#include <utf8.h>

#include "catalogue/catalogue.h"
#include "hostlink/host_context.h"
#include "hostlink/host_string.h"
#include "platform/platform.h"
#include "veyra_version.h"

namespace dialogs {
namespace {

constexpr std::size_t kCheckedPrefix = 100;
constexpr std::size_t kChooserBlockBytes = 256;
constexpr std::size_t kChooserAnswerBuffer = 260;
constexpr std::size_t kBoldLabelMaxLength = 39;

bool IsControlCharacter(char32_t c) { return c < 32 || (c >= 0x7F && c <= 0x9F); }

// Looks at characters, not bytes, and reads them unchecked, so the text must already be known to
// be valid UTF-8; HasShowableValue tests that first.
bool IsPrintablePrefix(std::string_view text) {
  auto at = text.begin();
  for (std::size_t i = 0; i < kCheckedPrefix && at != text.end(); ++i)
    if (IsControlCharacter(utf8::unchecked::next(at))) return false;
  return true;
}

bool HasShowableValue(const char* stored) {
  if (stored == nullptr || stored[0] == '\0') return false;
  const std::string_view text(stored);
  return utf8::is_valid(text.begin(), text.end()) && IsPrintablePrefix(text);
}

// The version is the build's, as in the About box.
std::string FooterText() { return std::string(VEYRA_ABOUT_TITLE "\n") + kPublisherLine; }

// One exchange with the host's chooser; the block is freed whatever the host did with it.
std::optional<std::string> AskHost(int code, std::string_view offered) {
  const hostlink::HostInterfaceAccessFn access = hostlink::Host().interfaceAccess;
  if (access == nullptr) return std::nullopt;
  char* block = static_cast<char*>(platform::GlobalAllocZeroed(kChooserBlockBytes));
  if (block == nullptr) return std::nullopt;
  // Copying one byte less than the block size leaves the last zeroed byte as the terminator.
  std::memcpy(block, offered.data(), std::min(offered.size(), kChooserBlockBytes - 1));
  // The host receives the address of the pointer and can change it, so the lines below read and
  // free what the pointer holds after the call, and test it for null again.
  const bool answered = access(code, &block) != 0;
  std::optional<std::string> answer;
  if (answered && block != nullptr && block[0] != '\0') answer = std::string(block);
  if (block != nullptr) platform::GlobalFreeBlock(block);
  return answer;
}

// At most 255 bytes, without a character cut in two.
std::string_view ChooserText(std::string_view boxText) {
  std::size_t length = std::min(boxText.size(), kChooserBlockBytes - 1);
  // The byte at length is the first one left out. While it is a continuation byte the cut lies
  // inside a character, so it moves back: for a two-byte character at 254 and 255, length goes
  // from 255 to 254.
  if (length < boxText.size())
    while (length > 0 && (static_cast<unsigned char>(boxText[length]) & 0xC0) == 0x80) --length;
  return boxText.substr(0, length);
}

}  // namespace

std::string ShownValue(const char* stored, const char* defaultText) {
  if (HasShowableValue(stored)) return stored;
  return defaultText != nullptr ? defaultText : "";
}

bool UsesBoldFont(std::string_view staticText) {
  // Counts characters rather than bytes, so a label of 39 two-byte characters still qualifies.
  const auto characters =
      static_cast<std::size_t>(utf8::unchecked::distance(staticText.begin(), staticText.end()));
  return characters > 0 && characters <= kBoldLabelMaxLength &&
         staticText.find("Plugin") == std::string_view::npos;
}

std::string ParameterDialogCaption(int actionId) {
  return std::string("Veyra - ") + catalogue::DisplayNameOf(actionId);
}

ParameterRows BuildParameterRows(int actionId, char* const* slots, bool withIcon,
                                 int helpBoxHeight, LayoutScale s) {
  ParameterRows rows;
  auto& c = rows.controls;
  auto shown = [&](int slot, const char* defaultText) {
    rows.storedValueHidden[slot] = slots[slot] != nullptr && slots[slot][0] != '\0' &&
                                   !HasShowableValue(slots[slot]);
    rows.shownText[slot] = ShownValue(slots[slot], defaultText);
    return rows.shownText[slot];
  };
  auto add = [&](ControlKind kind, int id, std::string text, int x, int y, int width, int height) {
    c.push_back({kind, id, std::move(text), s(x), s(y), s(width), s(height)});
  };

  const catalogue::FieldSpec& rectangle = catalogue::kRectangleField;
  add(ControlKind::Label, kNoId, rectangle.label, 15, 15, 200, 16);
  add(ControlKind::TextBox, kRectangleBoxId, shown(0, rectangle.defaultText), 15, 35, 322, 24);
  add(ControlKind::Button, kObjectButtonId, "[]", 340, 35, 28, 26);
  add(ControlKind::Button, kVariableButtonId, "...", 371, 35, 28, 26);

  const catalogue::Fields fields = catalogue::FieldsOf(actionId);
  rows.fieldCount = std::min(fields.count, kSlotCount - 1);
  for (int k = 1; k <= rows.fieldCount; ++k) {
    const catalogue::FieldSpec& field = fields.fields[k - 1];
    const bool namesFile = field.file != catalogue::FileKind::None;
    const int y = 73 + 58 * (k - 1);
    add(ControlKind::Label, kNoId, field.label, 15, y, 300, 16);
    add(ControlKind::TextBox, kRectangleBoxId + k, shown(k, field.defaultText), 15, y + 20,
        namesFile ? 257 : 322, 24);
    if (namesFile) {
      add(ControlKind::Button, kBrowseButtonId + k, kBrowseText, 275, y + 20, 62, 26);
      rows.fileKinds[k] = field.file;
    }
    add(ControlKind::Button, kVariableButtonId + k, "...", 340, y + 20, 28, 26);
  }

  const int top = s(HelpBoxTop(rows.fieldCount));
  c.push_back({ControlKind::HelpBox, kHelpBoxId, "", s(15), top, s(390), helpBoxHeight});
  const int h = top + helpBoxHeight - s(kHelpBoxHeight);  // the footer row moves with the box
  auto addBelow = [&](ControlKind kind, int id, std::string text, int x, int dy, int width,
                      int height) {
    c.push_back({kind, id, std::move(text), s(x), h + s(dy), s(width), s(height)});
  };
  if (withIcon) addBelow(ControlKind::Icon, kNoId, "", 15, 78, 32, 32);
  // The footer ends 5 pixels before OK instead of under it.
  addBelow(ControlKind::Footer, kNoId, FooterText(), 55, 80, 185, 32);
  addBelow(ControlKind::DefaultButton, kOkId, "OK", 245, 80, 75, 26);
  addBelow(ControlKind::Button, kCancelId, "Cancel", 330, 80, 75, 26);
  return rows;
}

std::string VariableChooserOffer(std::string_view boxText) {
  // The cut comes before the brackets are removed, so a text cut at 255 bytes has usually lost its
  // closing bracket already.
  std::string_view text = ChooserText(boxText);
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  if (!text.empty() && text.back() == ']') text.remove_suffix(1);
  return std::string(text);
}

std::optional<std::string> VariableChooserResult(std::string_view answer) {
  // The 3 covers two brackets and the terminating NUL, so the longest accepted answer has 257
  // bytes.
  if (answer.empty() || answer.size() + 3 > kChooserAnswerBuffer) return std::nullopt;
  return "[" + std::string(answer) + "]";
}

std::optional<std::string> RunVariableChooser(std::string_view boxText) {
  const auto answer = AskHost(kVariableChooserCode, VariableChooserOffer(boxText));
  if (!answer) return std::nullopt;
  return VariableChooserResult(*answer);
}

std::optional<std::string> RunObjectChooser(std::string_view boxText) {
  return AskHost(kObjectChooserCode, ChooserText(boxText));
}

void StoreParameterTexts(char** slots, const std::array<std::string, kSlotCount>& boxTexts,
                         const ParameterRows& rows) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Without this test, pressing OK on an untouched box would overwrite a value the user was
    // never shown. Any other text in the box replaces it.
    if (rows.storedValueHidden[slot] && boxTexts[slot] == rows.shownText[slot]) continue;
    hostlink::StoreHostString(&slots[slot], boxTexts[slot]);
  }
}

}  // namespace dialogs
