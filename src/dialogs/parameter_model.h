// What the parameter dialog shows and stores, without a window: rows and their pixel
// geometry, shown values, the bold-label rule, the chooser exchanges and the OK write-back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "dialogs/layout_scale.h"

namespace dialogs {

constexpr int kSlotCount = 7;        // slots 0 to 6: the rectangle and up to six fields
constexpr int kRectangleBoxId = 101; // field k: 101 + k
constexpr int kVariableButtonId = 110;  // field k: 110 + k
constexpr int kObjectButtonId = 120;
constexpr int kHelpBoxId = 130;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr int kNoId = -1;            // labels, footer, icon

constexpr int kBrowseButtonId = 140;    // field k: 140 + k, on fields that name a file
constexpr const char* kPublisherLine = "Published by the Veyra project";
constexpr const char* kBrowseText = "Browse\xE2\x80\xA6";  // "Browse" and an ellipsis

// The geometry below is in pixels at 96 pixels per inch; the functions taking a LayoutScale
// give it at the screen's.
constexpr int kParameterWindowWidth = 420;
constexpr int ParameterWindowWidth(LayoutScale s) { return s(kParameterWindowWidth); }
// Top of the help box for n fields below the Rectangle Object row.
constexpr int HelpBoxTop(int fieldCount) { return 78 + 58 * fieldCount; }
// The help box is 65 pixels high, or as high as its help text needs: the text starts 32
// pixels below its top and keeps 5 pixels above its bottom. The text height is the screen's.
constexpr int kHelpBoxHeight = 65;
constexpr int kHelpTextTop = 32;
constexpr int kHelpTextBottomMargin = 5;
constexpr int HelpBoxHeightFor(int helpTextHeight, LayoutScale s = {}) {
  return helpTextHeight + s(kHelpTextTop) + s(kHelpTextBottomMargin) > s(kHelpBoxHeight)
             ? helpTextHeight + s(kHelpTextTop) + s(kHelpTextBottomMargin)
             : s(kHelpBoxHeight);
}
// The width the help text wraps in: the box less 45 pixels on the left and 10 on the right.
constexpr int kHelpTextWidth = 390 - 45 - 10;
// Outer window height, from the caption height and the dialog frame thickness; a taller
// help box (its height at the screen's scale) makes the window taller by the same amount.
constexpr int ParameterWindowHeight(int fieldCount, int captionHeight, int dialogFrame,
                                    int helpBoxHeight = kHelpBoxHeight, LayoutScale s = {}) {
  return s(HelpBoxTop(fieldCount)) + s(125) + (helpBoxHeight - s(kHelpBoxHeight)) +
         captionHeight + 2 * dialogFrame;
}

enum class ControlKind { Label, TextBox, Button, DefaultButton, HelpBox, Icon, Footer };

struct DialogControl {
  ControlKind kind;
  int id;
  std::string text;
  int x, y, width, height;
};

struct ParameterRows {
  std::vector<DialogControl> controls;  // in creation (and tab) order
  int fieldCount = 0;
  // Per slot: the text the box starts with, and whether a stored value could not be shown
  // (the box then starts with the default).
  std::array<std::string, kSlotCount> shownText;
  std::array<bool, kSlotCount> storedValueHidden{};
  // Per slot: the files its Browse button offers; None for a slot without one.
  std::array<catalogue::FileKind, kSlotCount> fileKinds{};
};

// The controls of the dialog for this action over these slots (at least seven; any may be
// null), at the screen's scale; the icon, footer, OK and Cancel sit below a help box of the
// given height (the screen's). A field that names a file has a narrower box and Browse beside.
ParameterRows BuildParameterRows(int actionId, char* const* slots, bool withIcon,
                                 int helpBoxHeight = kHelpBoxHeight, LayoutScale scale = {});

// The stored text (UTF-8) when it is non-empty, valid UTF-8 and its first 100 characters
// are printable (no control characters); otherwise the default.
std::string ShownValue(const char* stored, const char* defaultText);

// Whether a static control whose text reads back as this (UTF-8, through a 64-character
// buffer) gets the bold font: 1 to 39 characters and no "Plugin".
bool UsesBoldFont(std::string_view staticText);

// "Veyra - <display name>".
std::string ParameterDialogCaption(int actionId);

// Offered to the variable chooser: one leading "[" and one trailing "]" removed.
std::string VariableChooserOffer(std::string_view boxText);
// The box text after a variable chooser answer: "[answer]"; nothing for an empty or
// over-long answer (the bracketed form must fit 260 bytes).
std::optional<std::string> VariableChooserResult(std::string_view answer);

// The host's chooser: code 14 for variables, 8 for objects. Sends at most 255 bytes of the
// box text (UTF-8, cut between characters) in a 256-byte global block and returns the new
// box text, if any.
constexpr int kObjectChooserCode = 8;
constexpr int kVariableChooserCode = 14;
std::optional<std::string> RunVariableChooser(std::string_view boxText);
std::optional<std::string> RunObjectChooser(std::string_view boxText);

// OK: stores each box text into its slot. A slot whose stored value was hidden and whose
// box still holds the default it was replaced with keeps its stored value.
void StoreParameterTexts(char** slots, const std::array<std::string, kSlotCount>& boxTexts,
                         const ParameterRows& rows);

}  // namespace dialogs
