// Which frame made a paused request and whether a scene host may answer it: the frame tree
// kept from Page events, with its bounded memory of removed frames, and the trust rules.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "browser/chromium/context_origins.h"
#include "browser/chromium/frame_tree.h"
#include "browser/chromium/held_requests.h"
#include "browser/files/url_parts.h"

namespace chromium {

using browser_files::SameAddress;

namespace {

using nlohmann::json;

// Feeds the tree a commit, which gives a frame its origin. An empty parent stands for a top frame.
// Where the origin is "://", the url matters too: about:srcdoc and about:blank frames are judged
// by their parent's origin, while a data: frame gets no trust from its parent.
void Navigated(FrameTree& frames, const std::string& id, const std::string& parent, const std::string& origin,
               const std::string& url = "https://any.example/") {
  frames.Track("Page.frameNavigated",
               {{"frame", {{"id", id}, {"parentId", parent}, {"securityOrigin", origin}, {"url", url}}}});
}
// An attached frame is in the tree but has no committed origin yet, so its subresource requests
// stay undecided until Navigated is called for it.
void Attached(FrameTree& frames, const std::string& id, const std::string& parent) {
  frames.Track("Page.frameAttached", {{"frameId", id}, {"parentFrameId", parent}});
}
void Detached(FrameTree& frames, const std::string& id) { frames.Track("Page.frameDetached", {{"frameId", id}}); }

// Builds main with two branches, a > a1 > a11 and b > b1, and cuts the first. The removed ids have
// to be remembered one by one, because a late request names only its own frame.
TEST(ChromiumFrameTree, RemovingAFrameRemovesItsWholeSubtreeAndOnlyThat) {
  FrameTree frames;
  Navigated(frames, "main", "", "https://scene.veyra.example");
  Navigated(frames, "a", "main", "https://veyra-drive-c");
  Attached(frames, "a1", "a");
  Attached(frames, "a11", "a1");
  Attached(frames, "b", "main");
  Attached(frames, "b1", "b");

  Detached(frames, "a");
  for (const char* id : {"a", "a1", "a11"}) {
    EXPECT_EQ(frames.Find(id), nullptr) << id;
    EXPECT_TRUE(frames.WasRemoved(id)) << id;
  }
  for (const char* id : {"main", "b", "b1"}) {
    EXPECT_NE(frames.Find(id), nullptr) << id;
    EXPECT_FALSE(frames.WasRemoved(id)) << id;
  }
  // Six frames less the three of the cut branch leaves main, b and b1. The parent's child list
  // must shrink too, or later walks would meet an id that Find no longer knows.
  EXPECT_EQ(frames.liveCount(), 3u);
  EXPECT_EQ(frames.Find("main")->children, std::vector<std::string>{"b"});

  // A late event under the removed subtree brings nothing back; the frame itself coming back does.
  Attached(frames, "a12", "a1");
  EXPECT_EQ(frames.Find("a12"), nullptr);
  EXPECT_TRUE(frames.WasRemoved("a12"));
  // A commit for the removed frame itself makes it live again and takes it out of the removed
  // ones, so an id is never both at once.
  Navigated(frames, "a", "main", "https://veyra-drive-c");
  EXPECT_NE(frames.Find("a"), nullptr);
  EXPECT_FALSE(frames.WasRemoved("a"));
  // Track returns false for an event that does not concern frames.
  EXPECT_FALSE(frames.Track("Page.loadEventFired", json::object()));
}

TEST(ChromiumFrameTree, ChurnKeepsOnlyTheLiveFramesAndTheLatestRemovedOnes) {
  // The argument limits how many removed ids are remembered; live frames do not count against it.
  FrameTree frames(8);
  Navigated(frames, "main", "", "https://scene.veyra.example");
  // Each round removes two ids, the frame and its child, so 20000 removals pass through a memory
  // of 8. Only the ids of the last four rounds, 9996 to 9999, can still be in it, and main must
  // not collect the children that have gone.
  for (int i = 0; i < 10000; ++i) {
    const std::string id = "frame" + std::to_string(i);
    Attached(frames, id, "main");
    Navigated(frames, id, "main", "://", "about:srcdoc");
    Attached(frames, id + "-child", id);
    Detached(frames, id);
  }
  EXPECT_EQ(frames.liveCount(), 1u);
  EXPECT_TRUE(frames.Find("main")->children.empty());
  EXPECT_EQ(frames.removedCount(), 8u);
  EXPECT_TRUE(frames.WasRemoved("frame9999"));
  EXPECT_TRUE(frames.WasRemoved("frame9999-child"));
  EXPECT_FALSE(frames.WasRemoved("frame0"));  // forgotten: its late requests wait and time out

  // A frame removed, back, and removed again is remembered from its latest removal.
  FrameTree small(2);
  // With room for two, the memory goes x, then empty as x returns, then y, then y and x. Removing
  // z pushes out the oldest, y, and leaves x and z. Had the first entry of x stayed behind, x
  // would have been forgotten before y. Removing a frame that was never attached is remembered as
  // well.
  Detached(small, "x");
  Attached(small, "x", "");
  Detached(small, "y");
  Detached(small, "x");
  EXPECT_TRUE(small.WasRemoved("x"));
  EXPECT_TRUE(small.WasRemoved("y"));
  Detached(small, "z");
  EXPECT_FALSE(small.WasRemoved("y"));
  EXPECT_TRUE(small.WasRemoved("x"));
}

// Each of the two frames names the other as its parent, and about:blank sends the search for an
// origin up to the parent. Without a stop, that walk would go from p to q and back forever.
TEST(ChromiumFrameTree, AParentCycleFromBadEventsEndsEveryWalk) {
  FrameTree frames;
  Navigated(frames, "p", "q", "://", "about:blank");
  Navigated(frames, "q", "p", "://", "about:blank");
  // Accepts every host, so the refusal below can only come from the walk finding no origin.
  const SceneTrust scene{"main", "", [](const std::string&) { return true; }};
  EXPECT_EQ(TrustOfRequest(frames, scene, {{"frameId", "p"}, {"resourceType", "Image"}}), RequestTrust::kRefused);
  // Removal walks down the children and meets the same cycle: it has to take out q along with p
  // and then stop.
  Detached(frames, "p");
  EXPECT_EQ(frames.liveCount(), 0u);
}

// Subresource requests are judged by the committed origin of their frame, documents of the main
// frame by the one expected address, and documents of other frames by the Referer. A removed frame
// is refused under each of these rules that the table tries on it.
TEST(ChromiumRequests, SceneHostsAnswerOnlyTheScenesOwnFramesAndNavigations) {
  FrameTree frames;
  Navigated(frames, "main", "", "https://document.veyra.example");
  Navigated(frames, "drive", "main", "https://veyra-drive-c");
  Navigated(frames, "web", "main", "http://127.0.0.1:8000");
  Navigated(frames, "data", "main", "://", "data:text/html,x");
  Navigated(frames, "srcdoc", "main", "://", "about:srcdoc");
  Navigated(frames, "blank-in-srcdoc", "srcdoc", "://", "about:blank");
  Navigated(frames, "srcdoc-in-web", "web", "://", "about:srcdoc");
  Attached(frames, "new-in-scene", "main");
  Navigated(frames, "gone", "main", "https://veyra-drive-c");
  Navigated(frames, "gone-child", "gone", "https://veyra-drive-c");
  // Takes "gone-child" along, so the table can ask about both a removed frame and one removed with
  // its parent.
  Detached(frames, "gone");
  // Holds the main frame's id, the address that frame was sent to, and the test for hosts that
  // belong to the scene.
  const SceneTrust scene{"main", "https://document.veyra.example/3.html", [](const std::string& host) {
                           return host == "document.veyra.example" || host == "veyra-drive-c";
                         }};
  const auto trusted = RequestTrust::kTrusted;
  const auto refused = RequestTrust::kRefused;
  const auto undecided = RequestTrust::kUndecided;
  // In the second row for the main frame's documents, the host differs only in case, %33 decodes
  // to 3, and the query and fragment do not count, so the address equals the expected /3.html. Its
  // neighbour /2.html is refused although host and Referer both belong to the scene. For the other
  // frames, "unknown" is trusted through its Referer alone, while "gone" is refused with that same
  // Referer because its frame was removed.
  const struct {
    const char* frame;
    const char* type;
    const char* url;
    const char* referer;  // null: none sent
    RequestTrust trust;
  } cases[] = {
      // Subresources: by the committed origin of the frame that made them.
      {"main", "XHR", "", nullptr, trusted},
      {"drive", "Image", "", nullptr, trusted},
      {"web", "Fetch", "", "https://veyra-drive-c/", refused},  // a Referer says nothing here
      {"data", "Fetch", "", nullptr, refused},
      {"srcdoc", "Image", "", nullptr, trusted},  // srcdoc and blank frames: their maker's origin
      {"blank-in-srcdoc", "Image", "", nullptr, trusted},
      {"srcdoc-in-web", "Image", "", nullptr, refused},
      {"new-in-scene", "XHR", "", nullptr, undecided},
      {"unknown", "XHR", "", nullptr, undecided},
      {"gone", "XHR", "", nullptr, refused},
      {"gone-child", "Image", "", nullptr, refused},
      {"", "Fetch", "", nullptr, refused},
      // The main frame's documents: only the address the plug-in sent it to.
      {"main", "Document", "https://document.veyra.example/3.html", nullptr, trusted},
      {"main", "Document", "https://DOCUMENT.veyra.example/%33.html?x#y", nullptr, trusted},
      {"main", "Document", "https://document.veyra.example/2.html", "https://document.veyra.example/3.html", refused},
      {"main", "Document", "https://veyra-drive-c/local_page.html", "http://127.0.0.1:8000/", refused},
      {"main", "Document", "https://veyra-drive-c/local_page.html", "https://document.veyra.example/", refused},
      // Other frames' documents: by the origin of the frame that started the navigation.
      {"new-in-scene", "Document", "https://veyra-drive-c/a.html", "https://document.veyra.example/", trusted},
      {"drive", "Document", "https://veyra-drive-c/b.txt", "https://veyra-drive-c/page.html", trusted},
      {"unknown", "Document", "https://veyra-drive-c/a.html", "https://document.veyra.example/", trusted},
      {"drive", "Document", "https://veyra-drive-c/b.txt", "http://127.0.0.1:8000/", refused},
      {"new-in-scene", "Document", "https://veyra-drive-c/a.html", nullptr, refused},
      {"new-in-scene", "Document", "https://veyra-drive-c/a.html", "about:srcdoc", refused},
      {"gone", "Document", "https://veyra-drive-c/a.html", "https://document.veyra.example/", refused},
  };
  for (const auto& c : cases) {
    json request = {{"url", c.url}, {"headers", json::object()}};
    // Set only when the row has one, so a null stands for a missing header and not for an empty
    // one.
    if (c.referer) request["headers"]["Referer"] = c.referer;
    EXPECT_EQ(TrustOfRequest(frames, scene, {{"frameId", c.frame}, {"resourceType", c.type}, {"request", request}}),
              c.trust)
        << c.frame << " " << c.type << " " << c.url << " from " << (c.referer ? c.referer : "(none)");
  }

  // Header names have no fixed case, so the lookup must find "referer" as well as "Referer".
  json lowercase = {{"frameId", "drive"},
                    {"resourceType", "Document"},
                    {"request", {{"url", "https://veyra-drive-c/b.txt"}, {"headers", {{"referer", "https://veyra-drive-c/"}}}}}};
  EXPECT_EQ(TrustOfRequest(frames, scene, lowercase), trusted);
  // With an empty address there is nothing the main frame may load, so its document is refused
  // even though the host passes trustedHost.
  const SceneTrust neverNavigated{"main", "", scene.trustedHost};
  EXPECT_EQ(TrustOfRequest(frames, neverNavigated,
                           {{"frameId", "main"}, {"resourceType", "Document"}, {"request", {{"url", "https://veyra-drive-c/"}}}}),
            refused);
  // The same XHR was undecided in the table. A commit with a scene origin turns it into trusted,
  // which is why undecided requests are worth holding.
  Navigated(frames, "new-in-scene", "main", "https://document.veyra.example");  // its commit decides its requests
  EXPECT_EQ(TrustOfRequest(frames, scene, {{"frameId", "new-in-scene"}, {"resourceType", "XHR"}}), trusted);
  Navigated(frames, "main", "", "http://pages.elsewhere.example");  // the main frame went to the web
  EXPECT_EQ(TrustOfRequest(frames, scene, {{"frameId", "main"}, {"resourceType", "XHR"}}), refused);
  // The srcdoc frame was trusted in the table through main. Once main has left for a foreign
  // origin, that trust must not outlive the change.
  EXPECT_EQ(TrustOfRequest(frames, scene, {{"frameId", "srcdoc"}, {"resourceType", "Image"}}), refused);
}

// Foreign means a document load in the main frame for any address but the plug-in's own. Loads by
// child frames and subresources such as scripts are never foreign here, whatever their address;
// TrustOfRequest judges those.
TEST(ChromiumRequests, TheMainFrameGoesOnlyToThePluginsOwnAddressWhereverAPageSendsIt) {
  // Accepts every host, so a row marked foreign is decided by the address alone, not by the host's
  // trust.
  const SceneTrust scene{"main", "https://scene.veyra.example/index.html", [](const std::string&) { return true; }};
  const struct {
    const char* frame;
    const char* type;
    const char* url;
    bool foreign;
  } cases[] = {
      {"main", "Document", "https://scene.veyra.example/index.html", false},
      {"main", "Document", "https://SCENE.veyra.example/index.html#top", false},
      {"main", "Document", "http://127.0.0.1:8000/page.html", true},  // a site
      {"main", "Document", "https://veyra-drive-c/local_page.html", true},
      {"main", "Document", "https://scene.veyra.example/other.html", true},
      {"child", "Document", "http://127.0.0.1:8000/page.html", false},  // judged as the frame's
      {"main", "Script", "http://127.0.0.1:8000/lib.js", false},
  };
  for (const auto& c : cases) {
    const json params = {{"frameId", c.frame}, {"resourceType", c.type}, {"request", {{"url", c.url}}}};
    EXPECT_EQ(IsForeignMainFrameDocument(scene, params), c.foreign) << c.frame << " " << c.type << " " << c.url;
  }
  const SceneTrust neverNavigated{"main", "", scene.trustedHost};
  // With no address given yet, this document load in the main frame counts as foreign.
  EXPECT_TRUE(IsForeignMainFrameDocument(
      neverNavigated,
      {{"frameId", "main"}, {"resourceType", "Document"}, {"request", {{"url", "https://x.example/"}}}}));
}

// Origins are kept by context id. An id that was never created and one that has ended both give an
// empty string, so callers cannot tell them apart. Track returns whether the event was about
// contexts.
TEST(ChromiumContextOrigins, EachContextKeepsItsOriginUntilItEnds) {
  ContextOrigins contexts;
  EXPECT_TRUE(contexts.Track("Runtime.executionContextCreated",
                             {{"context", {{"id", 1}, {"origin", "https://scene.veyra.example"}}}}));
  EXPECT_TRUE(contexts.Track("Runtime.executionContextCreated",
                             {{"context", {{"id", 2}, {"origin", "http://127.0.0.1:8000"}}}}));
  EXPECT_FALSE(contexts.Track("Page.frameNavigated", json::object()));
  EXPECT_EQ(contexts.OriginOf(1), "https://scene.veyra.example");
  EXPECT_EQ(contexts.OriginOf(2), "http://127.0.0.1:8000");
  EXPECT_EQ(contexts.OriginOf(3), "");
  // Ends context 1 alone; the cleared event that follows takes no id and drops context 2, which is
  // still live.
  EXPECT_TRUE(contexts.Track("Runtime.executionContextDestroyed", {{"executionContextId", 1}}));
  EXPECT_EQ(contexts.OriginOf(1), "");
  EXPECT_TRUE(contexts.Track("Runtime.executionContextsCleared", json::object()));
  EXPECT_EQ(contexts.OriginOf(2), "");
}

// Scheme, host, port and decoded path must agree, while query and fragment are ignored. %20 equals
// a space, and port 443 equals no port under https. A path that decodes to a NUL and an empty
// address match nothing, not even themselves, so two unusable addresses never pass as the same
// resource.
TEST(ChromiumRequests, AddressesAreTheSameResourceByHostAndDecodedPath) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"https://veyra-drive-c/my%20pic.html", "https://veyra-drive-c/my pic.html", true},
      {"https://Veyra-Drive-C:443/a.html#top", "https://veyra-drive-c/a.html?x=1", true},
      {"https://veyra-drive-c/a.html", "http://veyra-drive-c/a.html", false},
      {"https://veyra-drive-c/a.html", "https://veyra-drive-d/a.html", false},
      {"https://veyra-drive-c/a.html", "https://veyra-drive-c/a.htm", false},
      {"https://veyra-drive-c/%00", "https://veyra-drive-c/%00", false},
      {"", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameAddress(c.a, c.b), c.same) << c.a << " | " << c.b;
}

TEST(ChromiumHeldRequests, OverdueRequestsLeaveByTheirOwnDeadlinesOnly) {
  // A fixed point on the clock, so that the deadlines are compared without any real waiting.
  const Clock::time_point start{};
  HeldRequests held;
  held.Hold({{{"requestId", "early"}}, start + std::chrono::seconds(10)});
  held.Hold({{{"requestId", "late"}}, start + std::chrono::seconds(15)});
  EXPECT_TRUE(held.TakeOverdue(start + std::chrono::seconds(9)).empty());
  // A deadline counts as passed at its exact moment: nothing leaves at 9 seconds, and "early"
  // leaves at 10. "late" stays, and its 15 seconds become the next deadline to wait for.
  const auto overdue = held.TakeOverdue(start + std::chrono::seconds(10));
  ASSERT_EQ(overdue.size(), 1u);
  EXPECT_EQ(overdue[0].params["requestId"], "early");
  EXPECT_EQ(held.EarliestDeadline(), start + std::chrono::seconds(15));
  // TakeAll hands over what is held whether or not it is overdue. Afterwards there is no deadline
  // at all, given as nullopt so that no timer needs to be set.
  EXPECT_EQ(held.TakeAll().size(), 1u);
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(held.EarliestDeadline(), std::nullopt);
}

}  // namespace
}  // namespace chromium
