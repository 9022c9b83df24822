#include "browser/chromium/devtools_connection.h"

#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "browser/chromium/devtools_json.h"
#include "platform/posix/sim.h"

namespace chromium {
namespace {

// Chromium reads a message of up to 100 MiB from the pipe and drops the connection on a
// larger one.
constexpr std::size_t kMaxCommandBytes = (100u << 20) - 1;

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::shared_ptr<DevToolsConnection> DevToolsConnection::Open(ChromiumProcess process) {
  std::shared_ptr<DevToolsConnection> connection(new DevToolsConnection(process));
  if (process.pid <= 0) {
    connection->alive_ = false;
    return connection;
  }
  std::weak_ptr<DevToolsConnection> weak = connection;
  connection->readSource_ = platform::sim::AddReadSource(process.eventFd, [weak] {
    if (std::shared_ptr<DevToolsConnection> self = weak.lock()) self->OnReadable();
  });
  return connection;
}

DevToolsConnection::DevToolsConnection(ChromiumProcess process) : process_(std::move(process)) {}

DevToolsConnection::~DevToolsConnection() {
  if (readSource_) platform::sim::RemoveSource(readSource_);
  StopChromium(process_);
}

void DevToolsConnection::Send(const std::string& method, nlohmann::json params, const std::string& session,
                              Reply reply) {
  const int id = nextId_++;
  nlohmann::json command = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (!session.empty()) command["sessionId"] = session;
  std::string bytes = command.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  bytes.push_back('\0');
  if (alive_ && bytes.size() > kMaxCommandBytes) {
    if (reply) reply(false, nullptr);
    return;
  }
  if (!alive_ || !SendAll(process_.commandFd, bytes)) {
    End();
    if (reply) reply(false, nullptr);
    return;
  }
  if (reply) pending_[id] = {session, std::move(reply)};
}

void DevToolsConnection::SetSessionHandler(const std::string& session, EventHandler handler) {
  sessions_[session] = std::move(handler);
}

void DevToolsConnection::RemoveSession(const std::string& session) { sessions_.erase(session); }

void DevToolsConnection::OnReadable() {
  std::shared_ptr<DevToolsConnection> keepAlive = shared_from_this();
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(process_.eventFd, chunk, sizeof chunk);
    if (n > 0) {
      inbox_.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      End();
      return;
    }
    break;
  }
  std::size_t start = 0;
  for (std::size_t end; alive_ && (end = inbox_.find('\0', start)) != std::string::npos; start = end + 1) {
    std::optional<nlohmann::json> message = ParseDevToolsMessage(std::string_view(inbox_).substr(start, end - start));
    if (!message || !message->is_object()) continue;
    try {
      Dispatch(*message);
    } catch (const nlohmann::json::exception&) {
      // a message of an unexpected shape is dropped; the connection goes on
    }
  }
  inbox_.erase(0, start);
}

void DevToolsConnection::Dispatch(const nlohmann::json& message) {
  if (message.contains("id")) {
    auto found = pending_.find(message.value("id", 0));
    if (found == pending_.end()) return;
    Reply reply = std::move(found->second.reply);
    pending_.erase(found);
    if (message.contains("error")) {
      reply(false, message["error"]);
    } else {
      reply(true, message.value("result", nlohmann::json::object()));
    }
    return;
  }
  const std::string method = message.value("method", "");
  const nlohmann::json params = message.value("params", nlohmann::json::object());
  std::string session = message.value("sessionId", "");
  if (method == "Target.detachedFromTarget") {
    session = params.value("sessionId", "");
    FailPending(&session);
  }
  auto handler = sessions_.find(session);
  if (handler == sessions_.end()) return;
  EventHandler copy = handler->second;  // the handler may remove its session
  copy(method, params);
}

void DevToolsConnection::FailPending(const std::string* session) {
  std::vector<Reply> failed;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!session || it->second.session == *session) {
      failed.push_back(std::move(it->second.reply));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Reply& reply : failed) reply(false, nullptr);
}

void DevToolsConnection::End() {
  if (!alive_) return;
  alive_ = false;
  if (readSource_) platform::sim::RemoveSource(readSource_);
  readSource_ = 0;
  FailPending(nullptr);
  std::map<std::string, EventHandler> sessions;
  sessions.swap(sessions_);
  for (auto& [session, handler] : sessions) handler("Target.detachedFromTarget", {{"sessionId", session}});
}

}  // namespace chromium
