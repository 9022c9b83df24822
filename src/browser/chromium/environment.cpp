// The door's environment. The process has one browser at a time, shared by every environment,
// as WebView2 shares one browser process between the environments of one user data folder:
// creations that come while it starts wait for its first answer instead of starting their own.
#include <vector>

#include "base/utf.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/chromium_process.h"
#include "browser/chromium/settings.h"
#include "platform/posix/sim.h"

namespace chromium {
namespace {

struct SharedBrowser {
  std::weak_ptr<DevToolsConnection> connection;   // the latest browser, while anyone holds it
  std::vector<browser::EnvironmentDone> waiting;  // creations waiting for its first answer
  std::string untoldFailure;
};

SharedBrowser& Shared() {
  static SharedBrowser* shared = new SharedBrowser;
  return *shared;
}

// The browser of the process, started when there is none or it has quit.
std::shared_ptr<DevToolsConnection> CurrentBrowser(const std::string& browserArguments) {
  std::shared_ptr<DevToolsConnection> current = Shared().connection.lock();
  if (current && current->alive()) return current;
  current = LaunchBrowser(browserArguments);
  Shared().connection = current;
  return current;
}

void FinishWaiting(const std::shared_ptr<DevToolsConnection>& connection, const std::string& arguments, bool ok) {
  std::vector<browser::EnvironmentDone> waiting;
  waiting.swap(Shared().waiting);
  if (!ok) {
    const std::string reason = connection->alive() ? "it refused the first command" : connection->DescribeEnd();
    Shared().untoldFailure = "Chromium could not start: " + reason;
  }
  platform::sim::PostTask([connection, arguments, ok, waiting] {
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
  return DevToolsConnection::Open(StartChromium(ChromiumExecutable(), browserArguments));
}

std::shared_ptr<DevToolsConnection> LiveConnection(browser::Environment* environment) {
  if (!environment->connection->alive()) environment->connection = CurrentBrowser(environment->browserArguments);
  return environment->connection;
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
  connection->Send("Browser.getVersion", nlohmann::json::object(), "",
                   [connection, arguments](bool ok, const nlohmann::json&) {
                     chromium::FinishWaiting(connection, arguments, ok);
                   });
}

std::u16string TakeEnvironmentFailure() {
  std::string failure;
  failure.swap(chromium::Shared().untoldFailure);
  return base::Utf8ToWide(failure);
}

}  // namespace browser
