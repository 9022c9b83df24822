// The DevTools protocol over a transport the test plays: commands go out as JSON with their ids,
// replies and events are fed back as message texts, and every waiting reply fails once the
// browser is gone or keeps silent while it should answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "platform/posix/sim.h"
#include "base/base64.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/devtools_connection.h"

namespace chromium {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

// One call of a reply callback. When the browser answered with an error, ok is false and result
// holds its error object; when the command failed without an answer, ok is false and result is
// null. Records stay in the order the callbacks ran, so an index into replies_ tells which command
// was settled first.
struct ReplyRecord {
  bool ok;
  json result;
};

struct EventRecord {
  std::string method;
  json params;
};

// The browser's side of the transport: what the connection sent, and what it is fed.
class ScriptedTransport : public Transport {
 public:
  // Only stores the callbacks. Deliver and End call them directly on the caller's stack, so the
  // connection must have registered here before a test feeds it anything.
  void Receive(Received received, Ended ended) override {
    received_ = std::move(received);
    ended_ = std::move(ended);
  }
  void Send(std::string message) override {
    // A message sent after Close is dropped, so an empty queue after the end shows that nothing
    // more went out on an open transport.
    if (!closed) sent.push_back(std::move(message));
  }
  void Close() override { closed = true; }

  void Deliver(const std::string& message) {
    if (!closed) received_(message);
  }
  void End(const std::string& why) {
    if (!closed) ended_(why);
  }

  // Oldest command at the front, where ReadCommand takes it.
  std::deque<std::string> sent;
  bool closed = false;

 private:
  Received received_;
  Ended ended_;
};

class DevToolsConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(milliseconds(60000)); }

  // Starts a fresh connection, also in the middle of a test that needs another silence limit than
  // the one from SetUp. The old connection goes first: destroying it while alive adds an entry to
  // ends_, which the clear then drops. In the other order, that entry would be counted against the
  // new connection.
  void Open(milliseconds silenceLimit) {
    connection_.reset();
    ends_.clear();
    transport_ = std::make_shared<ScriptedTransport>();
    // The callback's argument is the silence text, empty when the transport ended or the
    // connection was destroyed. What it returns becomes endReason(), so an empty text reads back
    // as "ended: ".
    connection_ = DevToolsConnection::Open(
        transport_,
        [this](const std::string& silence) {
          ends_.push_back(silence);
          return "ended: " + silence;
        },
        silenceLimit);
    ASSERT_TRUE(connection_->alive());
  }

  // The callbacks write into this fixture, so the connection goes while the vectors still exist.
  // The pump then runs what is still posted, rather than leaving it to the next test.
  void TearDown() override {
    connection_.reset();
    platform::PumpMessages();
  }

  DevToolsConnection::Reply RecordReply() {
    return [this](bool ok, const json& result) { replies_.push_back({ok, result}); };
  }
  DevToolsConnection::EventHandler RecordEvents(std::vector<EventRecord>* events) {
    return [events](const std::string& method, const json& params) { events->push_back({method, params}); };
  }

  // The next command the browser received, parsed; null when there is none.
  json ReadCommand(int = 0) {
    // The nullptr turns into a JSON null, so callers can either compare with nullptr or ask
    // is_null().
    if (transport_->sent.empty()) return nullptr;
    const json command = json::parse(transport_->sent.front());
    transport_->sent.pop_front();
    return command;
  }

  // Feeds the browser's output: NUL-terminated messages, each delivered as the pipe would.
  void BrowserWrites(const std::string& bytes) {
    std::size_t start = 0;
    // For "a\0b\0" the loop delivers "a" with start at 0 and "b" with start at 2, then leaves
    // start at 4, the size. Bytes after the last NUL would leave start short of the size and fail
    // the check below.
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
      transport_->Deliver(bytes.substr(start, end - start));
    }
    ASSERT_EQ(start, bytes.size()) << "a message without its end";
  }
  // dump() escapes control characters inside strings, so the NUL added here is the only one in the
  // message and BrowserWrites cannot cut it in the middle.
  static std::string Message(const json& message) { return message.dump() + std::string(1, '\0'); }

  // Waits for the silence timer and dispatches it.
  static void PumpTheTimer() {
    // A failed ASSERT returns from this helper only; the calling test goes on and fails at its own
    // checks as well.
    ASSERT_TRUE(platform::sim::WaitForMessages(10000));
    platform::PumpMessages();
  }

  std::shared_ptr<ScriptedTransport> transport_;
  std::shared_ptr<DevToolsConnection> connection_;
  std::vector<std::string> ends_;
  std::vector<ReplyRecord> replies_;
};

// Ids start at 1 and rise by one per command, including a command that has no reply callback. An
// empty session leaves the sessionId member out altogether instead of sending an empty string.
TEST_F(DevToolsConnectionTest, CommandsCarryAnIdTheirSessionAndParameters) {
  connection_->Send("Browser.getVersion", json::object(), "");
  connection_->Send("Page.navigate", {{"url", "https://veyra-page/index.html"}}, "S1", RecordReply());

  const json first = ReadCommand();
  const json second = ReadCommand();
  EXPECT_EQ(first, (json{{"id", 1}, {"method", "Browser.getVersion"}, {"params", json::object()}}));
  EXPECT_EQ(second, (json{{"id", 2},
                          {"method", "Page.navigate"},
                          {"params", {{"url", "https://veyra-page/index.html"}}},
                          {"sessionId", "S1"}}));
}

// One write carries five messages: an error, an event, a broken text, a result and a reply with an
// unknown id. Neither the broken text nor the unknown id may end the connection or keep the others
// from arriving.
TEST_F(DevToolsConnectionTest, MessagesAreDispatchedInOrderAndAnUnreadableOneIsSkipped) {
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Runtime.evaluate", {{"expression", "x"}}, "S1", RecordReply());
  connection_->Send("Runtime.evaluate", {{"expression", "y"}}, "S1", RecordReply());
  const int first = ReadCommand()["id"];
  const int second = ReadCommand()["id"];

  // The second command is answered first, so replies_[0] belongs to it. Matching replies by the
  // order of sending instead of by id would swap the two records.
  std::string bytes = Message({{"id", second}, {"error", {{"code", -32000}, {"message", "no"}}}});
  bytes += Message({{"method", "Runtime.bindingCalled"}, {"sessionId", "S1"}, {"params", {{"payload", "ready"}}}});
  // The text stops after the colon and so is no valid JSON, but it has its NUL, which makes it a
  // whole message for the transport.
  bytes += std::string("{\"id\":") + '\0';
  bytes += Message({{"id", first}, {"result", {{"value", "x"}}}});
  bytes += Message({{"id", 999}, {"result", json::object()}});  // answers nothing that waits
  BrowserWrites(bytes);
  platform::PumpMessages();

  ASSERT_EQ(replies_.size(), 2u);
  EXPECT_FALSE(replies_[0].ok);
  EXPECT_EQ(replies_[0].result, (json{{"code", -32000}, {"message", "no"}}));
  EXPECT_TRUE(replies_[1].ok);
  EXPECT_EQ(replies_[1].result, (json{{"value", "x"}}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "Runtime.bindingCalled");
  EXPECT_EQ(events[0].params, (json{{"payload", "ready"}}));
  EXPECT_TRUE(connection_->alive());
}

TEST_F(DevToolsConnectionTest, ADetachedSessionLosesOnlyItsOwnWaitingReplies) {
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Page.enable", json::object(), "S1", RecordReply());
  connection_->Send("Target.getTargets", json::object(), "", RecordReply());
  // Drops the command of S1, so that the next read gives the one sent without a session.
  ReadCommand();
  const int browserCommand = ReadCommand()["id"];

  // The detached session is named in params, not in a top-level sessionId. The connection fails
  // the waiting command of S1 with a null result and still passes the event to the handler of S1,
  // while the command without a session keeps waiting.
  BrowserWrites(Message({{"method", "Target.detachedFromTarget"}, {"params", {{"sessionId", "S1"}}}}));
  platform::PumpMessages();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_FALSE(replies_[0].ok);
  EXPECT_TRUE(replies_[0].result.is_null());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "Target.detachedFromTarget");

  BrowserWrites(Message({{"id", browserCommand}, {"result", json::object()}}));
  platform::PumpMessages();
  ASSERT_EQ(replies_.size(), 2u);
  EXPECT_TRUE(replies_[1].ok) << "the browser's own command is still answered";
}

// A page's first requests can reach the plug-in before the commit of the document that made
// them: they are answered once their frame has committed, and refused when it is removed first.
TEST_F(DevToolsConnectionTest, RequestsThatOvertakeTheirFramesCommitWaitForIt) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char folder[] = "/tmp/veyra-held-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before any request asks for it.
  std::ofstream(std::string(folder) + "/lib.js") << "var lib = 1;";
  auto target = std::make_shared<Target>();
  target->connection = connection_;
  target->targetId = "main";
  target->session = "S1";
  target->hostFolders = {{"scene.veyra.example", std::string(folder) + "/"}};
  ListenToTarget(target);
  const auto event = [this](const char* method, const json& params) {
    BrowserWrites(Message({{"method", method}, {"sessionId", "S1"}, {"params", params}}));
    platform::PumpMessages();
  };
  const auto paused = [&event](const char* id, const char* frame) {
    event("Fetch.requestPaused", {{"requestId", id},
                                  {"frameId", frame},
                                  {"resourceType", "Script"},
                                  {"request", {{"url", "https://scene.veyra.example/lib.js"}}}});
  };

  // The frame id equals targetId, so this is a request of the main frame. No frameNavigated event
  // has arrived for it yet, so its origin is unknown and the request is held.
  paused("first", "main");
  event("Page.frameAttached", {{"frameId", "child"}, {"parentFrameId", "main"}});
  paused("of-child", "child");
  EXPECT_TRUE(ReadCommand(200).is_null()) << "answered before any frame committed";

  // The committed origin's host is a key of hostFolders, so "first" is answered from the folder.
  // The commit decides only the main frame's request: "of-child" still waits for the child's own.
  event("Page.frameNavigated", {{"frame", {{"id", "main"}, {"securityOrigin", "https://scene.veyra.example"}}}});
  const json answer = ReadCommand();
  EXPECT_EQ(answer["method"], "Fetch.fulfillRequest");
  EXPECT_EQ(answer["params"]["requestId"], "first");
  EXPECT_EQ(answer["params"]["responseCode"], 200);
  EXPECT_EQ(answer["params"]["body"], base::Base64Encode("var lib = 1;"));
  EXPECT_TRUE(ReadCommand(200).is_null()) << "answered before the child committed";

  // Removing the frame settles its held request with a refusal, since its commit can no longer
  // come.
  event("Page.frameDetached", {{"frameId", "child"}});
  const json refusal = ReadCommand();
  EXPECT_EQ(refusal["method"], "Fetch.failRequest");
  EXPECT_EQ(refusal["params"]["requestId"], "of-child");
  // This frame is already known as removed, so its request is refused at once. Held like one of an
  // unknown frame, it would wait for a commit until its timeout.
  paused("late", "child");
  const json lateRefusal = ReadCommand();
  EXPECT_EQ(lateRefusal["method"], "Fetch.failRequest");
  EXPECT_EQ(lateRefusal["params"]["requestId"], "late");
  EXPECT_TRUE(target->heldRequests.empty());

  target->closed = true;
  target.reset();
  std::filesystem::remove_all(folder);
}

// A request of a frame that never commits is refused once held for the target's timeout, however
// many frame events serve it again meanwhile.
TEST_F(DevToolsConnectionTest, ARequestOfAFrameThatNeverCommitsIsRefusedInTime) {
  auto target = std::make_shared<Target>();
  target->connection = connection_;
  target->targetId = "main";
  target->session = "S1";
  target->hostFolders = {{"scene.veyra.example", "/nonexistent/"}};
  // Short enough for the loop below to see the deadline pass.
  target->heldRequestTimeout = milliseconds(300);
  ListenToTarget(target);
  const auto event = [this](const char* method, const json& params) {
    BrowserWrites(Message({{"method", method}, {"sessionId", "S1"}, {"params", params}}));
    platform::PumpMessages();
  };
  event("Page.frameAttached", {{"frameId", "silent"}, {"parentFrameId", "main"}});
  event("Fetch.requestPaused", {{"requestId", "held"},
                                {"frameId", "silent"},
                                {"resourceType", "Image"},
                                {"request", {{"url", "https://scene.veyra.example/a.png"}}}});
  json refusal;
  // The deadline has to stay the one set when the request was first held. If serving it again
  // renewed the deadline, the constant churn would keep pushing it back and no refusal would come;
  // the bound of 200 rounds then turns an endless wait into a failure.
  for (int round = 0; round < 200 && refusal.is_null(); ++round) {
    // Frame churn, each event serving the held request again.
    event("Page.frameAttached", {{"frameId", "churn" + std::to_string(round)}, {"parentFrameId", "main"}});
    // Each round removes the frame it attached, so "silent" is the one child frame left in place
    // and its request is never decided by a commit or a removal.
    event("Page.frameDetached", {{"frameId", "churn" + std::to_string(round)}});
    platform::sim::WaitForMessages(20);
    platform::PumpMessages();
    refusal = ReadCommand();
  }
  ASSERT_FALSE(refusal.is_null()) << "still held after 200 rounds";
  EXPECT_EQ(refusal["method"], "Fetch.failRequest");
  EXPECT_EQ(refusal["params"]["requestId"], "held");
  EXPECT_TRUE(target->heldRequests.empty());
  target->closed = true;
}

TEST_F(DevToolsConnectionTest, WhenTheTransportEndsEveryWaitingReplyFailsAndSessionsAreDetached) {
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Page.enable", json::object(), "S1", RecordReply());
  connection_->Send("Target.getTargets", json::object(), "", RecordReply());

  // Everything checked up to the clear below happens inside this call, with no pump in between:
  // the callback is told, both replies fail with null, and the handler of S1 gets a detach event
  // that the browser never sent.
  transport_->End("");
  EXPECT_FALSE(connection_->alive());
  EXPECT_EQ(ends_, std::vector<std::string>{""});
  EXPECT_EQ(connection_->endReason(), "ended: ");
  ASSERT_EQ(replies_.size(), 2u);
  for (const ReplyRecord& reply : replies_) {
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.result.is_null());
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "Target.detachedFromTarget");
  EXPECT_EQ(events[0].params, (json{{"sessionId", "S1"}}));

  // Drops the two commands sent while alive, so the check for an empty queue below speaks only of
  // the command sent after the end.
  transport_->sent.clear();
  // On an ended connection the failure is posted and arrives with the next pump. A callback run
  // from inside Send could surprise a caller that is still changing its own state.
  connection_->Send("Browser.getVersion", json::object(), "", RecordReply());
  EXPECT_EQ(replies_.size(), 2u) << "answered from inside Send";
  platform::PumpMessages();
  ASSERT_EQ(replies_.size(), 3u);
  EXPECT_FALSE(replies_.back().ok);
  EXPECT_TRUE(transport_->sent.empty());
  // The end was already told when the transport ended, so the destructor must not add a second
  // entry.
  connection_.reset();
  EXPECT_EQ(ends_.size(), 1u) << "told its end twice";
}

TEST_F(DevToolsConnectionTest, ACommandTooLargeForOneMessageFailsAloneAndTheConnectionGoesOn) {
  // 100u << 20 is 104857600 characters, and the JSON around them makes the command larger still.
  // It never reaches the transport, and its failure comes from the pump as it does after an end.
  connection_->Send("Runtime.evaluate", {{"expression", std::string(100u << 20, 'x')}}, "S1", RecordReply());
  EXPECT_TRUE(transport_->sent.empty());
  EXPECT_TRUE(replies_.empty()) << "answered from inside Send";
  platform::PumpMessages();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_FALSE(replies_[0].ok);

  connection_->Send("Runtime.evaluate", {{"expression", "1"}}, "S1", RecordReply());
  EXPECT_TRUE(connection_->alive());
  EXPECT_EQ(ReadCommand()["params"]["expression"], "1");
}

TEST_F(DevToolsConnectionTest, DestroyingALiveConnectionClosesItsTransportAndTellsItsEnd) {
  // This is the last reference, so the destructor runs here. The end is told with an empty text
  // because no silence caused it.
  connection_.reset();
  EXPECT_TRUE(transport_->closed);
  EXPECT_EQ(ends_, std::vector<std::string>{""});
}

// With a probe limit of zero, each probe is due at once and must be answered before the next
// pump round.
TEST_F(DevToolsConnectionTest, ABrowserProcessThatLeavesItsProbeUnansweredWhileAPromptCommandWaitsIsGone) {
  Open(milliseconds(0));
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Runtime.evaluate", {{"expression", "for(;;);"}}, "S1", RecordReply());
  // Asking for a prompt answer is what makes the connection probe. The evaluate command before it
  // may run for any length of time and would not cause a probe by itself.
  connection_->Send("Target.createTarget", json::object(), "", RecordReply(), DevToolsConnection::Answer::Promptly);
  ReadCommand();
  ReadCommand();

  // The first timer sends the probe and the second, with that probe still unanswered, ends the
  // connection. The two commands were read above, so the next one read is the probe.
  PumpTheTimer();
  const json probe = ReadCommand();
  EXPECT_EQ(probe["method"], "Browser.getVersion");
  EXPECT_FALSE(probe.contains("sessionId"));  // the browser process's own, not a page's
  EXPECT_TRUE(connection_->alive());
  PumpTheTimer();
  EXPECT_FALSE(connection_->alive());
  EXPECT_TRUE(transport_->closed);
  EXPECT_EQ(ends_, std::vector<std::string>{"its browser process did not answer for 0 seconds"});
  EXPECT_EQ(connection_->endReason(), "ended: its browser process did not answer for 0 seconds");
  ASSERT_EQ(replies_.size(), 2u);
  // The end fails both waiting commands, including the evaluate command that had no promise of a
  // quick answer.
  EXPECT_FALSE(replies_[0].ok);
  EXPECT_FALSE(replies_[1].ok);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "Target.detachedFromTarget");
}

// A page busy for as long as it takes (the new tab beside a heavy scene) never ends the
// browser while the browser process answers, and its late reply still arrives; a probe's
// error is an answer too.
TEST_F(DevToolsConnectionTest, ABusyPageNeverEndsABrowserWhoseProcessAnswersItsProbes) {
  Open(milliseconds(0));
  connection_->Send("Target.attachToTarget", json::object(), "", RecordReply(), DevToolsConnection::Answer::Promptly);
  const json command = ReadCommand();
  for (int round = 0; round < 20; ++round) {
    PumpTheTimer();
    const json probe = ReadCommand();
    ASSERT_EQ(probe["method"], "Browser.getVersion") << round;
    // Rounds 4, 9, 14 and 19 answer with an error and the other sixteen with a result. Both must
    // count as a sign of life, or the timer of the next round would end the connection.
    const json answer = round % 5 == 4 ? json{{"id", probe["id"]}, {"error", {{"message", "busy"}}}}
                                       : json{{"id", probe["id"]}, {"result", {{"product", "Chrome"}}}};
    BrowserWrites(Message(answer));
  }
  EXPECT_TRUE(connection_->alive());
  EXPECT_TRUE(replies_.empty());
  // The prompt command is answered only now, after twenty probes, and its callback runs during
  // delivery, without a pump.
  BrowserWrites(Message({{"id", command["id"]}, {"result", {{"sessionId", "S9"}}}}));
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_TRUE(replies_[0].ok);
  // Nothing prompt waits any more: no probe goes out.
  PumpTheTimer();
  EXPECT_EQ(ReadCommand(), nullptr);
  EXPECT_TRUE(connection_->alive());
}

TEST_F(DevToolsConnectionTest, OnlyAWaitingPromptCommandSendsProbes) {
  Open(milliseconds(0));
  connection_->Send("Runtime.evaluate", {{"expression", "for(;;);"}}, "S1", RecordReply());  // may run long
  connection_->Send("Target.createTarget", json::object(), "", RecordReply(), DevToolsConnection::Answer::Promptly);
  ReadCommand();
  // The first read above dropped the evaluate command, so this one takes the id of createTarget
  // and answers it. That leaves only the command that may run long, and the timer must pass
  // without a probe.
  BrowserWrites(Message({{"id", ReadCommand()["id"]}, {"result", {{"targetId", "T"}}}}));

  PumpTheTimer();
  EXPECT_EQ(ReadCommand(), nullptr);
  EXPECT_TRUE(connection_->alive());
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_TRUE(replies_[0].ok);
}

}  // namespace
}  // namespace chromium
