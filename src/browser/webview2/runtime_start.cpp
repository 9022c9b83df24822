/*
 * Runs one environment start at a time as a small state machine in a single shared record.
 * StartEnvironment queues the callback and, if no start is on, collects the ways and calls
 * TryNextWay. From there a completion, a refusal or the deadline leads to the next way or to
 * Finish, which posts the outcome to all who wait. The attempt number ties each completion to its
 * way, so late ones are ignored.
 */
#include "browser/webview2/runtime_start.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "base/no_throw.h"
#include "browser/webview2/completion_handlers.h"
#include "browser/webview2/door_objects.h"
#include "browser/webview2/environment_options.h"
#include "browser/webview2/runtime_entry.h"
#include "browser/webview2/user_data_folder.h"
#include "platform/platform.h"

namespace webview2 {
namespace {

void OnDeadline();

// A non-empty waiting list is what marks a start as running, up to the moment the posted delivery
// takes the list.
struct Start {
  std::vector<browser::EnvironmentDone> waiting;
  std::u16string arguments;
  std::vector<RuntimeWay> ways;
  std::size_t next = 0;                                 // the way to try after the current one
  std::vector<std::pair<std::u16string, Hresult>> failures;  // way, code
  unsigned attempt = 0;                                 // a completion of an earlier one is stale
  std::u16string untoldFailure;
  platform::Timer deadline{OnDeadline};  // of the current way
};

Start& Current() {
  // Never deleted, so the record and its timer are not torn down by static destruction at unload.
  static auto* start = new Start;
  return *start;
}

std::u16string CodeText(Hresult result) {
  char code[16];
  // The cast to unsigned keeps the code at eight digits: -2147467259 prints as 0x80004005.
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(static_cast<std::uint32_t>(result)));
  return std::u16string(code, code + std::char_traits<char>::length(code));
}

// One line per way: "error 0x80004005 (WebView2Loader.dll)".
std::u16string FailureText(const std::vector<std::pair<std::u16string, Hresult>>& failures) {
  std::u16string text = u"WebView2 Runtime could not start: ";
  // The list is empty here only when there was no way to try, as each failed way leaves an entry.
  if (failures.empty()) return text + u"no runtime was found";
  for (std::size_t i = 0; i < failures.size(); ++i) {
    if (i > 0) text += u"\n";
    text += u"error " + CodeText(failures[i].second) + u" (" + failures[i].first + u")";
  }
  return text;
}

void WayFailed(unsigned attempt, Hresult result);

// The current way did not complete in time.
void OnDeadline() { WayFailed(Current().attempt, kTimedOut); }

// Hands the outcome to every waiting creation, from the pump; creations that come before
// then wait for it too.
void Finish(Environment* environment) {
  Start& start = Current();
  start.deadline.Stop();
  // Makes the finished attempt stale, so a completion that still arrives changes nothing.
  ++start.attempt;
  if (!environment) start.untoldFailure = FailureText(start.failures);
  AddRefOf(environment);  // held until delivered
  platform::PostTask([environment] {
    std::vector<browser::EnvironmentDone> waiting;
    // Emptied before the callbacks run, so one that asks for another environment begins a new
    // start instead of joining this one.
    waiting.swap(Current().waiting);
    for (const browser::EnvironmentDone& done : waiting) {
      // Each delivery gets a reference of its own, apart from the one held across the post. For a
      // failed start the pointer is null and the helpers do nothing.
      AddRefOf(environment);
      base::NoThrow([&] { done(environment != nullptr, environment ? Door(environment) : nullptr); });
    }
    ReleaseOf(environment);
  });
}

void TryNextWay();

void WayFailed(unsigned attempt, Hresult result) {
  Start& start = Current();
  // Only the current attempt may fail; a way already given up must not advance the list twice.
  if (attempt != start.attempt) return;
  start.deadline.Stop();
  // TryNextWay has already moved next past the current way, hence the minus one.
  start.failures.emplace_back(start.ways[start.next - 1].name, result);
  TryNextWay();
}

void TryNextWay() {
  Start& start = Current();
  const std::u16string userData = UserDataFolder();
  while (start.next < start.ways.size()) {
    const RuntimeWay& way = start.ways[start.next++];
    // Raised before the call, because the completion may arrive inside it and must find its own
    // number current.
    const unsigned attempt = ++start.attempt;
    EnvironmentOptions* options = NewEnvironmentOptions(start.arguments);
    EnvironmentCompletedHandler* handler = NewEnvironmentHandler([attempt](Hresult result, Environment* environment) {
      if (attempt != Current().attempt) return;  // its deadline passed: another way is on
      if (environment) {
        Finish(environment);
      } else {
        WayFailed(attempt, result);
      }
    });
    const Hresult started = way.start(userData.empty() ? nullptr : userData.c_str(), options, handler);
    ReleaseOf(handler);
    ReleaseOf(options);
    // A completion inside the call has already moved the number on, through Finish or a nested
    // TryNextWay. If attempt 1 fails there, the nested call makes it 2, and going on here would
    // start a second way alongside or set a deadline for the wrong one.
    if (attempt != start.attempt) return;  // it completed inside the call
    if (!Succeeded(started)) {
      start.failures.emplace_back(way.name, started);
      // The next round or Finish raises the number again, so a completion from the refused way
      // would be stale.
      continue;
    }
    start.deadline.Start(std::chrono::milliseconds(kEnvironmentDeadlineMs));
    return;
  }
  Finish(nullptr);
}

}  // namespace

void StartEnvironment(const std::u16string& browserArguments, browser::EnvironmentDone done) {
  Start& start = Current();
  start.waiting.push_back(std::move(done));
  // The browser arguments of the first creation apply to the whole start; those of a joining one
  // are not used.
  if (start.waiting.size() > 1) return;  // a start is on; its outcome tells all
  start.arguments = browserArguments;
  start.ways = RuntimeWays();
  start.next = 0;
  start.failures.clear();
  TryNextWay();
}

void NoteControllerFailure(Hresult result) {
  std::u16string& untold = Current().untoldFailure;
  // The first reason wins, as a start failure kept earlier explains more than a controller error
  // after it.
  if (untold.empty()) untold = u"WebView2 could not create the browser: error " + CodeText(result);
}

std::u16string TakeStartFailure() {
  std::u16string failure;
  failure.swap(Current().untoldFailure);
  return failure;
}

}  // namespace webview2
