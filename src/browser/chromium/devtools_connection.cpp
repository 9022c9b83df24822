/*
 * Sends numbered JSON commands through a transport and sorts what comes back: a message with an id
 * goes to the reply waiting in pending_, and an event to the handler of its session. While a
 * prompt command waits, one timer alternates between sending a version probe and timing its
 * answer. A lost transport, a missing one or an unanswered probe leads to End, which closes the
 * transport, fails the waiting replies and then tells the sessions they are detached. Replies and
 * handlers may call back into the connection, so the maps are changed before they run.
 */
#include "browser/chromium/devtools_connection.h"

#include <algorithm>
#include <vector>

#include "browser/chromium/devtools_json.h"
#include "browser/chromium/duration_text.h"
#include "platform/platform.h"

namespace chromium {
namespace {

// The longest command text Chromium takes from the pipe in one message (with its NUL, one byte
// under 100 MiB); a longer one would end the connection.
constexpr std::size_t kMaxCommandBytes = (100u << 20) - 2;
// How often the browser process is asked whether it is there while a prompt command waits (the
// first time at once).
constexpr std::chrono::milliseconds kProbeInterval{1000};

void PostFailure(DevToolsConnection::Reply reply) {
  if (reply) platform::PostTask([reply] { reply(false, nullptr); });
}

}  // namespace

std::shared_ptr<DevToolsConnection> DevToolsConnection::Open(std::shared_ptr<Transport> transport, EndHandler onEnd,
                                                             std::chrono::milliseconds probeLimit) {
  std::shared_ptr<DevToolsConnection> connection(
      new DevToolsConnection(std::move(transport), std::move(onEnd), probeLimit));
  if (!connection->transport_) {
    connection->End("");
    return connection;
  }
  // The connection owns the transport, so callbacks holding it strongly could form a cycle that
  // keeps both alive.
  std::weak_ptr<DevToolsConnection> weak = connection;
  connection->transport_->Receive(
      [weak](std::string_view text) {
        if (std::shared_ptr<DevToolsConnection> self = weak.lock()) self->OnMessage(text);
      },
      [weak](const std::string& why) {
        if (std::shared_ptr<DevToolsConnection> self = weak.lock()) self->End(why);
      });
  return connection;
}

DevToolsConnection::DevToolsConnection(std::shared_ptr<Transport> transport, EndHandler onEnd,
                                       std::chrono::milliseconds probeLimit)
    : transport_(std::move(transport)),
      onEnd_(std::move(onEnd)),
      probeLimit_(probeLimit),
      probeTimer_([this] { Probe(); }) {}

// After End nothing is left to do, which keeps onEnd_ to a single call. Otherwise the waiting
// replies are dropped uncalled and the sessions hear of no detachment.
DevToolsConnection::~DevToolsConnection() {
  if (!alive_) return;
  if (transport_) transport_->Close();
  if (onEnd_) onEnd_("");
}

void DevToolsConnection::Send(const std::string& method, nlohmann::json params, const std::string& session,
                              Reply reply, Answer answer) {
  const int id = nextId_++;
  nlohmann::json command = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (!session.empty()) command["sessionId"] = session;
  // Invalid UTF-8 in a parameter is replaced, where the default error handler would throw.
  std::string text = command.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!alive_ || text.size() > kMaxCommandBytes) {
    PostFailure(std::move(reply));
    return;
  }
  transport_->Send(std::move(text));
  // Without a reply nothing is stored, so the answer is ignored in Dispatch and Promptly starts no
  // probe.
  if (!reply) return;
  const bool prompt = answer == Answer::Promptly;
  pending_[id] = {session, std::move(reply), prompt};
  // One probe serves all prompt commands, so a running timer or an open probe is left alone;
  // restarting it would push back the deadline.
  if (prompt && !probing_ && !probeTimer_.running()) probeTimer_.Start(std::chrono::milliseconds(0));
}

void DevToolsConnection::SetSessionHandler(const std::string& session, EventHandler handler) {
  sessions_[session] = std::move(handler);
}

void DevToolsConnection::RemoveSession(const std::string& session) { sessions_.erase(session); }

void DevToolsConnection::OnMessage(std::string_view text) {
  // A reply or handler may release the last outside reference while this still runs.
  std::shared_ptr<DevToolsConnection> keepAlive = shared_from_this();
  answeredOnce_ = true;
  std::optional<nlohmann::json> message = ParseDevToolsMessage(text);
  if (!message || !message->is_object()) return;
  try {
    Dispatch(*message);
  } catch (const nlohmann::json::exception&) {
    // a message of an unexpected shape is dropped; the connection goes on
  }
}

void DevToolsConnection::Dispatch(const nlohmann::json& message) {
  if (message.contains("id")) {
    auto found = pending_.find(message.value("id", 0));
    if (found == pending_.end()) return;
    // The entry is taken out before the call, since the reply may send commands or end the
    // connection, which would otherwise fail it a second time.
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
    // The detached session is named in the parameters, while the envelope carries the session that
    // reports it. Its waiting commands fail before its handler hears of the event.
    session = params.value("sessionId", "");
    FailPending(&session);
  }
  auto handler = sessions_.find(session);
  if (handler == sessions_.end()) return;
  EventHandler copy = handler->second;  // the handler may remove its session
  copy(method, params);
}

bool DevToolsConnection::PromptPending() const {
  return std::any_of(pending_.begin(), pending_.end(), [](const auto& entry) { return entry.second.prompt; });
}

// The probe timer ran out: with a probe unanswered the browser process is gone; otherwise, while
// a prompt command waits, the next probe goes out.
void DevToolsConnection::Probe() {
  std::shared_ptr<DevToolsConnection> keepAlive = shared_from_this();
  if (!alive_) return;
  if (probing_) {
    End("its browser process did not answer for " + DurationText(probeLimit_));
    return;
  }
  if (!PromptPending()) return;
  probing_ = true;
  std::weak_ptr<DevToolsConnection> weak = weak_from_this();
  // An error counts as an answer too, since it also shows that the process responds.
  Send("Browser.getVersion", nlohmann::json::object(), "", [weak](bool, const nlohmann::json&) {
    if (std::shared_ptr<DevToolsConnection> self = weak.lock()) self->OnProbeAnswered();
  });
  probeTimer_.Start(probeLimit_);
}

void DevToolsConnection::OnProbeAnswered() {
  // End fails the open probe as well, so this can run on a dead connection and must not start the
  // timer again.
  if (!alive_) return;
  probing_ = false;
  probeTimer_.Stop();
  // A limit shorter than the interval also sets the pace: with 400 ms the next probe goes out
  // after 400 ms, not 1000.
  if (PromptPending()) probeTimer_.Start(std::min(kProbeInterval, probeLimit_));
}

void DevToolsConnection::FailPending(const std::string* session) {
  // Replies are collected first and called after the loop, because one that sends a command would
  // change pending_ during the iteration.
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

void DevToolsConnection::End(const std::string& silence) {
  if (!alive_) return;
  std::shared_ptr<DevToolsConnection> keepAlive = weak_from_this().lock();
  // Cleared first, so that a nested End returns at once and commands sent by the callbacks below
  // fail through a posted task. The end reason is set before the replies run, so they can read it.
  alive_ = false;
  probeTimer_.Stop();
  if (transport_) transport_->Close();
  endReason_ = onEnd_ ? onEnd_(silence) : silence;
  FailPending(nullptr);
  // The handlers run from a local map, so one that removes its session does not disturb the loop.
  std::map<std::string, EventHandler> sessions;
  sessions.swap(sessions_);
  for (auto& [session, handler] : sessions) handler("Target.detachedFromTarget", {{"sessionId", session}});
}

}  // namespace chromium
