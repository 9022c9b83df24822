// The door's environment: one Chromium process per environment.
#include "platform/posix/chromium/browser_objects.h"
#include "platform/posix/chromium/chromium_process.h"
#include "platform/posix/chromium/settings.h"
#include "base/utf.h"
#include "platform/posix/sim.h"

namespace chromium {

// Used for the first start and for a replacement. Without an executable, StartChromium returns its
// empty process and that is what Open receives.
std::shared_ptr<DevToolsConnection> LaunchBrowser(const std::string& browserArguments) {
  return DevToolsConnection::Open(StartChromium(ChromiumExecutable(), browserArguments));
}

// A dead connection is replaced in the environment itself, so later callers share the new browser,
// started with the same arguments. It is returned without waiting for a first reply, unlike in
// CreateEnvironment.
std::shared_ptr<DevToolsConnection> LiveConnection(browser::Environment* environment) {
  if (!environment->connection->alive()) environment->connection = LaunchBrowser(environment->browserArguments);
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
  const std::string arguments = base::WideToUtf8(browserArguments);
  auto connection = chromium::LaunchBrowser(arguments);
  // The first reply tells that the browser is up and listening.
  connection->Send("Browser.getVersion", nlohmann::json::object(), "",
                   [connection, arguments, done](bool ok, const nlohmann::json&) {
                     // The result goes through the task queue, so `done` runs from PumpMessages
                     // and not inside the reply handler. The captured connection keeps the
                     // browser's connection object alive until then.
                     platform::sim::PostTask([connection, arguments, done, ok] {
                       if (!ok) {
                         done(false, nullptr);
                         return;
                       }
                       // Created only after a good reply, so a failed start leaves no Environment
                       // to release.
                       auto* environment = new Environment;
                       environment->browserArguments = arguments;
                       environment->connection = connection;
                       done(true, environment);
                     });
                   });
}

}  // namespace browser
