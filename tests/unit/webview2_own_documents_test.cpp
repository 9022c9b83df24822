// The WebView2 backend's judgement of a main frame navigation and of a page message's document.
#include <gtest/gtest.h>

#include <iterator>

#include "browser/webview2/own_documents.h"

namespace {

using webview2::IsOwnDocument;
using webview2::OwnDocuments;
using webview2::TakeOwnNavigation;

constexpr char16_t kPage[] = u"https://scene.veyra.example/index.html";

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
    OwnDocuments own = c.own;
    EXPECT_EQ(TakeOwnNavigation(own, c.uri), c.allowed) << c.name;
  }
  OwnDocuments asked{u"", true};
  ASSERT_TRUE(TakeOwnNavigation(asked, u"about:blank"));
  EXPECT_FALSE(TakeOwnNavigation(asked, u"about:blank")) << "a text's navigation is taken once";
  EXPECT_TRUE(asked.textShown);
}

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
  EXPECT_FALSE(IsOwnDocument(OwnDocuments{}, u"about:blank"));
}

}  // namespace
