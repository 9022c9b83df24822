// The DevTools protocol over a transport: commands with their ids and replies, and events
// routed to the session they belong to. Replies and events are handled inside the message
// pump, where the transport delivers.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "browser/chromium/transport.h"
#include "platform/platform.h"

namespace chromium {

class DevToolsConnection : public std::enable_shared_from_this<DevToolsConnection> {
 public:
  // `ok` false: the command failed or the connection ended; `result` is then the error or null.
  using Reply = std::function<void(bool ok, const nlohmann::json& result)>;
  using EventHandler = std::function<void(const std::string& method, const nlohmann::json& params)>;
  // Told once, when the connection ends or is destroyed: `silence` says how the browser process
  // stopped answering when that ended it, empty otherwise. Returns why the connection ended,
  // for endReason().
  using EndHandler = std::function<std::string(const std::string& silence)>;

  // What waiting for a reply says of the browser.
  enum class Answer {
    Whenever,  // nothing: it may take as long as it takes (a script the author runs)
    // While it waits, the browser process is asked every probe interval for its version, which
    // it answers itself however busy its pages are; a probe unanswered for the probe limit ends
    // the connection. A busy page never does: the reply itself may take as long as it takes.
    Promptly,
  };

  // A null transport gives a connection that has ended already.
  static std::shared_ptr<DevToolsConnection> Open(std::shared_ptr<Transport> transport, EndHandler onEnd,
                                                  std::chrono::milliseconds probeLimit);
  ~DevToolsConnection();
  DevToolsConnection(const DevToolsConnection&) = delete;
  DevToolsConnection& operator=(const DevToolsConnection&) = delete;

  bool alive() const { return alive_; }
  bool answeredOnce() const { return answeredOnce_; }  // something came from the browser
  const std::string& endReason() const { return endReason_; }

  // Sends a command to the browser (empty session) or to an attached session. A command of a
  // dead connection, or one larger than Chromium takes in one message (it would end the
  // connection, and every scene with it), fails alone. Replies never come from inside Send.
  void Send(const std::string& method, nlohmann::json params, const std::string& session, Reply reply = {},
            Answer answer = Answer::Whenever);

  // Events of a session; "Target.detachedFromTarget" reaches the session it names. The
  // session's unanswered commands fail when it is detached.
  void SetSessionHandler(const std::string& session, EventHandler handler);
  void RemoveSession(const std::string& session);
  // Fails the session's unanswered commands now (its page is gone; Chromium answers late).
  void FailSession(const std::string& session) { FailPending(&session); }

 private:
  struct Pending {
    std::string session;
    Reply reply;
    bool prompt;
  };

  DevToolsConnection(std::shared_ptr<Transport> transport, EndHandler onEnd, std::chrono::milliseconds probeLimit);
  void OnMessage(std::string_view text);
  void Dispatch(const nlohmann::json& message);
  void Probe();
  void OnProbeAnswered();
  bool PromptPending() const;
  void FailPending(const std::string* session);  // all commands, or those of one session
  void End(const std::string& silence);

  std::shared_ptr<Transport> transport_;
  EndHandler onEnd_;
  std::chrono::milliseconds probeLimit_;
  platform::Timer probeTimer_;  // the next probe, or the end of the one unanswered
  bool probing_ = false;        // a probe waits for its answer
  bool alive_ = true;
  bool answeredOnce_ = false;
  std::string endReason_;
  int nextId_ = 1;
  std::map<int, Pending> pending_;
  std::map<std::string, EventHandler> sessions_;
};

}  // namespace chromium
