// No C++ exception leaves an export: what throws below one (here the host's own callbacks,
// reached from inside the export, also while it pumps messages) ends that work, and the
// export returns its usual answer.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "base/utf.h"
#include "catalogue/action_ids.h"
#include "host/exports.h"
#include "page/messages.h"
#include "scene_host_fixture.h"

namespace {

int addActionCalls = 0;

void VEYRA_STDCALL AddActionThrowingAtThird(std::int32_t, const char*, const char*, const unsigned char*,
                                            std::int32_t, std::int32_t) {
  if (++addActionCalls == 3) throw std::bad_alloc();
}

using ExportNoThrow = SceneHostTest;

TEST_F(ExportNoThrow, RegistrationEndsAtTheThrowingCall) {
  addActionCalls = 0;
  EXPECT_NO_THROW(_nbRegisterPlugIn(&AddActionThrowingAtThird, 0, 0, nullptr));
  EXPECT_EQ(addActionCalls, 3);
}

TEST_F(ExportNoThrow, ActionsAnswerTrueWhenTheHostThrows) {
  struct Case {
    const char* what;
    int id;
    bool sceneAwaitingReady;  // a live scene whose "ready" waits in the queue
    void (*prepare)();
  };
  const Case cases[] = {
      {"the window query throws during VeyraCreate", catalogue::ids::kCreate, false,
       [] { hostlink::Host().interfaceAccess = [](std::int32_t, char**) -> unsigned char { throw std::runtime_error("host"); }; }},
      {"HostSetVariable throws for the \"ready\" that the ready wait pumps", catalogue::ids::kGetPosition, true,
       [] { hostlink::Host().setVariable = [](const char*, const char*) { throw std::bad_alloc(); }; }},
  };
  const hostlink::HostContext answering = hostlink::Host();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hostlink::Host() = answering;
    scene::ResetScenes();
    if (c.sceneAwaitingReady) {
      browser::WebView* webView = CreateLiveScene("Rectangle1");
      ASSERT_NE(webView, nullptr);
      fake::PostPageMessage(webView, base::Utf8ToWide(page::messages::kReady));
    } else {
      AddRectangle("Rectangle1");
    }
    c.prepare();
    char rect[] = "Rectangle1";
    char object[] = "box1";
    char variable[] = "[Position]";
    char* slots[7] = {rect, object, variable};
    unsigned char answer = 0;
    EXPECT_NO_THROW(answer = _nbExecAction(c.id, slots));
    EXPECT_EQ(answer, 1);
  }
}

}  // namespace
