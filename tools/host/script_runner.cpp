/*
 * Runs a parsed script line by line against a loaded plug-in and turns the outcome into an exit
 * code. Each line is either a directive handled here or an action passed to the plug-in. Waiting
 * directives share one loop that pumps window messages, gathers message box texts and tests a
 * condition, while the variables they test live in the session. After each line that succeeds,
 * page errors are collected and may still fail it.
 */
#include "script_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <vector>

#include "base64_png.h"
#include "host_session.h"
#include "host_system.h"
#include "page_errors.h"
#include "rectangle_objects.h"

namespace {

constexpr int kSlotCount = 7;

// State that lasts for the whole run. The plug-in table is held by reference and must outlive it.
// Box texts are added and not removed, so expectbox and waitbox also see boxes from earlier lines.
struct Context {
  const PluginExports& plugin;
  PublicationFolders pubDir;
  std::vector<std::string> boxes;    // message box texts shown so far
  bool goOnAfterPageErrors = false;  // `onpageerror continue`
};

using Words = std::vector<script::Word>;

void Fail(const script::Line& line, const std::string& why) {
  std::fprintf(stderr, "veyra-host: line %d: %s\n", line.number, why.c_str());
}

void CollectBoxes(Context& context) {
  for (std::string& text : hostsys::TakeMessageBoxes()) context.boxes.push_back(std::move(text));
}

void Pump(Context& context) {
  hostsys::PumpMessages();
  CollectBoxes(context);
}

// A page error fails the line during which it arrived, unless the script goes on after them.
bool NoPageError(Context& context, const script::Line& line) {
  const std::vector<PageError> errors = TakePageErrors();
  for (const PageError& error : errors) {
    // Printed even when the script goes on after page errors; only the return value below differs.
    Fail(line, "the page of " + error.scene + (context.goOnAfterPageErrors ? " (going on): " : ": ") + error.text);
  }
  return errors.empty() || context.goOnAfterPageErrors;
}

// The fallback is for a missing word only; a word that is not a number gives 0.
int IntArg(const Words& words, std::size_t index, int fallback) {
  return index < words.size() ? std::atoi(words[index].text.c_str()) : fallback;
}

// The search goes on behind each marker, so a folder that itself contains the marker text is not
// expanded again.
std::string Expand(const std::string& text, const std::string& pubDir) {
  std::string out;
  const std::string marker = "[PubDir]";
  std::size_t at = 0;
  for (std::size_t found; (found = text.find(marker, at)) != std::string::npos; at = found + marker.size()) {
    out.append(text, at, found - at).append(pubDir);
  }
  return out.append(text, at, std::string::npos);
}

bool RunAction(Context& context, const script::Line& line) {
  std::int32_t id = ActionIdOf(line.words[0].text);
  if (id < 0) {
    Fail(line, "unknown action or directive: " + line.words[0].text);
    return false;
  }
  if (line.words.size() - 1 > kSlotCount) {
    Fail(line, "more than seven slots");
    return false;
  }
  // Starts as all null, so omitted slots and the bare word null look the same to the plug-in. Word
  // 0 is the action, so "10 Rectangle1 null 5" fills slot 0, leaves slot 1 null and puts "5" in
  // slot 2.
  char* slots[kSlotCount] = {};
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    if (!line.words[i].isNull) slots[i - 1] = hostsys::AllocHostString(Expand(line.words[i].text, context.pubDir.handed));
  }
  context.plugin.execAction(id, slots);
  // Frees the pointers the array holds after the call, not those put in before it. A plug-in that
  // replaces a slot must have released the old block and left one that FreeHostString can free.
  for (char* slot : slots) hostsys::FreeHostString(slot);
  CollectBoxes(context);
  return true;
}

// Pumps until `done` holds or the time runs out; true when it held.
template <typename Done>
bool PumpUntil(Context& context, int timeoutMs, Done done) {
  const std::uint64_t end = hostsys::NowMs() + static_cast<std::uint64_t>(timeoutMs);
  while (true) {
    Pump(context);
    // Tested after pumping and before the clock, so even a timeout of 0 pumps and tests once.
    if (done()) return true;
    std::uint64_t now = hostsys::NowMs();
    if (now >= end) return false;
    // Waits at most 50 ms at a time, so the condition is tested again even if no message arrives:
    // a quiet 120 ms timeout is split into about 50, 50 and 20.
    hostsys::WaitForMessages(static_cast<int>(end - now < 50 ? end - now : 50));
  }
}

// Takes the variable's values up to the first that matches off its queue, keeping the later
// ones for the next waitfor; false, taking nothing, when none matches yet.
bool TakeUntilHeld(const std::string& name, const std::string& pattern) {
  std::deque<std::string>& written = Session().written[name];
  const auto match = std::find_if(written.begin(), written.end(),
                                  [&](const std::string& value) { return script::Matches(value, pattern); });
  if (match == written.end()) return false;
  // Drops the match and everything before it. With "loading", "ready", "done" queued, waiting for
  // "ready" leaves "done".
  written.erase(written.begin(), match + 1);
  return true;
}

bool NeedWords(const script::Line& line, std::size_t count, const char* usage) {
  if (line.words.size() >= count) return true;
  Fail(line, std::string("usage: ") + usage);
  return false;
}

bool RunLine(Context& context, const script::Line& line) {
  const Words& w = line.words;
  const std::string& directive = w[0].text;
  if (directive == "rect") {
    if (!NeedWords(line, 4, "rect NAME WIDTH HEIGHT")) return false;
    host_objects::AddRectangleObject(w[1].text,
                                     hostsys::CreateRectangleWindow(w[1].text, IntArg(w, 2, 640), IntArg(w, 3, 480)));
    return true;
  }
  if (directive == "wait") {
    if (!NeedWords(line, 2, "wait MILLISECONDS")) return false;
    // The condition is never true, so the full time passes, with messages handled throughout; the
    // false result is no failure here.
    PumpUntil(context, IntArg(w, 1, 0), [] { return false; });
    return true;
  }
  if (directive == "waitfor") {
    if (!NeedWords(line, 3, "waitfor VARIABLE TEXT [TIMEOUT_MS]")) return false;
    const std::string name = w[1].text;
    const std::string pattern = Expand(w[2].text, context.pubDir.handed);
    // Matches against the queue of written values, not the current one, so a value that was soon
    // overwritten still counts. The message below shows the current value, which may therefore
    // differ from what is still queued.
    if (PumpUntil(context, IntArg(w, 3, 20000), [&] { return TakeUntilHeld(name, pattern); })) return true;
    Fail(line, name + " never held \"" + pattern + "\"; it holds \"" + Session().variables[name] + "\"");
    return false;
  }
  if (directive == "expect") {
    if (!NeedWords(line, 3, "expect VARIABLE TEXT [TIMEOUT_MS]")) return false;
    // A reference, so that each test in the loop sees what the plug-in has written since. Unlike
    // waitfor, this looks at the present value and takes nothing from the queue.
    const std::string& value = Session().variables[w[1].text];
    const std::string pattern = Expand(w[2].text, context.pubDir.handed);
    if (PumpUntil(context, IntArg(w, 3, 5000), [&] { return script::Matches(value, pattern); })) return true;
    Fail(line, w[1].text + " holds \"" + value + "\", expected \"" + w[2].text + "\"");
    return false;
  }
  if (directive == "expectbox") {
    if (!NeedWords(line, 2, "expectbox TEXT [COUNT]")) return false;
    const long shown = std::count_if(context.boxes.begin(), context.boxes.end(),
                                     [&](const std::string& text) { return script::Matches(text, w[1].text); });
    // With a count the number must be exact, so 0 asserts that no such box appeared; without one,
    // a single box is enough. Nothing is pumped here: only boxes gathered so far count.
    if (w.size() > 2 ? shown == IntArg(w, 2, 0) : shown > 0) return true;
    Fail(line, std::to_string(shown) + " message boxes showed \"" + w[1].text + "\"");
    return false;
  }
  if (directive == "waitbox") {
    if (!NeedWords(line, 2, "waitbox TEXT [TIMEOUT_MS]")) return false;
    const auto shown = [&] {
      return std::any_of(context.boxes.begin(), context.boxes.end(),
                         [&](const std::string& text) { return script::Matches(text, w[1].text); });
    };
    if (PumpUntil(context, IntArg(w, 2, 20000), shown)) return true;
    Fail(line, "no message box showed \"" + w[1].text + "\"");
    return false;
  }
  if (directive == "print") {
    if (!NeedWords(line, 2, "print VARIABLE")) return false;
    std::printf("%s=%s\n", w[1].text.c_str(), Session().variables[w[1].text].c_str());
    std::fflush(stdout);
    return true;
  }
  if (directive == "savepng") {
    if (!NeedWords(line, 3, "savepng VARIABLE FILE")) return false;
    std::string error;
    // The file path uses the folder as the host knows it, since the host writes the file itself;
    // the other directives expand to the form handed to the plug-in.
    if (SavePngDataUrl(Session().variables[w[1].text], hostsys::NativeFilePath(Expand(w[2].text, context.pubDir.own)), &error)) return true;
    Fail(line, error);
    return false;
  }
  if (directive == "poll") {
    if (!NeedWords(line, 5, "poll VARIABLE TEXT TIMEOUT_MS ACTION...")) return false;
    const std::string name = w[1].text;
    const std::string pattern = Expand(w[2].text, context.pubDir.handed);
    // The words from the fifth on become a line of their own with the same number, so failures in
    // the action point to the poll line.
    script::Line action{line.number, Words(w.begin() + 4, w.end())};
    const std::uint64_t end = hostsys::NowMs() + static_cast<std::uint64_t>(IntArg(w, 3, 0));
    // The action runs at least once, even with a timeout of 0. The time is checked only between
    // rounds, so the last round of up to 100 ms can end after it.
    do {
      if (!RunAction(context, action)) return false;
      if (PumpUntil(context, 100, [&] { return script::Matches(Session().variables[name], pattern); })) return true;
    } while (hostsys::NowMs() < end);
    Fail(line, name + " holds \"" + Session().variables[name] + "\", expected \"" + pattern + "\"");
    return false;
  }
  if (directive == "keydown" || directive == "keyup" || directive == "click") {
    const bool click = directive == "click";
    if (!NeedWords(line, click ? 4 : 3, click ? "click RECTANGLE X Y" : "keydown|keyup RECTANGLE KEYCODE")) return false;
    const hostsys::Window window = host_objects::RectangleWindow(w[1].text);
    // A name without an object gives window 0, which skips the sending and ends in the same
    // message as a rectangle with nothing to take the input.
    const bool sent = window && (click ? hostsys::SendClick(window, IntArg(w, 2, 0), IntArg(w, 3, 0))
                                       : hostsys::SendKey(window, directive == "keydown", IntArg(w, 2, 0)));
    if (sent) return true;
    Fail(line, "nothing in " + w[1].text + " takes input (no rectangle of that name, or no scene shown in it)");
    return false;
  }
  if (directive == "onpageerror") {
    if (w.size() < 2 || (w[1].text != "fail" && w[1].text != "continue")) {
      Fail(line, "usage: onpageerror fail|continue");
      return false;
    }
    context.goOnAfterPageErrors = w[1].text == "continue";
    return true;
  }
  if (directive == "answer") {
    if (!NeedWords(line, 3, "answer CODE TEXT")) return false;
    // Kept in a list per code, so several answer lines for one code add up in script order.
    Session().answers[IntArg(w, 1, 0)].push_back(w[2].text);
    return true;
  }
  // Any word that is no directive is tried as an action, so a directive takes precedence over an
  // action of the same name.
  return RunAction(context, line);
}

}  // namespace

// Returns 2 for a script that did not parse, before anything of it runs, 1 at the first failing
// line and 0 otherwise.
int RunScript(const PluginExports& plugin, const script::ParseResult& parsed, const PublicationFolders& pubDir) {
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "veyra-host: %s\n", parsed.error.c_str());
    return 2;
  }
  Context context{plugin, pubDir, {}};
  for (const script::Line& line : parsed.lines) {
    // When the line itself fails, page errors are not collected and the run ends at once.
    if (!RunLine(context, line) || !NoPageError(context, line)) return 1;
  }
  Pump(context);
  return NoPageError(context, parsed.lines.empty() ? script::Line{} : parsed.lines.back()) ? 0 : 1;
}
