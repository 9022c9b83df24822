// The Chromium backend's own rules, without a browser: message parsing, which file answers
// which address, the types it is served with, the command line, and streamed files.
#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/base64.h"
#include "browser/chromium/browser_account.h"
#include "browser/chromium/chromium_process.h"
#include "browser/files/content_types.h"
#include "browser/chromium/devtools_json.h"
#include "browser/chromium/file_streams.h"
#include "browser/chromium/page_console.h"
#include "browser/files/url_parts.h"
#include "platform/posix/sim.h"

namespace chromium {

using browser_files::SplitUrl;
using browser_files::FileUnder;
using browser_files::ContentTypeOf;
using browser_files::UrlParts;

namespace {

TEST(ChromiumMessages, UnpairedSurrogateEscapesAreReplacedAndPairsKept) {
  const struct {
    const char* json;
    const char* sanitized;
  } cases[] = {
      {R"("a\ud800b")", R"("a\ufffdb")"},
      {R"("\udc00")", R"("\ufffd")"},
      {R"("\ud83c\udfb2")", R"("\ud83c\udfb2")"},
      {R"("\ud83c\u0041")", R"("\ufffd\u0041")"},
      {R"("\\ud800")", R"("\\ud800")"},  // an escaped backslash, then plain letters
      {R"("\n\"\u00e9")", R"("\n\"\u00e9")"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceLoneSurrogateEscapes(c.json), c.sanitized) << c.json;

  // Parsing includes the repair: the lone escape arrives as U+FFFD, the bytes EF BF BD. Text cut
  // off in the middle gives an empty result.
  const auto message = ParseDevToolsMessage(R"({"params":{"payload":"s\ud800"}})");
  ASSERT_TRUE(message);
  EXPECT_EQ((*message)["params"]["payload"], "s\xEF\xBF\xBD");
  EXPECT_FALSE(ParseDevToolsMessage("{\"id\":"));
}

// The type "warning" becomes console.warn, the name of the call in the page. An argument without a
// value is shown by its description or, like undefined, by its type. DevTools counts lines from 0,
// so lineNumber 9 is written as 10.
TEST(ChromiumPageConsole, EventsBecomeLinesAndOtherEventsNone) {
  const struct {
    const char* method;
    const char* params;
    const char* line;  // nullptr: no line
  } cases[] = {
      {"Runtime.consoleAPICalled",
       R"({"type":"log","args":[{"type":"string","value":"n ="},{"type":"number","value":3,"description":"3"},
           {"type":"object","className":"Object","description":"Object"},{"type":"undefined"},
           {"type":"number","unserializableValue":"NaN","description":"NaN"}]})",
       "console.log: n = 3 Object undefined NaN"},
      {"Runtime.consoleAPICalled", R"({"type":"error","args":[]})", "console.error: "},
      {"Runtime.consoleAPICalled", R"({"type":"warning","args":[{"type":"string","value":"w"}]})", "console.warn: w"},
      {"Runtime.exceptionThrown",
       R"({"exceptionDetails":{"text":"Uncaught","exception":{"type":"object","description":"Error: boom\n    at f"}}})",
       "uncaught exception: Error: boom\n    at f"},
      {"Runtime.exceptionThrown",
       R"({"exceptionDetails":{"text":"Uncaught","exception":{"type":"number","value":7}}})",
       "uncaught exception: thrown value 7"},
      {"Runtime.exceptionThrown",
       R"({"exceptionDetails":{"text":"Uncaught SyntaxError","url":"https://page/index.html","lineNumber":9}})",
       "uncaught exception: Uncaught SyntaxError at https://page/index.html:10"},
      {"Runtime.bindingCalled", R"({"name":"x","payload":"s"})", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> line = ConsoleLine(c.method, nlohmann::json::parse(c.params));
    if (c.line) {
      ASSERT_TRUE(line) << c.params;
      EXPECT_EQ(*line, c.line);
    } else {
      EXPECT_FALSE(line) << c.method;
    }
  }
}

// The path is percent-decoded before it is judged, so %2e%2e counts as a parent folder just like
// two plain dots. A percent sign without two hex digits after it stays as it is, as in /100%.png.
// A refusal is nullopt, not an empty path.
TEST(ChromiumRequests, AddressPathsResolveOnlyBelowTheirFolder) {
  EXPECT_EQ(FileUnder("/data", "/My%20Models/car%C3%A9.glb"), "/data/My Models/car\xC3\xA9.glb");
  EXPECT_EQ(FileUnder("/data/", "/a.png"), "/data/a.png");
  EXPECT_EQ(FileUnder("/", "/etc/hosts"), "/etc/hosts");
  EXPECT_EQ(FileUnder("/data", "/100%.png"), "/data/100%.png");
  EXPECT_EQ(FileUnder("/data", "/../secret"), std::nullopt);
  EXPECT_EQ(FileUnder("/data", "/a/%2e%2e/%2E%2E/secret"), std::nullopt);
  EXPECT_EQ(FileUnder("/data", "/a%00.png"), std::nullopt);
  // A separator the address does not show as one: an escaped slash, any backslash.
  EXPECT_EQ(FileUnder("/data", "/models%2Fcar.glb"), std::nullopt);
  EXPECT_EQ(FileUnder("/data", "/models%2fcar.glb"), std::nullopt);
  EXPECT_EQ(FileUnder("C:\\", "/Users%5cWindows%5Cwin.ini"), std::nullopt);
  EXPECT_EQ(FileUnder("C:\\", "/Users\\secret.txt"), std::nullopt);

  // Scheme and host come back in lower case, and port, query and fragment are left out of the
  // parts. The path stays encoded, since FileUnder does the decoding and a second pass would
  // change names that contain a percent sign.
  const UrlParts parts = SplitUrl("HTTPS://Veyra-Drive-C:443/a%20b/c.png?x=1#top");
  EXPECT_EQ(parts.scheme, "https");
  EXPECT_EQ(parts.host, "veyra-drive-c");
  EXPECT_EQ(parts.path, "/a%20b/c.png");
  EXPECT_EQ(SplitUrl("https://host").path, "/");
}

// The case of the extension doesn't matter. In /a.d/model the dot belongs to the folder, so the
// file has no extension and gets the same general type as an unknown one.
TEST(ChromiumRequests, FilesAreServedWithTheTypeOfTheirExtension) {
  const struct {
    const char* file;
    const char* type;
  } cases[] = {
      {"/a/index.html", "text/html"},
      {"/a/three.min.js", "text/javascript"},
      {"/a/PIC.PNG", "image/png"},
      {"/a/icon.svg", "image/svg+xml"},
      {"/a/draco_decoder.wasm", "application/wasm"},
      {"/a/model.glb", "model/gltf-binary"},
      {"/a.d/model", "application/octet-stream"},
      {"/a/model.fbx", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(ContentTypeOf(c.file), c.type) << c.file;
}

// One leftover byte is padded with two signs and two leftover bytes with one. The last row covers
// bytes above 127, a zero byte and both special characters: FF 00 FE splits into 63, 48, 3 and 62,
// which gives /wD+. Its length is passed explicitly because the literal contains a zero.
TEST(ChromiumRequests, BodiesAreBase64) {
  const struct {
    std::string bytes;
    const char* base64;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {std::string("\xFF\x00\xFE", 3), "/wD+"},
  };
  for (const auto& c : cases) EXPECT_EQ(base::Base64Encode(c.bytes), c.base64) << c.base64;
}

TEST(ChromiumProcessTest, CommandLineIsHeadlessOverThePipeWithTheExtraArguments) {
  const auto line = ChromiumCommandLine("/usr/bin/chromium", "/tmp/profile", "--disable-web-security  --x=1,2", false);
  // Requires exactly one occurrence, so an argument given twice fails as well as a missing one.
  const auto has = [&](const std::string& argument) { return std::count(line.begin(), line.end(), argument) == 1; };
  EXPECT_EQ(line.front(), "/usr/bin/chromium");
  for (const char* argument : {"--headless", "--remote-debugging-pipe", "--use-angle=swiftshader",
                               "--enable-unsafe-swiftshader", "--user-data-dir=/tmp/profile",
                               "--disable-background-networking", "--disable-component-update", "--disable-sync",
                               "--no-first-run", "--disable-quic", "--disable-web-security", "--x=1,2"}) {
    EXPECT_TRUE(has(argument)) << argument;
  }
  EXPECT_FALSE(has("--no-sandbox"));
  // Chromium refuses to start as root with its sandbox on, so the last parameter adds the switch,
  // and only then.
  const auto asRoot = ChromiumCommandLine("/usr/bin/chromium", "/tmp/profile", "", true);
  EXPECT_EQ(std::count(asRoot.begin(), asRoot.end(), "--no-sandbox"), 1);
}

TEST(ChromiumProcessTest, ARootProcessRunsTheBrowserAsNobodyWhenItCanReachTheProgramAndFolder) {
  const char* shell = "/bin/sh";  // a program every user may run
  // What can be tested depends on who runs the test. Without root there is one rule to check, and
  // the rest needs a process able to switch accounts.
  if (geteuid() != 0) {
    EXPECT_FALSE(UnprivilegedAccount(shell, "/tmp/veyra-x").has_value());  // only root switches
    return;
  }
  const std::optional<BrowserAccount> account = UnprivilegedAccount(shell, "/tmp/veyra-x");
  ASSERT_TRUE(account.has_value());
  EXPECT_NE(account->uid, 0u);
  // The process id keeps parallel runs apart. The test is root here and owns the file, so mode
  // 0700 leaves other accounts unable to run it.
  const std::string ownerOnly = "/tmp/veyra-owner-only-" + std::to_string(getpid());
  std::ofstream(ownerOnly) << "#!/bin/sh\n";
  chmod(ownerOnly.c_str(), 0700);
  // Each row changes just the program or the folder of the call accepted above, so the refusal has
  // a single cause.
  const struct {
    const char* what;
    std::string program;
    std::string folder;
  } refused[] = {
      {"a folder below /root", shell, "/root/veyra-x"},
      {"no folder", shell, ""},
      {"a program only its owner runs", ownerOnly, "/tmp/veyra-x"},
      {"no program", "/tmp/no-such-program", "/tmp/veyra-x"},
  };
  for (const auto& c : refused) EXPECT_FALSE(UnprivilegedAccount(c.program, c.folder).has_value()) << c.what;
  unlink(ownerOnly.c_str());
}

// Gets an http://127.0.0.1:port/path address on this thread, pumping so the server answers;
// the whole response, or what came before 10 s were up.
std::string FetchOnThisThread(const std::string& address) {
  const std::size_t portStart = address.find(':', 5) + 1;
  const std::size_t pathStart = address.find('/', portStart);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(std::stoi(address.substr(portStart, pathStart - portStart))));
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The socket must not block: the server is pumped by this same thread, and a blocking call would
  // wait for an answer that nobody could give. The connection may still be pending after connect,
  // in which case send fails and the loop tries again.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
  std::string request = "GET " + address.substr(pathStart) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::string response;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    platform::sim::WaitForMessages(5);
    platform::PumpMessages();
    if (!request.empty()) {
      // MSG_NOSIGNAL turns a connection closed by the server into an error return instead of a
      // signal that would end the test program. Only the bytes actually sent are removed, so the
      // next round continues with the remainder.
      const ssize_t sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
      if (sent > 0) request.erase(0, static_cast<std::size_t>(sent));
      continue;
    }
    char chunk[65536];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    // Zero bytes mean the server closed the connection, which is how the end of the response is
    // recognised. A negative result usually means that nothing has arrived yet, so the loop goes
    // on until the deadline.
    if (got == 0) break;
    if (got > 0) response.append(chunk, static_cast<std::size_t>(got));
  }
  close(fd);
  return response;
}

TEST(ChromiumFileStreams, AnOfferedFileIsServedOnceAtItsAddressAndNothingElseIs) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("veyra-stream-" + std::to_string(getpid()) + ".bin");
  std::string body(3u << 20, '\0');  // several slices
  // i * 13 alone repeats every 256 bytes and would make all blocks of 64 KiB alike. Adding i >> 16
  // shifts the pattern from block to block, so a slice that is lost, doubled or swapped shows.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 13 + (i >> 16));
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // offered.
  std::ofstream(file, std::ios::binary) << body;
  std::unique_ptr<FileStreams> streams = FileStreams::Open();
  ASSERT_TRUE(streams);
  const std::string address = streams->Offer(file.string(), "model/gltf-binary");
  // The same file offered again gets an address of its own. This one stays unfetched until the
  // file has been removed.
  const std::string other = streams->Offer(file.string(), "model/gltf-binary");
  ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
  EXPECT_NE(address, other);
  EXPECT_GE(address.size() - address.rfind('/') - 1, 32u);  // 128 random bits as hex

  const std::string served = FetchOnThisThread(address);
  const std::size_t headEnd = served.find("\r\n\r\n");
  ASSERT_NE(headEnd, std::string::npos);
  const std::string head = served.substr(0, headEnd);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  for (const char* header : {"Content-Type: model/gltf-binary", "Access-Control-Allow-Origin: *",
                             "Content-Length: 3145728"}) {
    EXPECT_NE(head.find(header), std::string::npos) << header;
  }
  // Compared inside EXPECT_TRUE so that a mismatch doesn't print 3 MB of binary data. The 4 skips
  // the blank line that ends the head.
  EXPECT_TRUE(served.compare(headEnd + 4, std::string::npos, body) == 0);

  std::filesystem::remove(file);
  const std::string base = address.substr(0, address.rfind('/') + 1);
  // In turn: an address already fetched, an invented one, one with nothing after the last slash,
  // and one still unfetched whose file is gone. All must get the same 404.
  for (const std::string& refused : {address, base + std::string(32, '0'), base, other}) {
    EXPECT_EQ(FetchOnThisThread(refused).rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u) << refused;
  }
}

}  // namespace
}  // namespace chromium
