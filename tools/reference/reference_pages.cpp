/*
 * Generates the reference's Markdown pages and the example scripts from the catalogue, the action
 * notes and the command rows. Pages groups the catalogue's entries into categories and writes one
 * index and one page for each; ExampleScripts and ScriptsWithoutTheAction write host scripts that
 * run the same examples. TableProblems reports where these tables disagree, and the program runs
 * it before it writes or checks anything. The output depends on the tables alone, which lets
 * DriftIn compare it byte for byte. The searchable page parses this Markdown again, so the form of
 * its headings matters there too.
 */
#include "reference_pages.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <vector>
#include <sstream>

#include "action_notes.h"
#include "actions/command.h"
#include "actions/command_rows.h"
#include "catalogue/catalogue.h"

namespace reference {
namespace {

constexpr const char kCaptionPrefix[] = "Veyra - ";

struct Category {
  std::string name;  // "Smooth Movement"
  std::string page;  // "smooth-movement.md"
  // These point into the catalogue's own table, which must stay in place while they are used.
  std::vector<const catalogue::Entry*> actions;
};

// Only blanks become hyphens, and letters are lowercased. Two categories whose names give the same
// file name would overwrite each other in Pages.
std::string PageOf(const std::string& name) {
  std::string page;
  for (char c : name) page += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return page + ".md";
}

std::vector<Category> Categories() {
  std::vector<Category> categories;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    // An entry with id 0 is a caption that opens a category, and the entries after it belong to
    // that category until the next caption. Table order therefore decides the grouping, and an
    // action before the first caption would be in no category.
    if (entry.id == 0) {
      std::string name = entry.name;
      if (name.rfind(kCaptionPrefix, 0) == 0) name.erase(0, std::strlen(kCaptionPrefix));
      categories.push_back({name, PageOf(name), {}});
    } else if (!categories.empty()) {
      categories.back().actions.push_back(&entry);
    }
  }
  return categories;
}

// Must match the anchor a Markdown viewer derives from the action's heading, and the section id in
// the searchable page; both are the lowercased name.
std::string Anchor(const char* actionName) {
  std::string anchor;
  for (const char* c = actionName; *c; ++c) anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return anchor;
}

// A text for a table cell: "|" would end the cell.
std::string Cell(const std::string& text) {
  std::string cell;
  for (char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
  return cell;
}

const char* TypeName(unsigned char code) {
  switch (code) {
    case catalogue::kRectangle: return "rectangle";
    case catalogue::kText: return "text";
    case catalogue::kNumber: return "number";
    case catalogue::kResultVariable: return "result variable";
    default: return "?";
  }
}

// What the action does with slot k when it is null; "-" for the scene operations, which take
// no default but act as their help text says.
std::string NullMeaning(const actions::CommandRow* row, int slot) {
  // The search goes through the row's arguments up to the End marker for the one that reads this
  // slot. A kind the inner switch does not list gives no answer there, so the slot is next
  // compared with the result slot and otherwise counts as unused.
  if (!row) return "-";
  for (const actions::Arg& arg : row->args) {
    if (arg.kind == actions::ArgKind::End) break;
    if (arg.slot != slot) continue;
    switch (arg.kind) {
      case actions::ArgKind::Slot:
        return arg.text ? "\"" + std::string(arg.text) + "\"" : "the empty text";
      case actions::ArgKind::SlotUrl:
      case actions::ArgKind::SlotVerbatim: return "the empty text";
      case actions::ArgKind::LenientSwitch: return "True";
      case actions::ArgKind::StrictSwitch: return "False";
      default: break;
    }
  }
  if (row->resultSlot == slot) return "no variable is written";
  return "not used";
}

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> lines;
  // Blank lines are kept, and an empty text gives no lines. The text must not be null.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string PictureName(const catalogue::Entry& action) { return std::string("images/") + action.name + ".png"; }

void WriteParameters(std::ostream& out, const catalogue::Entry& action, const actions::CommandRow* row) {
  const catalogue::Fields fields = catalogue::FieldsOf(action.id);
  out << "| Slot | Parameter | Type | Dialog default | When null |\n|---|---|---|---|---|\n";
  // The Rectangle's field is described apart from the action's own fields, so slot 0 gets its row
  // here and the loop starts at 1.
  out << "| 0 | " << catalogue::kRectangleField.label << " | " << TypeName(action.typeCodes[0]) << " | "
      << catalogue::kRectangleField.defaultText << " | no scene is named |\n";
  for (int slot = 1; slot < action.count; ++slot) {
    // Slot k is described by fields[k - 1]. An action may have more slots than dialog fields: with
    // 3 fields and a count of 5, slot 4 gets the placeholder label and an empty default.
    const bool hasField = slot <= fields.count;
    const std::string label = hasField ? fields.fields[slot - 1].label : "(no dialog field)";
    const std::string fallback = hasField ? fields.fields[slot - 1].defaultText : "";
    out << "| " << slot << " | " << Cell(label) << " | " << TypeName(action.typeCodes[slot]) << " | "
        << (fallback.empty() ? "(empty)" : Cell(fallback)) << " | " << Cell(NullMeaning(row, slot)) << " |\n";
  }
}

// The statement the action sends to its scene when every slot holds its dialog default; nothing
// for the scene operations, for the author's own script, and for a statement too long or spanning
// lines to show in one line.
std::optional<std::string> CommandWithDialogDefaults(const catalogue::Entry& action) {
  const catalogue::Fields fields = catalogue::FieldsOf(action.id);
  std::vector<std::string> texts{catalogue::kRectangleField.defaultText};
  // The index in texts is the slot number. Slots beyond the action's fields are filled too, with
  // empty texts and not nulls, so the array always has kMaxFields + 1 entries.
  for (int slot = 1; slot < catalogue::kMaxFields + 1; ++slot) {
    texts.push_back(slot <= fields.count ? fields.fields[slot - 1].defaultText : "");
  }
  std::vector<char*> slots;
  // The pointers are taken only once texts is complete, because a push_back may move the strings
  // and leave earlier pointers dangling. For the same reason texts must not change before
  // BuildCommand returns.
  for (std::string& text : texts) slots.push_back(text.data());
  const std::optional<actions::Command> command = actions::BuildCommand(action.id, slots.data());
  // A backtick would end the inline code span that WriteAction puts around the statement. A
  // statement of exactly 160 characters is still shown.
  if (!command || command->text.empty() || command->text.size() > 160 ||
      command->text.find_first_of("\n`") != std::string::npos) {
    return std::nullopt;
  }
  return command->text;
}

// The notes of an action, or none at all for one whose record lacks them (TableProblems names it).
const ActionNote& NotesOf(const catalogue::Entry& action) {
  // The texts are empty and not null because WriteAction reads the first character of returns and
  // messages without a null check.
  static constexpr ActionNote kNoNotes{"", "", "", "", "", Picture::None};
  const ActionNote* note = FindNote(action.id);
  return note ? *note : kNoNotes;
}

void WriteAction(std::ostream& out, const catalogue::Entry& action) {
  const ActionNote* note = &NotesOf(action);
  const actions::CommandRow* row = actions::FindCommandRow(action.id);
  // The searchable page cuts sections at this heading and looks the action up by the text after
  // "## ", so the line must hold the bare name and nothing else.
  out << "\n## " << action.name << "\n\n";
  out << "**" << catalogue::DisplayNameOf(action.id) << "**, id " << action.id << ": " << action.hint << "\n\n";
  out << "> " << catalogue::HelpTextOf(action.id) << "\n\n";
  for (const catalogue::Remark& remark : note->remarks) {
    // The first remark without a text ends the list.
    if (!remark.text) break;
    out << "**Note:** " << remark.text << " *(Checked by `" << (remark.check ? remark.check : "") << "`.)*\n\n";
  }
  // LinkedPictures uses the same condition, so each link written here is also checked for its
  // file.
  if (note->picture == Picture::Drawn) {
    out << "![" << action.name << ": the example, rendered](" << PictureName(action) << ")\n\n";
  }
  WriteParameters(out, action, row);
  // The whole paragraph is left out when there is no statement fit to show.
  if (const std::optional<std::string> command = CommandWithDialogDefaults(action)) {
    out << "\n**Runs in the scene**, with the dialog's defaults: `" << *command << "`\n";
  }
  out << "\n**Returns:** ";
  // Three cases: a result slot, where the note completes the sentence; a return text alone, as for
  // an action without a command row; and neither. TableProblems rejects a row without a result
  // slot whose notes still describe a return.
  if (row && row->resultSlot > 0) {
    out << "the variable named in slot " << row->resultSlot << " receives " << note->returns << ".\n";
  } else if (*note->returns) {
    out << note->returns << ".\n";
  } else {
    out << "nothing.\n";
  }
  out << "\n**Messages:** " << (*note->messages ? note->messages : "none") << ".\n";
  out << "\n**Example:**\n\n```\n";
  // The example block is the setup lines, the action itself and the lines that follow it, the same
  // order in which ExampleScript runs them.
  for (const std::string& line : Lines(note->before)) out << line << "\n";
  out << note->example << "\n";
  for (const std::string& line : Lines(note->after)) out << line << "\n";
  out << "```\n";
}

std::string CategoryPage(const Category& category) {
  std::ostringstream out;
  out << "# " << kCaptionPrefix << category.name << "\n\n";
  out << "[All categories](README.md). Slot 0 of every action is the Rectangle object that carries the scene.\n";
  for (const catalogue::Entry* action : category.actions) WriteAction(out, *action);
  return out.str();
}

// The introduction must not contain a line starting with "## [", since the searchable page takes
// the first such line as the end of the introduction.
std::string IndexPage(const std::vector<Category>& categories) {
  std::size_t actionCount = 0;
  for (const Category& category : categories) actionCount += category.actions.size();
  std::ostringstream out;
  out << "# Veyra action reference\n\n"
      << "The " << actionCount << " actions of Veyra Plugin in " << categories.size()
      << " categories, in the order the action list shows them. Each page gives, per action, its "
         "display name, its parameters (the dialog's label and default, the type the host is told, "
         "and what the action uses when the parameter is null; \"-\" where the action takes no "
         "default), the help text, "
         "what it writes into a result variable, the scene messages it may post into the message "
         "variable named by VeyraCreate, and an example.\n\n"
      << "**Null, empty and the dialog's defaults.** The dialog shows each field filled with its "
         "default and stores what the fields hold when you press OK: an action edited in the dialog "
         "has every parameter, and a field you emptied is the empty text, not null. A parameter is "
         "null only when its slot holds no text at all (an action script that leaves it out); then "
         "the action uses the \"When null\" column. An emptied number or colour field takes that "
         "default too; names and other texts are used as written, the empty text included.\n\n"
      << "**Runs in the scene** shows the JavaScript statement an action sends to its scene when "
         "its parameters hold the dialog's defaults: the page function it calls, which your own "
         "scripts may call too (a file's path is first turned into the address the scene loads it "
         "from).\n\n"
      << "New to Veyra? Start with the [authors' guide](../guide/README.md): your first scene, how "
         "scenes work, examples and troubleshooting. The manual, [reference.html](reference.html), "
         "holds the guide and every action on one page with a search and a live scene: each "
         "action's Try it form runs it there, with the command the plug-in sends, and plays its "
         "example.\n\n"
      << "Examples are written one action a line: the action's name, then its parameters in order "
         "from slot 0 (the Rectangle object); a parameter with blanks stands in double quotes, `\"\"` "
         "is the empty text and the bare word `null` a null parameter. `[PubDir]` stands for "
         "the publication's folder. `waitfor`, `wait` and `rect` lines belong to the test host "
         "veyra-host, which rendered the pictures: in a publication, react to the message variable "
         "instead.\n\n"
      << "This reference is generated from the plug-in's own tables by `bash scripts/reference.sh`.\n";
  for (const Category& category : categories) {
    // CategoriesOfIndex reads the category's name and page back from this heading, so both
    // functions must change together.
    out << "\n## [" << category.name << "](" << category.page << ")\n\n| Id | Action | Hint |\n|---|---|---|\n";
    for (const catalogue::Entry* action : category.actions) {
      // The fragment leads to the action's heading on the category page; in the searchable page
      // only the fragment remains.
      out << "| " << action->id << " | [" << action->name << "](" << category.page << "#" << Anchor(action->name)
          << ") | " << Cell(action->hint) << " |\n";
    }
  }
  return out.str();
}

constexpr int kFramesPerSecond = 60;
constexpr int kFinalFrames = 18;  // drawn after the files have arrived, before the picture

// The example's lines; a "wait N" also moves the frozen scene time on by N milliseconds. Without
// the action, the lines that wait for what it would have posted go too.
void WriteTimedLines(std::ostream& out, const char* text, bool withAction) {
  for (const std::string& line : Lines(text)) {
    // Without the action, its messages are never posted, and waiting for them would only run into
    // a timeout.
    if (!withAction && line.rfind("waitfor ", 0) == 0) continue;
    out << line << "\n";
    // The blank in the prefix keeps "waitfor" lines out. The wait itself stays in the script and
    // the steps follow it: "wait 500" gives 500 * 60 / 1000 = 30 frames. The division rounds down,
    // so waits under 17 ms move no frame. A "wait" without a number makes stoi throw.
    if (line.rfind("wait ", 0) == 0) {
      out << "VeyraExecute Rectangle1 \"veyraStep(" << std::stoi(line.substr(5)) * kFramesPerSecond / 1000
          << ")\" [Stepped]\n";
    }
  }
}

// Loads the time script and then polls until the page confirms it, so that no later line runs
// while time still moves by itself.
void WriteFreezing(std::ostream& out) {
  out << "VeyraLoadScript Rectangle1 \"[PubDir]" << kFixedTimeScript << "\"\n"
      << "poll [Frozen] true 10000 VeyraExecute Rectangle1 \"window.veyraFrozen === true\" [Frozen]\n";
}

// Scene time stands still (fixed_time.js) from "ready" on, so a picture is the same in every run.
// `picture` names the file a drawing example saves.
std::string ExampleScript(const catalogue::Entry& action, const ActionNote& note, bool withAction,
                          const std::string& picture) {
  std::ostringstream out;
  out << "# The reference example of " << action.name << (withAction ? "" : ", without the action") << ".\n"
      << "rect Rectangle1 320 200\nVeyraCreate Rectangle1 [SceneMsg]\nwaitfor [SceneMsg] ready 60000\n";
  WriteFreezing(out);
  // Waits in the setup lines are kept even without the action, because the setup still runs and
  // posts its own messages.
  WriteTimedLines(out, note.before, true);
  if (withAction) out << note.example << "\n";
  WriteTimedLines(out, note.after, withAction);
  if (note.picture == Picture::Drawn) {
    WriteFreezing(out);  // again, for an example that made a new page
    // The order matters: the scene must be idle before the last frames are stepped, and those must
    // be drawn before the screenshot. At 60 frames a second, 18 frames are 0.3 s of scene time.
    out << "poll [Idle] true 20000 VeyraExecute Rectangle1 \"veyraIdle()\" [Idle]\n"
        << "VeyraExecute Rectangle1 \"veyraStep(" << kFinalFrames << ")\" [Stepped]\n"
        << "VeyraScreenshot Rectangle1 [Shot]\nwaitfor [Shot] \"data:image/png*\" 20000\n"
        << "savepng [Shot] \"[PubDir]" << picture << "\"\n";
  } else {
    // Written directly and not through WriteTimedLines, so this wait moves no scene time.
    out << "wait 300\n";
  }
  return out.str();
}

template <typename Visit>
void ForEachAction(Visit visit) {
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    // Captions, the entries with id 0, are passed over.
    if (entry.id != 0) visit(entry);
  }
}

}  // namespace

std::vector<std::string> TableProblems() {
  std::vector<std::string> problems;
  ForEachAction([&](const catalogue::Entry& action) {
    const ActionNote* note = FindNote(action.id);
    const std::string name = action.name;
    if (!note) {
      problems.push_back(name + " has no notes in its record");
      // Ends the work on this action only; the checks below need its notes.
      return;
    }
    const actions::CommandRow* row = actions::FindCommandRow(action.id);
    // The row's result slot and the notes' return text must both be there or both be missing.
    // Actions without a command row are not checked.
    if (row && (row->resultSlot > 0) != (*note->returns != '\0')) {
      problems.push_back(name + (row->resultSlot > 0 ? " writes a result the notes do not describe"
                                                     : " has a result text but no result variable"));
    }
    // ExampleScript creates its scene in Rectangle1, so an example on another object would run
    // against nothing. The example is not null here, because a record without one has no notes.
    if (std::string(note->example).rfind(name + " Rectangle1", 0) != 0) {
      problems.push_back(name + "'s example does not run " + name + " on Rectangle1");
    }
  });
  return problems;
}

// The keys are file names, which WriteAll writes and DriftIn compares as they stand.
Files Pages() {
  const std::vector<Category> categories = Categories();
  Files pages{{"README.md", IndexPage(categories)}};
  for (const Category& category : categories) pages[category.page] = CategoryPage(category);
  return pages;
}

Files ExampleScripts() {
  Files scripts;
  ForEachAction([&](const catalogue::Entry& action) {
    const std::string name = action.name;
    // The script and its picture share the action's name. An action without notes gets no script.
    if (const ActionNote* note = FindNote(action.id)) scripts[name + ".vhs"] = ExampleScript(action, *note, true, name + ".png");
  });
  return scripts;
}

Files ScriptsWithoutTheAction() {
  Files scripts;
  ForEachAction([&](const catalogue::Entry& action) {
    const std::string name = action.name;
    const ActionNote* note = FindNote(action.id);
    if (note && note->picture == Picture::Drawn) {
      // The suffix in both names keeps this script and its picture from colliding with those of
      // the full example when the two sets are merged.
      scripts[name + kWithoutTheAction + ".vhs"] = ExampleScript(action, *note, false, name + kWithoutTheAction + ".png");
    }
  });
  return scripts;
}

// Lists the same pictures in the same form as the links WriteAction writes; if the two differed,
// DriftIn would miss a picture or ask for one that no page links.
std::vector<std::string> LinkedPictures() {
  std::vector<std::string> pictures;
  ForEachAction([&](const catalogue::Entry& action) {
    const ActionNote* note = FindNote(action.id);
    if (note && note->picture == Picture::Drawn) pictures.push_back(PictureName(action));
  });
  return pictures;
}

}  // namespace reference
