// The DevTools connection over a socket pair standing in for Chromium's pipe: commands go out as
// NUL-terminated JSON, replies and events come back in whatever pieces the reads deliver, and
// every waiting reply fails once the browser is gone.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "base/base64.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/devtools_connection.h"

namespace chromium {
namespace {

using nlohmann::json;

struct ReplyRecord {
  bool ok;
  json result;
};

struct EventRecord {
  std::string method;
  json params;
};

class DevToolsConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The connection owns a browser process and waits for it when it closes: a child that ends
    // at once stands in for it (forked before the sockets exist, so that it holds none of their
    // ends); the test itself plays the browser's ends of the pipe.
    ChromiumProcess process;
    process.pid = fork();
    if (process.pid == 0) _exit(0);
    ASSERT_GT(process.pid, 0);

    int commands[2];
    int events[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, events), 0);
    fcntl(events[0], F_SETFL, fcntl(events[0], F_GETFL) | O_NONBLOCK);
    browserCommands_ = commands[1];
    browserEvents_ = events[1];

    process.commandFd = commands[0];
    process.eventFd = events[0];
    connection_ = DevToolsConnection::Open(process);
    ASSERT_TRUE(connection_->alive());
  }

  void TearDown() override {
    connection_.reset();
    platform::PumpMessages();
    CloseBrowserCommands();
    CloseBrowserEvents();
  }

  DevToolsConnection::Reply RecordReply() {
    return [this](bool ok, const json& result) { replies_.push_back({ok, result}); };
  }
  DevToolsConnection::EventHandler RecordEvents(std::vector<EventRecord>* events) {
    return [events](const std::string& method, const json& params) { events->push_back({method, params}); };
  }

  // The next command the browser receives, parsed; null when none arrives in time.
  json ReadCommand(int timeoutMs = 5000) {
    std::string bytes;
    for (char c; bytes.empty() || bytes.back() != '\0';) {
      pollfd readable{browserCommands_, POLLIN, 0};
      if (poll(&readable, 1, timeoutMs) != 1 || read(browserCommands_, &c, 1) != 1) return nullptr;
      bytes.push_back(c);
    }
    bytes.pop_back();
    return json::parse(bytes);
  }

  void BrowserWrites(const std::string& bytes) {
    ASSERT_EQ(write(browserEvents_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  static std::string Message(const json& message) { return message.dump() + std::string(1, '\0'); }

  void CloseBrowserCommands() {
    if (browserCommands_ >= 0) close(browserCommands_);
    browserCommands_ = -1;
  }
  void CloseBrowserEvents() {
    if (browserEvents_ >= 0) close(browserEvents_);
    browserEvents_ = -1;
  }

  std::shared_ptr<DevToolsConnection> connection_;
  int browserCommands_ = -1;
  int browserEvents_ = -1;
  std::vector<ReplyRecord> replies_;
};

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

TEST_F(DevToolsConnectionTest, AMessageSplitAcrossReadsIsDispatchedWhenItsEndArrives) {
  connection_->Send("Runtime.evaluate", {{"expression", "1+1"}}, "S1", RecordReply());
  const int id = ReadCommand()["id"];
  const std::string reply = Message({{"id", id}, {"result", {{"result", {{"value", 2}}}}}});

  const std::size_t pieces[] = {1, reply.size() / 2, reply.size() - 1};  // the last piece: the NUL
  std::size_t sent = 0;
  for (std::size_t end : pieces) {
    BrowserWrites(reply.substr(sent, end - sent));
    sent = end;
    platform::PumpMessages();
    EXPECT_TRUE(replies_.empty()) << "dispatched after " << end << " of " << reply.size() << " bytes";
  }
  BrowserWrites(reply.substr(sent));
  platform::PumpMessages();

  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_TRUE(replies_[0].ok);
  EXPECT_EQ(replies_[0].result, (json{{"result", {{"value", 2}}}}));
}

TEST_F(DevToolsConnectionTest, MessagesInOneReadAreDispatchedInOrderAndAnUnreadableOneIsSkipped) {
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Runtime.evaluate", {{"expression", "x"}}, "S1", RecordReply());
  connection_->Send("Runtime.evaluate", {{"expression", "y"}}, "S1", RecordReply());
  const int first = ReadCommand()["id"];
  const int second = ReadCommand()["id"];

  std::string bytes = Message({{"id", second}, {"error", {{"code", -32000}, {"message", "no"}}}});
  bytes += Message({{"method", "Runtime.bindingCalled"}, {"sessionId", "S1"}, {"params", {{"payload", "ready"}}}});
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
  ReadCommand();
  const int browserCommand = ReadCommand()["id"];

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
  char folder[] = "/tmp/veyra-held-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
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

  paused("first", "main");
  event("Page.frameAttached", {{"frameId", "child"}, {"parentFrameId", "main"}});
  paused("of-child", "child");
  EXPECT_TRUE(ReadCommand(200).is_null()) << "answered before any frame committed";

  event("Page.frameNavigated", {{"frame", {{"id", "main"}, {"securityOrigin", "https://scene.veyra.example"}}}});
  const json answer = ReadCommand();
  EXPECT_EQ(answer["method"], "Fetch.fulfillRequest");
  EXPECT_EQ(answer["params"]["requestId"], "first");
  EXPECT_EQ(answer["params"]["responseCode"], 200);
  EXPECT_EQ(answer["params"]["body"], base::Base64Encode("var lib = 1;"));
  EXPECT_TRUE(ReadCommand(200).is_null()) << "answered before the child committed";

  event("Page.frameDetached", {{"frameId", "child"}});
  const json refusal = ReadCommand();
  EXPECT_EQ(refusal["method"], "Fetch.failRequest");
  EXPECT_EQ(refusal["params"]["requestId"], "of-child");
  paused("late", "child");
  const json lateRefusal = ReadCommand();
  EXPECT_EQ(lateRefusal["method"], "Fetch.failRequest");
  EXPECT_EQ(lateRefusal["params"]["requestId"], "late");
  EXPECT_TRUE(target->heldRequests.empty());

  target->closed = true;
  target.reset();
  std::filesystem::remove_all(folder);
}

struct BrowserLoss {
  const char* name;
  bool closeEvents;    // the browser's output ends: the next read sees the end
  bool closeCommands;  // the browser's input is gone: the next send fails
};
void PrintTo(const BrowserLoss& loss, std::ostream* out) { *out << loss.name; }

class DevToolsConnectionLoss : public DevToolsConnectionTest, public ::testing::WithParamInterface<BrowserLoss> {};

TEST_P(DevToolsConnectionLoss, EveryWaitingReplyFailsAndSessionsAreDetached) {
  const BrowserLoss& loss = GetParam();
  std::vector<EventRecord> events;
  connection_->SetSessionHandler("S1", RecordEvents(&events));
  connection_->Send("Page.enable", json::object(), "S1", RecordReply());
  connection_->Send("Target.getTargets", json::object(), "", RecordReply());
  ReadCommand();
  ReadCommand();

  if (loss.closeEvents) {
    CloseBrowserEvents();
    platform::PumpMessages();
  }
  if (loss.closeCommands) {
    CloseBrowserCommands();
    connection_->Send("Runtime.evaluate", {{"expression", "1"}}, "S1", RecordReply());
  }

  EXPECT_FALSE(connection_->alive());
  ASSERT_EQ(replies_.size(), loss.closeCommands ? 3u : 2u);
  for (const ReplyRecord& reply : replies_) {
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.result.is_null());
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "Target.detachedFromTarget");
  EXPECT_EQ(events[0].params, (json{{"sessionId", "S1"}}));

  connection_->Send("Browser.getVersion", json::object(), "", RecordReply());
  EXPECT_FALSE(replies_.back().ok) << "a dead connection answers at once";
  EXPECT_EQ(replies_.size(), loss.closeCommands ? 4u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Browser, DevToolsConnectionLoss,
                         ::testing::Values(BrowserLoss{"OutputEnds", true, false},
                                           BrowserLoss{"InputGone", false, true}),
                         [](const ::testing::TestParamInfo<BrowserLoss>& info) { return info.param.name; });

}  // namespace
}  // namespace chromium
