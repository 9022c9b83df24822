// The door's environment: one Chromium process per environment.
#include "platform/posix/chromium/browser_objects.h"
#include "platform/posix/chromium/chromium_process.h"
#include "platform/posix/chromium/settings.h"
#include "platform/posix/chromium/text.h"
#include "platform/posix/sim.h"

namespace browser {

void AddRef(Environment* object) { ++object->refs; }

void Release(Environment* object) {
  if (--object->refs == 0) delete object;
}

bool RuntimeAvailable() { return !chromium::ChromiumExecutable().empty(); }

void CreateEnvironment(const std::u16string& browserArguments, EnvironmentDone done) {
  auto connection = chromium::DevToolsConnection::Open(
      chromium::StartChromium(chromium::ChromiumExecutable(), chromium::ToUtf8(browserArguments)));
  // The first reply tells that the browser is up and listening.
  connection->Send("Browser.getVersion", nlohmann::json::object(), "", [connection, done](bool ok, const nlohmann::json&) {
    platform::sim::PostTask([connection, done, ok] {
      if (!ok) {
        done(false, nullptr);
        return;
      }
      auto* environment = new Environment;
      environment->connection = connection;
      done(true, environment);
    });
  });
}

}  // namespace browser
