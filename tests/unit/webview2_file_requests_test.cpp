// The WebView2 backend's judgement of a request to the file hosts it serves itself: who may
// read a drive file, by the request's Origin header, and which paths stay below the drive.
#include <gtest/gtest.h>

#include "base/utf.h"
#include "browser/webview2/file_requests.h"

namespace {

using webview2::FileAnswer;
using webview2::FileHosts;
using webview2::JudgeFileRequest;
using webview2::SceneOrigins;

// Each folder ends in its separator because the rest of the address is appended as it stands: the
// expected "C:\Models/My Car.glb" is "C:\" plus "Models/My Car.glb", forward slash included.
const FileHosts kHosts = {{u"veyra-drive-c", u"C:\\"}, {u"veyra-share-1", u"\\\\server\\models\\"}};
// An origin here is scheme and host without a closing slash, the form an Origin header has. The
// page host is listed here but not in kHosts: it may read files, yet its own addresses map to no
// folder.
const SceneOrigins kScene = {u"https://scene.veyra.example", u"https://veyra-drive-c", u"https://veyra-share-1"};

TEST(WebView2FileRequests, OnlyTheScenesOwnOriginsReadAFileAndDomLoadsGetNoPermission) {
  const std::u16string model = u"https://veyra-drive-c/Models/car.glb";
  const struct {
    const char* name;
    const char16_t* origin;
    bool served;
    // Empty for a refusal and for a DOM load alike, so `served` is needed to tell the two apart.
    const char16_t* allowed;
  } cases[] = {
      {"the scene page", u"https://scene.veyra.example", true, u"https://scene.veyra.example"},
      {"the scene page, as written in capitals", u"https://SCENE.veyra.example", true, u"https://SCENE.veyra.example"},
      {"a page of another drive", u"https://veyra-share-1", true, u"https://veyra-share-1"},
      {"a DOM load, which names no origin", u"", true, u""},
      {"a framed web page", u"http://127.0.0.1:8000", false, u""},
      {"a site under the page host's name", u"https://scene.veyra.example.attacker.example", false, u""},
      {"the page host over plain http", u"http://scene.veyra.example", false, u""},
      {"an opaque origin: a text document or any sandboxed frame", u"null", false, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FileAnswer> answer = JudgeFileRequest(kHosts, kScene, model, c.origin);
    // A refusal is still an answer, of a kind other than kFile; an empty optional means the
    // address is not on one of these hosts. ASSERT leaves the test before the dereferences below.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind == FileAnswer::Kind::kFile, c.served);
    EXPECT_EQ(answer->allowedOrigin, c.allowed);
  }
}

// The path is judged after percent decoding: "Models/%2E%2E/%2e%2e/Windows/win.ini" becomes
// "Models/../../Windows/win.ini", one step down and two up, so it is refused. %5C and %2F count as
// separators too, and the query and fragment are cut before the file name is formed.
TEST(WebView2FileRequests, PathsResolveBelowTheirHostsFolderAndNoFurther) {
  const struct {
    const char16_t* uri;
    const char16_t* file;  // null: refused
  } cases[] = {
      {u"https://veyra-drive-c/Models/My%20Car.glb?v=2#top", u"C:\\Models/My Car.glb"},
      {u"https://Veyra-Drive-C/a.png", u"C:\\a.png"},
      {u"https://veyra-share-1/cars/red.glb", u"\\\\server\\models\\cars/red.glb"},
      {u"https://veyra-drive-c/Models/%2E%2E/%2e%2e/Windows/win.ini", nullptr},
      {u"https://veyra-drive-c/Models/..%5C..%5CWindows%5Cwin.ini", nullptr},
      {u"https://veyra-drive-c/Models%2F..%2F..%2Fsecret.txt", nullptr},
      {u"https://veyra-drive-c/a%00.png", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::WideToUtf8(c.uri));
    const std::optional<FileAnswer> answer = JudgeFileRequest(kHosts, kScene, c.uri, u"https://scene.veyra.example");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind == FileAnswer::Kind::kFile, c.file != nullptr);
    if (c.file) {
      EXPECT_EQ(answer->file, c.file);
    }
  }
}

TEST(WebView2FileRequests, AddressesOfOtherHostsAreLeftToTheBrowser) {
  // The origin passed below is a permitted one, so the address alone decides: another scheme, an
  // unlisted drive or a longer host name gives no answer at all, not a refusal.
  for (const char16_t* uri : {u"https://scene.veyra.example/index.html", u"http://veyra-drive-c/a.png",
                              u"https://veyra-drive-d/a.png", u"https://veyra-drive-c.example/a.png", u"about:blank"}) {
    SCOPED_TRACE(base::WideToUtf8(uri));
    EXPECT_FALSE(JudgeFileRequest(kHosts, kScene, uri, u"https://scene.veyra.example"));
  }
}

TEST(WebView2FileRequests, AServedOrMissingFileSaysWhomItAllows) {
  const std::optional<FileAnswer> read =
      JudgeFileRequest(kHosts, kScene, u"https://veyra-drive-c/m/car.GLB", u"https://scene.veyra.example");
  ASSERT_TRUE(read);
  EXPECT_EQ(webview2::FileResponseHeaders(*read, 104857600ull),
            u"Content-Type: model/gltf-binary\r\nContent-Length: 104857600\r\n"
            u"Access-Control-Allow-Origin: https://scene.veyra.example");
  const std::optional<FileAnswer> embedded = JudgeFileRequest(kHosts, kScene, u"https://veyra-drive-c/pic.png", u"");
  ASSERT_TRUE(embedded);
  // Without an allowed origin the permission line is left out altogether, and the last header has
  // no CR LF after it.
  EXPECT_EQ(webview2::FileResponseHeaders(*embedded, 3), u"Content-Type: image/png\r\nContent-Length: 3");
  EXPECT_EQ(webview2::CorsPermission(*read), u"Access-Control-Allow-Origin: https://scene.veyra.example");
  EXPECT_EQ(webview2::CorsPermission(*embedded), u"");
}

}  // namespace
