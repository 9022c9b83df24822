// The DevTools connection to one Chromium process: commands with their replies, and events
// routed to the session they belong to. Replies and events are handled inside the message
// pump (the event pipe is a read source of the thread's queue).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "browser/chromium/chromium_process.h"

namespace chromium {

class DevToolsConnection : public std::enable_shared_from_this<DevToolsConnection> {
 public:
  // `ok` false: the command failed or the connection ended; `result` is then the error or null.
  using Reply = std::function<void(bool ok, const nlohmann::json& result)>;
  using EventHandler = std::function<void(const std::string& method, const nlohmann::json& params)>;

  static std::shared_ptr<DevToolsConnection> Open(ChromiumProcess process);
  ~DevToolsConnection();
  DevToolsConnection(const DevToolsConnection&) = delete;
  DevToolsConnection& operator=(const DevToolsConnection&) = delete;

  bool alive() const { return alive_; }

  // Why the browser went away (see DescribeEndedChromium); for a connection that ended.
  std::string DescribeEnd() { return DescribeEndedChromium(process_); }

  // Sends a command to the browser (empty session) or to an attached session. A dead
  // connection answers every command with a failure.
  // A command larger than Chromium takes in one message (it would end the connection, and
  // every scene with it) fails alone.
  void Send(const std::string& method, nlohmann::json params, const std::string& session, Reply reply = {});

  // Events of a session; "Target.detachedFromTarget" reaches the session it names. The
  // session's unanswered commands fail when it is detached.
  void SetSessionHandler(const std::string& session, EventHandler handler);
  void RemoveSession(const std::string& session);

 private:
  explicit DevToolsConnection(ChromiumProcess process);
  void OnReadable();
  void Dispatch(const nlohmann::json& message);
  void FailPending(const std::string* session);  // all commands, or those of one session
  void End();

  struct Pending {
    std::string session;
    Reply reply;
  };

  ChromiumProcess process_;
  int readSource_ = 0;
  bool alive_ = true;
  std::string inbox_;
  int nextId_ = 1;
  std::map<int, Pending> pending_;
  std::map<std::string, EventHandler> sessions_;
};

}  // namespace chromium
