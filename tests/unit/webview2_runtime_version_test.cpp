// Whether a registered runtime folder names a runtime new enough for the version we target:
// its whole version, four numbers compared in order, at least "124.0.2478.35"; anything
// malformed is none.
#include <gtest/gtest.h>

#include <string>

#include "browser/webview2/runtime_version.h"

namespace {

TEST(WebView2RuntimeVersion, TheWholeVersionOfTheFolderDecides) {
  const struct {
    const char16_t* folder;
    bool serves;
  } cases[] = {
      {u"C:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\124.0.2478.80", true},
      {u"C:\\EdgeWebView\\Application\\124.0.2478.35\\", true},   // a trailing separator
      {u"C:\\EdgeWebView\\Application\\125.0.2535.51", true},
      {u"C:\\EdgeWebView\\Application\\130.0.10000.1", true},     // a longer build
      {u"C:\\EdgeWebView\\Application\\200.0.999.1", true},       // a later major, any build
      {u"C:\\EdgeWebView\\Application\\124.1.0.0", true},         // a later minor
      {u"124.0.2478.35", true},                                   // the version alone
      {u"C:\\EdgeWebView\\Application\\124.0.2478.34", false},    // the patch counts
      {u"C:\\EdgeWebView\\Application\\124.0.2477.99", false},
      {u"C:\\EdgeWebView\\Application\\1.0.9999.0", false},       // a build beyond, an old major
      {u"C:\\EdgeWebView\\Application\\0.0.2478.0", false},
      {u"C:\\EdgeWebView\\Application\\123.9.9999.9999", false},
      {u"C:\\EdgeWebView\\Application\\124.0.2478", false},       // three numbers
      {u"C:\\EdgeWebView\\Application\\124.0.2478.80.1", false},  // five numbers
      {u"C:\\EdgeWebView\\Application\\124.0.x.80", false},
      {u"C:\\EdgeWebView\\Application\\124..2478.80", false},
      {u"C:\\EdgeWebView\\Application\\124.0.99999999999.80", false},  // beyond 32 bits
      {u"C:\\EdgeWebView\\Application\\", false},
      {u"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(webview2::ServesTargetVersion(c.folder), c.serves) << std::string(c.folder, c.folder + std::char_traits<char16_t>::length(c.folder));
  }
}

}  // namespace
