// The WebView2 backend's judgement of a main frame navigation and of a page message's document.
#include <gtest/gtest.h>

#include <iterator>

#include "browser/webview2/own_documents.h"

namespace {

using webview2::FrameDocument;
using webview2::IsOwnDocument;
using webview2::OwnDocuments;
using webview2::SceneOriginOf;
using webview2::SceneOrigins;
using webview2::TakeFrameNavigation;
using webview2::TakeOwnNavigation;

constexpr char16_t kPage[] = u"https://scene.veyra.example/index.html";

// The fields of OwnDocuments are, in order, the plugin's address, whether a text is asked for and
// still pending, and whether a text is shown. The address must match as a whole: other.html on the
// same host is refused.
TEST(WebView2OwnDocuments, OnlyThePluginsOwnAddressOrItsPendingTextMayBeNavigatedTo) {
  const struct {
    const char* name;
    OwnDocuments own;
    const char16_t* uri;
    bool allowed;
  } cases[] = {
      {"its address", {kPage}, kPage, true},
      {"its address again (a reload)", {kPage}, kPage, true},
      {"another page of its host", {kPage}, u"https://scene.veyra.example/other.html", false},
      {"a drive page", {kPage}, u"https://veyra-drive-c/local_page.html", false},
      {"a site", {kPage}, u"http://127.0.0.1:8000/page.html", false},
      {"a blank page without a text asked", {kPage}, u"about:blank", false},
      {"before any navigation", {}, kPage, false},
      {"the text asked, at about:blank", {u"", true}, u"about:blank", true},
      {"the text asked, as a data address", {u"", true}, u"data:text/html;base64,PGI+", true},
      {"a site while a text is asked", {u"", true}, u"https://sites.elsewhere.example/", false},
      {"a text shown, then about:blank again", {u"", false, true}, u"about:blank", false},
  };
  for (const auto& c : cases) {
    // TakeOwnNavigation changes the state it judges, so each case works on a copy of its const
    // row.
    OwnDocuments own = c.own;
    EXPECT_EQ(TakeOwnNavigation(own, c.uri), c.allowed) << c.name;
  }
  // Taking the pending text uses it up: the first about:blank is allowed and sets textShown, the
  // second finds nothing pending and is refused.
  OwnDocuments asked{u"", true};
  ASSERT_TRUE(TakeOwnNavigation(asked, u"about:blank"));
  EXPECT_FALSE(TakeOwnNavigation(asked, u"about:blank")) << "a text's navigation is taken once";
  EXPECT_TRUE(asked.textShown);
}

// Messages are judged by origin, not by whole address as navigations are: cached-1.html on the
// page's host may post although it could not be navigated to. A shown text has no such origin and
// is recognised by about:blank.
TEST(WebView2OwnDocuments, OnlyDocumentsOfTheOwnOriginOrTheOwnTextPost) {
  const OwnDocuments page{kPage};
  const OwnDocuments text{u"", false, true};
  const struct {
    const OwnDocuments* own;
    const char16_t* source;
    bool own_document;
  } cases[] = {
      {&page, kPage, true},
      {&page, u"https://SCENE.veyra.example/cached-1.html#x", true},
      {&page, u"https://scene.veyra.example", true},
      {&page, u"https://scene.veyra.example.elsewhere.example/", false},
      {&page, u"https://veyra-drive-c/own.html", false},
      {&page, u"http://scene.veyra.example/index.html", false},
      {&page, u"about:blank", false},
      {&page, u"", false},
      {&text, u"about:blank", true},
      {&text, kPage, false},
      {&text, u"https://pages.elsewhere.example/", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(IsOwnDocument(*cases[i].own, cases[i].source), cases[i].own_document) << "case " << i;
  }
  // about:blank counts as own only while a text is shown; with neither address nor text it belongs
  // to nobody.
  EXPECT_FALSE(IsOwnDocument(OwnDocuments{}, u"about:blank"));
}

// An iframe goes to the scene's hosts only from a document of the scene's own: a framed web
// page cannot move itself, or be moved by a redirect, onto a drive or the page host.
TEST(WebView2OwnDocuments, AnIframeReachesTheSceneHostsOnlyFromTheScenesOwnDocument) {
  // The drive host is given in capitals while the cases write it in lower case, so the match must
  // not depend on case.
  const SceneOrigins scene{SceneOriginOf(u"scene.veyra.example"), SceneOriginOf(u"VEYRA-DRIVE-C")};
  constexpr char16_t kWeb[] = u"http://127.0.0.1:8000/framed.html";
  constexpr char16_t kDrive[] = u"https://veyra-drive-c/secret.html";
  const struct {
    const char* name;
    // The earlier navigations build up the document the frame holds, since the verdict depends on
    // where the frame comes from as well as on where it goes.
    std::vector<const char16_t*> uris;  // the frame's navigations in turn; the last one is judged
    bool allowed;
  } cases[] = {
      {"a new frame to a drive page", {kDrive}, true},
      {"a new frame to the page host", {u"https://SCENE.veyra.example/cached-1.html"}, true},
      {"a new frame to a site", {kWeb}, true},
      {"a drive page to another drive page", {kDrive, u"https://veyra-drive-c/other.html"}, true},
      {"a drive page to a site", {kDrive, kWeb}, true},
      {"a site to a drive page", {kWeb, kDrive}, false},
      {"a site to the page host", {kWeb, u"https://scene.veyra.example/index.html"}, false},
      {"a site to a host that only begins as a drive's", {kWeb, u"https://veyra-drive-c.elsewhere.example/"}, true},
      {"a site to about:blank, then to a drive page", {kWeb, u"about:blank", kDrive}, false},
      {"its own frame to about:srcdoc, then to a drive page", {u"about:srcdoc", kDrive}, true},
      {"a drive page to about:blank, then to the page host",
       {kDrive, u"about:blank", u"https://scene.veyra.example/index.html"},
       true},
      {"a site to a site, then to a drive page", {kWeb, u"https://elsewhere.example/", kDrive}, false},
  };
  for (const auto& c : cases) {
    // A fresh FrameDocument stands for a new iframe, which may go straight to a drive. about:blank
    // does not reset it: after a site and about:blank the frame still counts as the site's and is
    // refused the drive, while a drive page that passes through about:blank keeps its access.
    FrameDocument frame;
    bool allowed = true;
    // Each call overwrites the verdict but carries the frame's state on, so only the last
    // navigation is compared.
    for (const char16_t* uri : c.uris) allowed = TakeFrameNavigation(frame, scene, uri);
    EXPECT_EQ(allowed, c.allowed) << c.name;
  }
  FrameDocument framed;
  ASSERT_TRUE(TakeFrameNavigation(framed, scene, kWeb));
  ASSERT_FALSE(TakeFrameNavigation(framed, scene, kDrive));
  // Had the refused drive address been recorded as the frame's document, this second try would
  // pass as one drive page going to another.
  EXPECT_FALSE(TakeFrameNavigation(framed, scene, kDrive)) << "a refused navigation leaves the frame's document";
}

}  // namespace
