// What the relay runtime decides of a paused request as WebView2 documents it: which requests a
// WebResourceRequested filter takes, and how a mapped folder answers by its access kind.
#include <gtest/gtest.h>

#include "relay/host_access.h"
#include "relay/resource_filters.h"

namespace {

// Runs tables of literal cases through the relay's two decisions: whether a filter claims a
// request, and what a mapped host answers it. On the filter side, UriMatches is tried alone as the
// address half, ResourceContextOf as the half that turns a type's name into a number, and
// ResourceFilters as the two together. On the host side, HostAccessOf reads the access kind from
// text and AnswerOfHost weighs that kind against the requester. Order matters in the filter test,
// whose last checks depend on what was added and removed before them.
TEST(RelayResourceFilters, AStarStandsForAnyRunOfCharactersAndNothingElseIsLoose) {
  // A pattern must cover the whole address, so "*.png" fails once "?size=2" follows. In "abxbyc"
  // the stars can stand for "a" and "xby"; "abxby" fails because nothing is left for the final
  // "c".
  const struct {
    const char* pattern;
    const char* uri;
    bool matches;
  } cases[] = {
      {"https://veyra-drive-c/*", "https://veyra-drive-c/Models/a%20b.glb", true},
      {"https://veyra-drive-c/*", "https://veyra-drive-d/a.glb", false},
      {"*", "", true},
      {"https://host/*.png", "https://host/a/b.png", true},
      {"https://host/*.png", "https://host/a.png?size=2", false},
      {"https://host/", "https://host/a", false},
      {"https://host/a", "https://host/", false},
      {"*b*c", "abxbyc", true},
      {"*b*c", "abxby", false},
      {"https://HOST/*", "https://host/a", false},  // compared as the browser writes the address
  };
  for (const auto& c : cases) {
    EXPECT_EQ(relay::UriMatches(c.pattern, c.uri), c.matches) << c.pattern << " " << c.uri;
  }
}

TEST(RelayResourceFilters, AFilterTakesItsContextOrEveryOneForAll) {
  relay::ResourceFilters filters;
  filters.Add("https://images/*", 3);   // IMAGE
  filters.Add("https://any/*", 0);      // ALL
  filters.Add("https://fetched/*", 8);  // FETCH
  // An address alone is not enough: a.js on the images host is left out by its type. The filter
  // for 8 also takes XHR, whose own context is 7 in the test below.
  const struct {
    const char* uri;
    const char* resourceType;
    bool taken;
  } cases[] = {
      {"https://images/a.png", "Image", true},      {"https://images/a.js", "Script", false},
      {"https://any/a.js", "Script", true},         {"https://any/", "Document", true},
      {"https://any/x", "Prefetch", true},          {"https://fetched/data", "XHR", true},
      {"https://fetched/data.png", "Image", false}, {"https://elsewhere/a.png", "Image", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(filters.Takes(c.uri, c.resourceType), c.taken) << c.uri << " " << c.resourceType;

  filters.Remove("https://images/*", 6);  // never added with that context: nothing goes
  EXPECT_TRUE(filters.Takes("https://images/a.png", "Image"));
  // Removal needs the pattern and the context given to Add. The check just before shows the filter
  // still in place, so this call is what ends it.
  filters.Remove("https://images/*", 3);
  EXPECT_FALSE(filters.Takes("https://images/a.png", "Image"));
}

// A type without a context of its own, such as Preflight, falls to 16 instead of failing.
TEST(RelayResourceFilters, ResourceTypesHaveWebView2sContexts) {
  EXPECT_EQ(relay::ResourceContextOf("Document"), 1);
  EXPECT_EQ(relay::ResourceContextOf("Image"), 3);
  EXPECT_EQ(relay::ResourceContextOf("XHR"), 7);
  EXPECT_EQ(relay::ResourceContextOf("CSPViolationReport"), 15);
  EXPECT_EQ(relay::ResourceContextOf("Preflight"), 16);  // OTHER
}

TEST(RelayHostAccess, EachAccessKindAnswersAnotherOriginAsDocumented) {
  using relay::HostAccess;
  const std::string host = "https://veyra-drive-c";
  // Under kDeny only the host's own origin or a main frame document gets through, the latter even
  // with no origin told. kAllow sets anyOrigin for the host itself too, and kDenyCors sets neither
  // flag.
  const struct {
    HostAccess access;
    const char* requester;
    bool mainFrameDocument;
    bool refused;
    bool anyOrigin;
  } cases[] = {
      {HostAccess::kDeny, "http://127.0.0.1:8000", false, true, false},
      {HostAccess::kDeny, "", false, true, false},  // an origin the browser did not tell is another
      {HostAccess::kDeny, "https://veyra-drive-c", false, false, false},
      {HostAccess::kDeny, "", true, false, false},
      {HostAccess::kAllow, "http://127.0.0.1:8000", false, false, true},
      {HostAccess::kAllow, "https://veyra-drive-c", false, false, true},
      {HostAccess::kDenyCors, "http://127.0.0.1:8000", false, false, false},
      {HostAccess::kDenyCors, "https://veyra-drive-c", false, false, false},
  };
  for (const auto& c : cases) {
    const relay::HostAnswer answer = relay::AnswerOfHost(c.access, host, c.requester, c.mainFrameDocument);
    EXPECT_EQ(answer.refused, c.refused) << static_cast<int>(c.access) << " " << c.requester;
    EXPECT_EQ(answer.anyOrigin, c.anyOrigin) << static_cast<int>(c.access) << " " << c.requester;
  }
}

// An empty text is turned down, not read as 0, which would be kDeny.
TEST(RelayHostAccess, OnlyTheThreeDefinedKindsAreTaken) {
  EXPECT_EQ(relay::HostAccessOf("0"), relay::HostAccess::kDeny);
  EXPECT_EQ(relay::HostAccessOf("1"), relay::HostAccess::kAllow);
  EXPECT_EQ(relay::HostAccessOf("2"), relay::HostAccess::kDenyCors);
  EXPECT_FALSE(relay::HostAccessOf("3"));
  EXPECT_FALSE(relay::HostAccessOf("-1"));
  EXPECT_FALSE(relay::HostAccessOf(""));
}

}  // namespace
