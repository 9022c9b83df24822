// Our WebView2 declarations against the ABI table kept in the repository
// (docs/webview2-abi.md): IIDs, the slot index of every method, argument counts and the
// bytes each method takes off the i386 stack (what __stdcall makes the callee pop).
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "browser/webview2/webview2_interfaces.h"

namespace {

using namespace webview2;

// --- What our declarations say -----------------------------------------------------------------

template <typename T>
constexpr std::size_t I386StackBytes() {
  // A pointer or reference counts as 4 bytes whatever the build's own pointer size, so a 64-bit
  // build of this test still computes the i386 figure.
  if constexpr (std::is_pointer_v<T> || std::is_reference_v<T>) {
    return 4;
  } else {
    // Values passed by value are rounded up to whole 4-byte stack words: a 1-byte type gives (1 +
    // 3) / 4 * 4 = 4, an 8-byte type 8 and a 16-byte rectangle 16.
    return (sizeof(T) + 3) / 4 * 4;
  }
}

// The primary template has no definition, so only the pointer-to-function form below can be
// measured. A slot declared with any other type or calling convention stops the build instead of
// yielding a wrong count.
template <typename Function>
struct Signature;
template <typename Result, typename... Args>
struct Signature<Result(VEYRA_STDCALL*)(Args...)> {
  static constexpr std::size_t kArgs = sizeof...(Args);
  // The fold starts from a typed zero, so an empty parameter list gives 0 bytes. For an interface
  // method the first of Args is the interface pointer, which this sum includes.
  static constexpr std::size_t kBytes = (std::size_t{0} + ... + I386StackBytes<Args>());
  static constexpr bool kReturnsHresult = std::is_same_v<Result, Hresult>;
};

// One method as the headers declare it. The counts come from the function pointer's type and the
// index from its place in the slots struct, so nothing here is typed by hand.
struct DeclaredSlot {
  std::string name;
  std::size_t index;
  std::size_t args;   // without the interface pointer
  std::size_t bytes;  // with the interface pointer
  bool returnsHresult;
};

// Dividing the byte offset by the pointer size gives the same index on each platform: slot 3 lies
// at offset 12 with 4-byte pointers and at 24 with 8-byte ones. One is taken off the argument
// count for the interface pointer, because the table's parameter lists leave it out.
template <typename Function>
DeclaredSlot Describe(const char* name, std::size_t offset) {
  using S = Signature<Function>;
  return {name, offset / sizeof(void*), S::kArgs - 1, S::kBytes, S::kReturnsHresult};
}
// The member's name is turned into the string that is looked up in the table, so a slot has to be
// spelled exactly as the document spells the method.
#define VEYRA_SLOT(Slots, member) Describe<decltype(Slots::member)>(#member, offsetof(Slots, member))

// An interface as declared: slotCount covers the whole struct, IUnknown's slots included, while
// slots holds only the methods named in OurDeclarations.
struct DeclaredInterface {
  std::string name;  // as the table names it
  Guid iid;
  std::size_t slotCount;
  std::size_t unknownOffset;
  std::vector<DeclaredSlot> slots;
};

// The slot count is the struct's size in pointers, which is right only while each member of a
// slots struct is pointer-sized. Placeholders for methods that are not called therefore count too.
template <typename Interface, typename Slots>
DeclaredInterface Declare(const char* name, std::vector<DeclaredSlot> slots) {
  return {name, Interface::kIid, sizeof(Slots) / sizeof(void*), offsetof(Slots, unknown), std::move(slots)};
}

// The hand-kept list that the tests walk. A new interface or a newly named slot has to be added
// here and in the document together, since the tests compare in both directions. An empty slot
// list means that only the IID, the position of the IUnknown part and the table's length are
// checked.
std::vector<DeclaredInterface> OurDeclarations() {
  return {
      Declare<Environment, EnvironmentSlots>("ICoreWebView2Environment",
                                             {VEYRA_SLOT(EnvironmentSlots, CreateCoreWebView2Controller),
                                              VEYRA_SLOT(EnvironmentSlots, CreateWebResourceResponse)}),
      Declare<Controller, ControllerSlots>(
          "ICoreWebView2Controller",
          {VEYRA_SLOT(ControllerSlots, get_IsVisible), VEYRA_SLOT(ControllerSlots, put_IsVisible),
           VEYRA_SLOT(ControllerSlots, get_Bounds), VEYRA_SLOT(ControllerSlots, put_Bounds),
           VEYRA_SLOT(ControllerSlots, put_ParentWindow), VEYRA_SLOT(ControllerSlots, Close),
           VEYRA_SLOT(ControllerSlots, get_CoreWebView2)}),
      Declare<WebView, WebViewSlots>(
          "ICoreWebView2",
          {VEYRA_SLOT(WebViewSlots, Navigate), VEYRA_SLOT(WebViewSlots, NavigateToString),
           VEYRA_SLOT(WebViewSlots, add_NavigationStarting), VEYRA_SLOT(WebViewSlots, add_ProcessFailed),
           VEYRA_SLOT(WebViewSlots, ExecuteScript), VEYRA_SLOT(WebViewSlots, add_WebMessageReceived),
           VEYRA_SLOT(WebViewSlots, add_WebResourceRequested),
           VEYRA_SLOT(WebViewSlots, AddWebResourceRequestedFilter)}),
      Declare<WebView3, WebView3Slots>("ICoreWebView2_3",
                                       {VEYRA_SLOT(WebView3Slots, SetVirtualHostNameToFolderMapping)}),
      Declare<WebView4, WebView4Slots>("ICoreWebView2_4", {VEYRA_SLOT(WebView4Slots, add_FrameCreated)}),
      Declare<FrameCreatedEventArgs, FrameCreatedEventArgsSlots>("ICoreWebView2FrameCreatedEventArgs",
                                                                 {VEYRA_SLOT(FrameCreatedEventArgsSlots, get_Frame)}),
      Declare<Frame, FrameSlots>("ICoreWebView2Frame", {}),
      Declare<Frame2, Frame2Slots>("ICoreWebView2Frame2", {VEYRA_SLOT(Frame2Slots, add_NavigationStarting)}),
      Declare<WebMessageEventArgs, WebMessageEventArgsSlots>(
          "ICoreWebView2WebMessageReceivedEventArgs", {VEYRA_SLOT(WebMessageEventArgsSlots, get_Source),
                                                       VEYRA_SLOT(WebMessageEventArgsSlots, TryGetWebMessageAsString)}),
      Declare<NavigationStartingEventArgs, NavigationStartingEventArgsSlots>(
          "ICoreWebView2NavigationStartingEventArgs", {VEYRA_SLOT(NavigationStartingEventArgsSlots, get_Uri),
                                                       VEYRA_SLOT(NavigationStartingEventArgsSlots, put_Cancel)}),
      Declare<ProcessFailedEventArgs, ProcessFailedEventArgsSlots>(
          "ICoreWebView2ProcessFailedEventArgs", {VEYRA_SLOT(ProcessFailedEventArgsSlots, get_ProcessFailedKind)}),
      Declare<WebResourceRequestedEventArgs, WebResourceRequestedEventArgsSlots>(
          "ICoreWebView2WebResourceRequestedEventArgs", {VEYRA_SLOT(WebResourceRequestedEventArgsSlots, get_Request),
                                                         VEYRA_SLOT(WebResourceRequestedEventArgsSlots, put_Response)}),
      Declare<WebResourceRequest, WebResourceRequestSlots>(
          "ICoreWebView2WebResourceRequest",
          {VEYRA_SLOT(WebResourceRequestSlots, get_Uri), VEYRA_SLOT(WebResourceRequestSlots, get_Headers)}),
      Declare<HttpRequestHeaders, HttpRequestHeadersSlots>("ICoreWebView2HttpRequestHeaders",
                                                           {VEYRA_SLOT(HttpRequestHeadersSlots, GetHeader)}),
      Declare<WebResourceResponse, WebResourceResponseSlots>("ICoreWebView2WebResourceResponse", {}),
      Declare<EnvironmentOptions, EnvironmentOptionsSlots>(
          "ICoreWebView2EnvironmentOptions",
          {VEYRA_SLOT(EnvironmentOptionsSlots, get_AdditionalBrowserArguments),
           VEYRA_SLOT(EnvironmentOptionsSlots, put_AdditionalBrowserArguments),
           VEYRA_SLOT(EnvironmentOptionsSlots, get_Language), VEYRA_SLOT(EnvironmentOptionsSlots, put_Language),
           VEYRA_SLOT(EnvironmentOptionsSlots, get_TargetCompatibleBrowserVersion),
           VEYRA_SLOT(EnvironmentOptionsSlots, put_TargetCompatibleBrowserVersion),
           VEYRA_SLOT(EnvironmentOptionsSlots, get_AllowSingleSignOnUsingOSPrimaryAccount),
           VEYRA_SLOT(EnvironmentOptionsSlots, put_AllowSingleSignOnUsingOSPrimaryAccount)}),
      Declare<EnvironmentCompletedHandler, EnvironmentCompletedHandlerSlots>(
          "ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler",
          {VEYRA_SLOT(EnvironmentCompletedHandlerSlots, Invoke)}),
      Declare<ControllerCompletedHandler, ControllerCompletedHandlerSlots>(
          "ICoreWebView2CreateCoreWebView2ControllerCompletedHandler",
          {VEYRA_SLOT(ControllerCompletedHandlerSlots, Invoke)}),
      Declare<WebMessageHandler, WebMessageHandlerSlots>("ICoreWebView2WebMessageReceivedEventHandler",
                                                         {VEYRA_SLOT(WebMessageHandlerSlots, Invoke)}),
      Declare<ProcessFailedHandler, ProcessFailedHandlerSlots>("ICoreWebView2ProcessFailedEventHandler",
                                                               {VEYRA_SLOT(ProcessFailedHandlerSlots, Invoke)}),
      Declare<NavigationStartingHandler, NavigationStartingHandlerSlots>(
          "ICoreWebView2NavigationStartingEventHandler", {VEYRA_SLOT(NavigationStartingHandlerSlots, Invoke)}),
      Declare<FrameCreatedHandler, FrameCreatedHandlerSlots>("ICoreWebView2FrameCreatedEventHandler",
                                                             {VEYRA_SLOT(FrameCreatedHandlerSlots, Invoke)}),
      Declare<FrameNavigationStartingHandler, FrameNavigationStartingHandlerSlots>(
          "ICoreWebView2FrameNavigationStartingEventHandler",
          {VEYRA_SLOT(FrameNavigationStartingHandlerSlots, Invoke)}),
      Declare<WebResourceRequestedHandler, WebResourceRequestedHandlerSlots>(
          "ICoreWebView2WebResourceRequestedEventHandler", {VEYRA_SLOT(WebResourceRequestedHandlerSlots, Invoke)}),
      Declare<ScriptCompletedHandler, ScriptCompletedHandlerSlots>("ICoreWebView2ExecuteScriptCompletedHandler",
                                                                   {VEYRA_SLOT(ScriptCompletedHandlerSlots, Invoke)}),
  };
}

// Exports are plain functions without an interface pointer, so both numbers cover exactly the
// parameters listed in the document.
struct DeclaredExport {
  std::string name;
  std::size_t args;
  std::size_t bytes;
};

template <typename Function>
DeclaredExport DescribeExport(const char* name) {
  return {name, Signature<Function>::kArgs, Signature<Function>::kBytes};
}

// --- What the table says -----------------------------------------------------------------------

struct TableSlot {
  // Counted from zero with IUnknown's three methods included, so an interface's own first method
  // has index 3.
  std::size_t index;
  std::string name;
  std::vector<std::string> params;
};

// One table row. The implemented flag decides which rule
// SlotTablesEndWhereTheInterfaceDoesOrBeforeIt applies to the interface's length.
struct TableInterface {
  std::string iid;
  std::vector<TableSlot> slots;
  std::size_t fullCount = 0;  // 0 when the table gives none
  bool implemented = false;
};

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Blank text has to leave here: substr with npos as its start would throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Drops each backtick in the cell, not just an outer pair, so names and IIDs written as Markdown
// code compare as plain text.
std::string Unquote(const std::string& cell) {
  std::string out;
  for (char c : Trim(cell)) {
    if (c != '`') out += c;
  }
  return out;
}

// Splits at separators outside parentheses.
std::vector<std::string> SplitOutsideParentheses(const std::string& text, char separator) {
  // Depth tracking keeps a method's own commas together: "3 A(x, y), 4 B(z)" splits into "3 A(x,
  // y)" and "4 B(z)".
  std::vector<std::string> parts;
  std::string current;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == separator && depth == 0) {
      parts.push_back(Trim(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // An empty last piece is dropped, so empty text gives no parts at all. Empty pieces between two
  // separators are kept, and Parameters filters those out itself.
  if (!Trim(current).empty()) parts.push_back(Trim(current));
  return parts;
}

// The parameters inside "Name(a, b, passed by value)": a note that starts with "passed"
// belongs to the parameter before it.
std::vector<std::string> Parameters(const std::string& inside) {
  std::vector<std::string> params;
  for (const std::string& part : SplitOutsideParentheses(inside, ',')) {
    // "RECT bounds, passed by value" splits at its comma into two parts. Joining the note back on
    // keeps the count at one parameter, which the argument and byte checks depend on.
    if (part.rfind("passed", 0) == 0 && !params.empty()) {
      params.back() += ", " + part;
    } else if (!part.empty()) {
      params.push_back(part);
    }
  }
  return params;
}

// The document's side of the stack sum, worked out from parameter text as I386StackBytes works it
// out from types. A parameter that mentions RECT without an asterisk is the rectangle itself, four
// 32-bit numbers; the others count as one 4-byte word each. The interface pointer is not included,
// so callers add 4 for methods.
std::size_t I386StackBytesOf(const std::vector<std::string>& params) {
  std::size_t bytes = 0;
  for (const std::string& param : params) {
    const bool byValueRect = param.find("RECT") != std::string::npos && param.find('*') == std::string::npos;
    bytes += byValueRect ? 16 : 4;
  }
  return bytes;
}

// Reads a cell such as "3 A(x, y), 5 B(z); a note" into slots 3 and 5 with two parameters and one.
// Text from the first semicolon on is ignored, and an item that is not "number name(parameters)"
// is skipped without an error.
std::vector<TableSlot> ParseSlots(const std::string& cell) {
  std::vector<TableSlot> slots;
  static const std::regex slotPattern(R"(^(\d+) (\w+)\((.*)\)$)");
  for (const std::string& item : SplitOutsideParentheses(cell.substr(0, cell.find(';')), ',')) {
    std::smatch match;
    if (std::regex_match(item, match, slotPattern)) {
      slots.push_back({std::stoul(match[1]), match[2], Parameters(match[3])});
    }
  }
  return slots;
}

// The parsed document. The full text is kept beside the rows because some tests search it for
// values that the section tables do not carry, such as the IUnknown IID and the enum numbers.
struct AbiTable {
  std::string text;
  std::map<std::string, TableInterface> interfaces;
  std::map<std::string, TableInterface> playedBesides;  // by the test runtimes only
  std::map<std::string, std::vector<std::string>> exports;
};

// The leading bar is cut off first, otherwise each row would begin with an empty cell and the
// column numbers used below would be off by one. The closing bar adds no cell, because getline
// finds nothing after it.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line.substr(1));
  std::string cell;
  while (std::getline(stream, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// Walks the document line by line, remembering the latest "## " heading, and files each table row
// under the map that belongs to that heading. A file that cannot be opened gives empty text and
// empty maps, which the fixture's SetUp turns into a failure.
AbiTable ReadAbiTable(const std::string& path) {
  AbiTable table;
  std::ifstream file(path);
  std::stringstream whole;
  whole << file.rdbuf();
  table.text = whole.str();
  std::string section;
  std::stringstream lines(table.text);
  for (std::string line; std::getline(lines, line);) {
    // Deeper headings such as "### " do not match, so the rows below them still belong to the
    // enclosing section.
    if (line.rfind("## ", 0) == 0) section = line.substr(3);
    if (line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    const std::vector<std::string> cells = Cells(line);
    // Headings are compared in full, so rewording one in the document makes its rows vanish from
    // the result. The first-cell test skips the table's header row.
    if (section == "Loader exports (WebView2Loader.dll, undecorated names)" && cells.size() >= 2 &&
        cells[0] != "export") {
      table.exports[Unquote(cells[0])] = Parameters(cells[1]);
    } else if (section == "Interfaces the plug-in calls" && cells.size() >= 4 && cells[0] != "interface") {
      // Only the part before the first space is the name, so a remark after it in the same cell
      // does not become part of the key.
      const std::string name = Unquote(cells[0]).substr(0, Unquote(cells[0]).find(' '));
      table.interfaces[name] = {Unquote(cells[1]), ParseSlots(cells[2]), std::stoul(cells[3]), false};
    } else if (section == "Interfaces the plug-in implements" && cells.size() >= 3 && cells[0] != "interface") {
      // These rows carry no full count; the 0 tells the tests that there is none to compare with.
      table.interfaces[Unquote(cells[0])] = {Unquote(cells[1]), ParseSlots(cells[2]), 0, true};
    } else if (section == "Interfaces the test runtimes play besides the plug-in's calls" && cells.size() >= 4 &&
               cells[0] != "interface") {
      table.playedBesides[Unquote(cells[0])] = {Unquote(cells[1]), ParseSlots(cells[2]), std::stoul(cells[3]), false};
    }
  }
  return table;
}

// Accepts only the bare 8-4-4-4-12 hexadecimal form without braces. On any other text it returns
// false and leaves the output untouched.
bool ParseGuid(const std::string& text, Guid* guid) {
  static const std::regex guidPattern(
      R"(^([0-9a-fA-F]{8})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-([0-9a-fA-F]{12})$)");
  std::smatch match;
  if (!std::regex_match(text, match, guidPattern)) return false;
  guid->data1 = static_cast<std::uint32_t>(std::stoul(match[1], nullptr, 16));
  guid->data2 = static_cast<std::uint16_t>(std::stoul(match[2], nullptr, 16));
  guid->data3 = static_cast<std::uint16_t>(std::stoul(match[3], nullptr, 16));
  // The first three groups are read as numbers, but the last two are a run of bytes in written
  // order: "1234" and "56789abcdef0" become 12 34 56 78 9a bc de f0.
  const std::string tail = match[4].str() + match[5].str();
  for (int i = 0; i < 8; ++i)
    guid->data4[i] = static_cast<std::uint8_t>(std::stoul(tail.substr(i * 2, 2), nullptr, 16));
  return true;
}

// The document is read once for the whole suite and shared by the tests, which only read it. SetUp
// runs before each test, and its fatal assertion keeps the body from running on an empty table,
// where loops over the rows would pass without checking anything.
class WebView2Abi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table_ = new AbiTable(ReadAbiTable(kPath)); }
  static void TearDownTestSuite() { delete table_; }
  void SetUp() override { ASSERT_FALSE(table_->interfaces.empty()) << "no interface table read from " << kPath; }
  // The path is joined by literal concatenation, so VEYRA_SOURCE_DIR has to be defined as a quoted
  // string.
  static constexpr const char* kPath = VEYRA_SOURCE_DIR "/docs/webview2-abi.md";
  static AbiTable* table_;
};
AbiTable* WebView2Abi::table_ = nullptr;

TEST_F(WebView2Abi, EachDeclaredInterfaceHasTheTablesIidAndStartsWithTheUnknownSlots) {
  // The match holds iterators into the shared text rather than copies. It may leave the lambda
  // because that text lives until the suite is torn down; a search in a temporary string would
  // leave it dangling.
  const std::smatch unknown = [] {
    std::smatch match;
    static const std::regex pattern(R"(IUnknown: `([0-9a-fA-F-]+)`)");
    std::regex_search(table_->text, match, pattern);
    return match;
  }();
  Guid unknownIid{};
  // A failed search leaves the match with size 0, so the size is tested before the captured group
  // is used.
  ASSERT_TRUE(unknown.size() == 2 && ParseGuid(unknown[1], &unknownIid)) << "IUnknown IID not found";
  EXPECT_TRUE(unknownIid == kUnknownIid);
  // With three pointers here and the unknown part at offset 0 in each interface below, an
  // interface's own methods begin at index 3.
  EXPECT_EQ(sizeof(UnknownSlots<Environment>), 3 * sizeof(void*));

  // This loop goes from the declarations to the document and so finds an interface that the
  // document lacks. The next test goes the other way.
  for (const DeclaredInterface& declared : OurDeclarations()) {
    SCOPED_TRACE(declared.name);
    const auto row = table_->interfaces.find(declared.name);
    ASSERT_NE(row, table_->interfaces.end()) << "not in the table";
    Guid iid{};
    ASSERT_TRUE(ParseGuid(row->second.iid, &iid)) << row->second.iid;
    EXPECT_TRUE(iid == declared.iid) << "IID differs from " << row->second.iid;
    EXPECT_EQ(declared.unknownOffset, 0u);
  }
}

// Methods are paired by name, then compared by index and size. That way a method that has moved is
// reported as a wrong index instead of as two unrelated differences.
TEST_F(WebView2Abi, EachSlotOfTheTableIsDeclaredAtItsIndexWithItsArguments) {
  const std::vector<DeclaredInterface> declarations = OurDeclarations();
  for (const auto& [name, row] : table_->interfaces) {
    if (row.slots.empty()) continue;  // an interface we only pass through (ICoreWebView2_2)
    SCOPED_TRACE(name);
    const DeclaredInterface* declared = nullptr;
    for (const DeclaredInterface& candidate : declarations) {
      if (candidate.name == name) declared = &candidate;
    }
    ASSERT_NE(declared, nullptr) << "the table lists slots we do not declare";
    for (const TableSlot& slot : row.slots) {
      SCOPED_TRACE(slot.name);
      const DeclaredSlot* ours = nullptr;
      for (const DeclaredSlot& candidate : declared->slots) {
        if (candidate.name == slot.name) ours = &candidate;
      }
      ASSERT_NE(ours, nullptr) << "not declared";
      EXPECT_EQ(ours->index, slot.index);
      EXPECT_EQ(ours->args, slot.params.size());
      // The added 4 is the interface pointer. A method taking one RECT by value comes to 4 + 16 =
      // 20 bytes, one taking two pointers to 4 + 8 = 12.
      EXPECT_EQ(ours->bytes, 4 + I386StackBytesOf(slot.params));
      EXPECT_TRUE(ours->returnsHresult);
    }
    // Each listed method was found above, so equal counts mean that the declarations name nothing
    // extra.
    EXPECT_EQ(declared->slots.size(), row.slots.size()) << "declared slots the table does not list";
  }
}

// The struct has to end right after the highest slot listed: with a last index of 12 it has 13
// slots. The at call throws, and so fails the test, if the document has no row for a declared
// interface.
TEST_F(WebView2Abi, SlotTablesEndWhereTheInterfaceDoesOrBeforeIt) {
  for (const DeclaredInterface& declared : OurDeclarations()) {
    SCOPED_TRACE(declared.name);
    const TableInterface& row = table_->interfaces.at(declared.name);
    std::size_t lastUsed = 2;  // IUnknown's Release: an interface only passed on declares no more
    for (const TableSlot& slot : row.slots) lastUsed = std::max(lastUsed, slot.index);
    // For an implemented interface the browser calls through our table, so it may reach any slot.
    // For one we only call, the struct may stop early, and the document's full count is just an
    // upper bound.
    if (row.implemented) {
      EXPECT_EQ(declared.slotCount, lastUsed + 1) << "an implemented interface needs every slot";
    } else {
      EXPECT_EQ(declared.slotCount, lastUsed + 1) << "slots beyond the last one called";
      EXPECT_LE(declared.slotCount, row.fullCount);
    }
  }
}

// The test runtimes' slot table joins these rows to the ones above: an interface in both must
// be the same one, and a slot both name must be at the same index.
TEST_F(WebView2Abi, RowsOnlyTheTestRuntimesPlayAgreeWithTheRowsAbove) {
  ASSERT_FALSE(table_->playedBesides.empty());
  for (const auto& [name, row] : table_->playedBesides) {
    SCOPED_TRACE(name);
    Guid iid{};
    EXPECT_TRUE(ParseGuid(row.iid, &iid)) << row.iid;
    ASSERT_FALSE(row.slots.empty());
    // Indices start at zero, so the highest one allowed is the full count less one.
    for (const TableSlot& slot : row.slots) EXPECT_LT(slot.index, row.fullCount) << slot.name;
    const auto above = table_->interfaces.find(name);
    if (above == table_->interfaces.end()) continue;
    // The IIDs are compared as text, so the two rows also have to agree in letter case.
    EXPECT_EQ(row.iid, above->second.iid);
    // Rows of implemented interfaces hold 0 here, which would never equal a real count.
    if (above->second.fullCount != 0) {
      EXPECT_EQ(row.fullCount, above->second.fullCount);
    }
    for (const TableSlot& slot : row.slots) {
      // The pairs are checked both ways: one name at two indices fails, and so does one index
      // under two names. Slots that appear in only one of the rows are left alone.
      for (const TableSlot& named : above->second.slots) {
        if (named.name == slot.name) {
          EXPECT_EQ(named.index, slot.index) << slot.name;
        }
        if (named.index == slot.index) {
          EXPECT_EQ(named.name, slot.name) << slot.index;
        }
      }
    }
  }
}

TEST_F(WebView2Abi, LoaderExportsHaveTheTablesNamesAndArguments) {
  const std::vector<DeclaredExport> exports = {
      DescribeExport<GetVersionFunction>(kGetVersionExport),
      DescribeExport<CreateEnvironmentFunction>(kCreateEnvironmentExport),
  };
  // Equal sizes plus the lookup of each declared name below show that both sides hold the same set
  // of exports.
  EXPECT_EQ(table_->exports.size(), exports.size());
  for (const DeclaredExport& ours : exports) {
    SCOPED_TRACE(ours.name);
    const auto row = table_->exports.find(ours.name);
    ASSERT_NE(row, table_->exports.end()) << "export not in the table";
    EXPECT_EQ(ours.args, row->second.size());
    // No 4 is added as it is for interface methods, because an export receives no interface
    // pointer.
    EXPECT_EQ(ours.bytes, I386StackBytesOf(row->second));
  }
}

// These numbers stand in the document's text rather than in its slot rows, so they are found by
// pattern. Each search has to succeed before its groups are read, which is why the searches are
// fatal assertions and the comparisons are not.
TEST_F(WebView2Abi, TokenAccessKindAndProcessFailedKindHaveTheTablesValues) {
  std::smatch match;
  static const std::regex accessPattern(R"(DENY (\d+), ALLOW (\d+), DENY_CORS (\d+))");
  ASSERT_TRUE(std::regex_search(table_->text, match, accessPattern));
  EXPECT_EQ(static_cast<int>(HostResourceAccessKind::kDeny), std::stoi(match[1]));
  EXPECT_EQ(static_cast<int>(HostResourceAccessKind::kAllow), std::stoi(match[2]));
  EXPECT_EQ(static_cast<int>(HostResourceAccessKind::kDenyCors), std::stoi(match[3]));
  // The enums cross the interface as 32-bit values, so a different underlying type would change
  // what is read or written on the other side.
  EXPECT_EQ(sizeof(HostResourceAccessKind), 4u);
  static const std::regex contextPattern(R"(`COREWEBVIEW2_WEB_RESOURCE_CONTEXT` \(a 32-bit enum\): ALL (\d+),)");
  ASSERT_TRUE(std::regex_search(table_->text, match, contextPattern));
  EXPECT_EQ(static_cast<int>(WebResourceContext::kAll), std::stoi(match[1]));
  EXPECT_EQ(sizeof(WebResourceContext), 4u);
  // The whitespace pattern between the two entries also accepts a line break, so the document may
  // wrap there.
  static const std::regex failedPattern(R"(BROWSER_PROCESS_EXITED (\d+),\s+RENDER_PROCESS_EXITED (\d+),)");
  ASSERT_TRUE(std::regex_search(table_->text, match, failedPattern));
  EXPECT_EQ(static_cast<int>(ProcessFailedKind::kBrowserProcessExited), std::stoi(match[1]));
  EXPECT_EQ(static_cast<int>(ProcessFailedKind::kRenderProcessExited), std::stoi(match[2]));
  EXPECT_EQ(sizeof(ProcessFailedKind), 4u);
  EXPECT_EQ(sizeof(EventRegistrationToken), 8u);
  // This size is the 16 that I386StackBytesOf assumes for a RECT passed by value.
  EXPECT_EQ(sizeof(Rect), 16u);
  EXPECT_EQ(sizeof(Guid), 16u);
}

}  // namespace
