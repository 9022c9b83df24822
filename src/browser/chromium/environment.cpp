// The door's environment. The process has one browser at a time, shared by every environment,
// as WebView2 shares one browser process between the environments of one user data folder:
// creations that come while it starts wait for its first answer instead of starting their own.
// The environment owns the Chromium processes it started and stops each when its connection
// ends.
#include <stdlib.h>

#include <chrono>
#include <map>
#include <vector>

#include "base/utf.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/chromium_process.h"
#include "browser/chromium/duration_text.h"
#include "browser/chromium/pipe_transport.h"
#include "browser/chromium/settings.h"
#include "platform/platform.h"

namespace chromium {
namespace {

// How long the browser process may take to answer a probe while it starts or a scene is
// created, and how long it may take no command: as long as it takes Chromium to start on a slow
// machine. Its pages may be busy for longer; the browser process answers for itself.
constexpr std::chrono::milliseconds kAnswerLimit{8000};

struct SharedBrowser {
  std::weak_ptr<DevToolsConnection> connection;   // the latest browser, while anyone holds it
  std::vector<browser::EnvironmentDone> waiting;  // creations waiting for its first answer
  std::string untoldFailure;
  std::weak_ptr<DevToolsConnection> toldEnd;  // the browser whose end was told last
  std::map<int, ChromiumProcess> running;     // by launch number, until its connection ends
  int launches = 0;
};

SharedBrowser& Shared() {
  static SharedBrowser* shared = new SharedBrowser;
  return *shared;
}

// Stops the process of a launch whose connection ended; why it ended.
std::string EndLaunch(int launch, const std::string& silence) {
  auto found = Shared().running.find(launch);
  if (found == Shared().running.end()) return silence;
  std::string why = DescribeEndedChromium(found->second, silence);
  StopChromium(found->second, !silence.empty());
  Shared().running.erase(found);
  return why;
}

void KillRunningAtExit() {
  for (auto& [launch, process] : Shared().running) KillChromium(process);
  Shared().running.clear();
}

// The browser of the process, started when there is none or it has quit.
std::shared_ptr<DevToolsConnection> CurrentBrowser(const std::string& browserArguments) {
  std::shared_ptr<DevToolsConnection> current = Shared().connection.lock();
  if (current && current->alive()) return current;
  current = LaunchBrowser(browserArguments);
  Shared().connection = current;
  return current;
}

void Tell(const std::shared_ptr<DevToolsConnection>& connection, const std::string& failure) {
  Shared().toldEnd = connection;
  Shared().untoldFailure = failure;
}

// Completions are told from a task: a creation that comes before it runs joins them.
void FinishWaiting(const std::shared_ptr<DevToolsConnection>& connection, const std::string& arguments, bool ok) {
  platform::PostTask([connection, arguments, ok] {
    if (!ok) {
      Tell(connection, "Chromium could not start: " +
                           (connection->alive() ? std::string("it refused the first command") : connection->endReason()));
    }
    std::vector<browser::EnvironmentDone> waiting;
    waiting.swap(Shared().waiting);
    for (const browser::EnvironmentDone& done : waiting) {
      if (!ok) {
        done(false, nullptr);
        continue;
      }
      auto* environment = new browser::Environment;
      environment->browserArguments = arguments;
      environment->connection = connection;
      done(true, environment);
    }
  });
}

}  // namespace

std::shared_ptr<DevToolsConnection> LaunchBrowser(const std::string& browserArguments) {
  if (Shared().launches == 0) atexit(KillRunningAtExit);
  SweepAbandonedUserDataFolders();
  const int launch = ++Shared().launches;
  ChromiumProcess process = StartChromium(ChromiumExecutable(), browserArguments);
  std::shared_ptr<Transport> transport;
  if (process.pid > 0) {
    transport = OpenPipeTransport(process.commandFd, process.eventFd, kAnswerLimit);
    process.commandFd = process.eventFd = -1;
  }
  Shared().running.emplace(launch, std::move(process));
  return DevToolsConnection::Open(
      transport, [launch](const std::string& silence) { return EndLaunch(launch, silence); }, kAnswerLimit);
}

std::shared_ptr<DevToolsConnection> LiveConnection(browser::Environment* environment) {
  if (!environment->connection->alive()) environment->connection = CurrentBrowser(environment->browserArguments);
  return environment->connection;
}

void TellFailedCreation(const std::shared_ptr<DevToolsConnection>& connection) {
  if (connection->alive() || Shared().toldEnd.lock() == connection) return;
  Tell(connection, (connection->answeredOnce() ? "Chromium stopped: " : "Chromium could not start: ") +
                       connection->endReason());
}

void TellOverdueCreation(const std::string& sceneName, std::chrono::milliseconds limit) {
  Shared().untoldFailure = "Chromium did not make the page of " + sceneName + " within " + DurationText(limit) +
                           ", though the browser goes on answering: only that scene failed; create it again.";
}

}  // namespace chromium

namespace browser {

void AddRef(Environment* object) { ++object->refs; }

void Release(Environment* object) {
  if (--object->refs == 0) delete object;
}

bool RuntimeAvailable() { return !chromium::ChromiumExecutable().empty(); }

void CreateEnvironment(const std::u16string& browserArguments, EnvironmentDone done) {
  chromium::SharedBrowser& shared = chromium::Shared();
  shared.waiting.push_back(std::move(done));
  if (shared.waiting.size() > 1) return;  // a browser is starting; its first answer tells all
  const std::string arguments = base::WideToUtf8(browserArguments);
  std::shared_ptr<chromium::DevToolsConnection> connection = chromium::CurrentBrowser(arguments);
  // The first reply tells that the browser is up and listening.
  connection->Send(
      "Browser.getVersion", nlohmann::json::object(), "",
      [connection, arguments](bool ok, const nlohmann::json&) { chromium::FinishWaiting(connection, arguments, ok); },
      chromium::DevToolsConnection::Answer::Promptly);
}

std::u16string TakeEnvironmentFailure() {
  std::string failure;
  failure.swap(chromium::Shared().untoldFailure);
  return base::Utf8ToWide(failure);
}

}  // namespace browser
