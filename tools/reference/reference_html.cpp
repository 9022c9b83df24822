/*
 * Builds the single HTML page from the generated Markdown pages, the guide and the manual's
 * assets. SearchablePage writes the head, the guide, the index, the categories in index order, and
 * last the data and scripts. Markdown passes through Rendered, which converts it with cmark-gfm
 * and then rewrites link and picture addresses. Links work only while InPageLink and GuideLink
 * yield the same ids that WriteCategory and WriteGuide put on their elements.
 */
#include "reference_html.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include <algorithm>
#include <stdexcept>

#include "base/base64.h"
#include "catalogue/catalogue.h"
#include "manual_data.h"
#include "manual_sources.h"
#include "try_it_form.h"

namespace reference {
namespace {

struct CategoryLink {
  std::string name;  // "Smooth Movement"
  std::string page;  // "smooth-movement.md"
};

// The categories in the order the index lists them: its "## [Name](page.md)" lines.
std::vector<CategoryLink> CategoriesOfIndex(const std::string& index) {
  std::vector<CategoryLink> categories;
  std::istringstream in(index);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## [", 0) != 0) continue;
    const std::size_t close = line.find("](");
    if (close == std::string::npos || line.back() != ')') continue;
    // In "## [Smooth Movement](smooth-movement.md)" the name starts at 4 and close is 19, so the
    // name is 15 characters long. The page starts at 21 and takes 40 - 19 - 3 = 18 characters,
    // which leaves out the final parenthesis.
    categories.push_back({line.substr(4, close - 4), line.substr(close + 2, line.size() - close - 3)});
  }
  return categories;
}

std::string MarkdownToHtml(const std::string& markdown) {
  cmark_gfm_core_extensions_ensure_registered();
  std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(CMARK_OPT_DEFAULT),
                                                                     cmark_parser_free);
  // The extension has to be attached before any text is fed; without it the parameter and index
  // tables would come out as plain paragraphs.
  cmark_parser_attach_syntax_extension(parser.get(), cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
  std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(cmark_parser_finish(parser.get()), cmark_node_free);
  // The extension list belongs to the parser, so the parser must still be alive here.
  char* html = cmark_render_html(document.get(), CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser.get()));
  std::string text(html);
  // The renderer returns a malloc'ed buffer that the caller owns, hence the copy and the free.
  std::free(html);
  return text;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string CategoryId(const std::string& page) { return "category-" + page.substr(0, page.rfind(".md")); }

// Replaces the value of every attr="..." with what `rewrite` makes of it.
template <typename Rewrite>
std::string RewriteAttribute(const std::string& html, const std::string& attr, Rewrite rewrite) {
  const std::string opening = attr + "=\"";
  std::string out;
  std::size_t at = 0;
  // Only real attributes match, because cmark writes a double quote in ordinary text or code as an
  // entity.
  for (std::size_t found; (found = html.find(opening, at)) != std::string::npos;) {
    const std::size_t start = found + opening.size();
    const std::size_t end = html.find('"', start);
    if (end == std::string::npos) break;
    out.append(html, at, start - at);
    out += rewrite(html.substr(start, end - start));
    // Copying resumes at the closing quote, which therefore goes out with the next piece. The new
    // value is never scanned again, and it must not contain a double quote itself.
    at = end;
  }
  out.append(html, at, std::string::npos);
  return out;
}

std::string GuideId(const std::string& page) { return "guide-" + Lowered(page.substr(0, page.rfind(".md"))); }

bool IsMarkdownFile(const std::string& file) { return file.size() > 3 && file.compare(file.size() - 3, 3, ".md") == 0; }

// Links between the reference's pages, and from them to the guide, point inside the one page;
// others stay as they are.
std::string InPageLink(const std::string& href) {
  // The index and the searchable page have no element of their own here, so both lead to the block
  // that holds the index's introduction.
  if (href == "README.md" || href == kSearchablePage) return "#top";
  const std::size_t hash = href.find('#');
  const std::string file = href.substr(0, hash);
  // The prefix is 9 characters long. A fragment is dropped, so the link leads to the start of the
  // guide page.
  if (file.rfind("../guide/", 0) == 0 && IsMarkdownFile(file)) return "#" + GuideId(file.substr(9));
  // Web addresses, picture paths and bare fragments end here unchanged.
  if (file.find('/') != std::string::npos || !IsMarkdownFile(file)) return href;
  // A fragment names an action's section, whose id is the lowercased action name, so it is enough
  // alone. Without one, "smooth-movement.md" becomes "#category-smooth-movement".
  return hash == std::string::npos ? "#" + CategoryId(file) : href.substr(hash);
}

// Links of the guide's pages: to each other, to the reference's pages and to the pictures.
std::string GuideLink(const std::string& href) {
  const std::size_t hash = href.find('#');
  const std::string file = href.substr(0, hash);
  // Removing the 13 characters of the prefix leaves the address as a reference page would write
  // it, so "../reference/README.md" becomes "#top", while a plain "README.md" becomes
  // "#guide-readme" below.
  if (file.rfind("../reference/", 0) == 0) return InPageLink(href.substr(13));
  if (file.find('/') == std::string::npos && IsMarkdownFile(file)) return "#" + GuideId(file);
  return href;
}

template <typename Link>
std::string Rendered(const std::string& markdown, const PictureReader& readPicture, Link link) {
  std::string html = RewriteAttribute(MarkdownToHtml(markdown), "href", link);
  return RewriteAttribute(html, "src", [&](const std::string& src) {
    const std::optional<std::string> bytes = readPicture(src);
    // A picture the reader cannot supply keeps its address. The type is fixed as PNG, whatever the
    // bytes are.
    return bytes ? "data:image/png;base64," + base::Base64Encode(*bytes) : src;
  });
}

std::string Rendered(const std::string& markdown, const PictureReader& readPicture) {
  return Rendered(markdown, readPicture, InPageLink);
}

// Matches the exact name, case included. Entries with id 0 are category captions and must not be
// taken for actions.
const catalogue::Entry* ActionNamed(const std::string& name) {
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    if (entry.id != 0 && name == entry.name) return &entry;
  }
  return nullptr;
}

// Where the search looks, by weight: the name; the display name and hint; the help text and the
// category.
void WriteSearchFields(std::ostream& out, const catalogue::Entry& action, const std::string& category) {
  out << " data-name=\"" << action.name << "\" data-primary=\""
      << HtmlEscaped(std::string(catalogue::DisplayNameOf(action.id)) + " " + action.hint) << "\" data-secondary=\""
      << HtmlEscaped(std::string(catalogue::HelpTextOf(action.id)) + " " + category) << "\"";
}

// Cuts the page at each line that starts with "## ": what precedes the first is the introduction,
// and each later piece becomes one section. No other line of a category page may start that way,
// not even inside an example, or the section would be split there.
void WriteCategory(std::ostream& out, const CategoryLink& category, const std::string& page,
                   const PictureReader& readPicture) {
  out << "<div class=\"category\" id=\"" << CategoryId(category.page) << "\">\n";
  std::size_t at = page.find("\n## ");
  out << Rendered(page.substr(0, at), readPicture);
  while (at != std::string::npos) {
    const std::size_t next = page.find("\n## ", at + 1);
    // Starting at at + 1 leaves out the newline, so the section begins with its own heading and
    // the name follows at offset 3.
    const std::string section = page.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    const std::string name = section.substr(3, section.find('\n') - 3);
    const catalogue::Entry* action = ActionNamed(name);
    // This id must equal what Anchor gives in the index's links.
    out << "<section class=\"action\" id=\"" << Lowered(name) << "\"";
    if (action) WriteSearchFields(out, *action, category.name);
    // A heading that names no action is still rendered, but gets neither search fields nor a form.
    out << ">\n" << Rendered(section, readPicture) << (action ? TryItForm(*action) : "") << "</section>\n";
    at = next;
  }
  out << "</div>\n";
}

// The guide's pages in the order its README links them, the README first.
std::vector<std::string> GuideOrder(const Files& guide) {
  const auto readme = guide.find("README.md");
  // Without a README the order is empty, and WriteGuide then writes no guide page at all.
  if (readme == guide.end()) return {};
  std::vector<std::string> order{"README.md"};
  const auto listed = [&](const std::string& file) {
    return std::find(order.begin(), order.end(), file) != order.end();
  };
  for (std::size_t at = 0; (at = readme->second.find("](", at)) != std::string::npos;) {
    at += 2;
    const std::string file = readme->second.substr(at, readme->second.find(')', at) - at);
    // A link counts only when it is exactly a guide file's name; one with a fragment is passed
    // over. Repeated links keep their first place.
    if (guide.count(file) && !listed(file)) order.push_back(file);
  }
  // Pages the README does not link are appended, so none is lost.
  for (const auto& [name, text] : guide) {
    if (!listed(name)) order.push_back(name);
  }
  return order;
}

void WriteGuide(std::ostream& out, const ManualSources& sources) {
  const PictureReader readPicture = [&](const std::string& src) -> std::optional<std::string> {
    const std::string prefix = "../images/";
    // Only addresses under ../images/ are looked up; others are left to stand as written.
    if (src.rfind(prefix, 0) != 0) return std::nullopt;
    const auto picture = sources.guideImages.find(src.substr(prefix.size()));
    if (picture == sources.guideImages.end()) return std::nullopt;
    return picture->second;
  };
  out << "<div id=\"guide\">\n";
  for (const std::string& page : GuideOrder(sources.guide)) {
    out << "<div class=\"guide\" id=\"" << GuideId(page) << "\">\n"
        << Rendered(sources.guide.at(page), readPicture, GuideLink) << "</div>\n";
  }
  out << "</div>\n";
}

// A missing asset throws instead of leaving a gap in the page. The reference returned points into
// the sources and lives as long as they do.
const std::string& Asset(const ManualSources& sources, const std::string& name) {
  const auto asset = sources.assets.find(name);
  if (asset == sources.assets.end()) throw std::runtime_error("tools/reference/manual/" + name + " is missing");
  return asset->second;
}

// Leaves the main element and the browse block open; SearchablePage closes them after the last
// category.
void WriteHead(std::ostream& out, const ManualSources& sources) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Veyra manual: the authors' guide and the action reference</title>\n<style>\n"
      << Asset(sources, "manual.css")
      << "</style>\n</head>\n<body>\n"
         "<div id=\"searchbar\"><input id=\"search\" type=\"search\" placeholder=\"Search: what you want to do, "
         "an action's name, a word of its help\" autofocus> <span id=\"count\"></span>\n"
         "<p id=\"notice\" hidden></p></div>\n"
         "<aside id=\"scene-panel\"><p class=\"panel-title\">Live scene <span id=\"live-status\"></span></p>\n"
         "<div id=\"live-scene\"></div>\n<table id=\"variables\"><caption>Variables</caption></table></aside>\n"
         "<main>\n<div id=\"results\" hidden></div>\n<div id=\"browse\">\n";
}

// The data elements come before the scripts because an inline script runs as soon as it is parsed
// and finds only what precedes it. The word table is escaped here, whereas the two JSON builders
// escape their own output.
void WriteScripts(std::ostream& out, const ManualSources& sources) {
  out << "<script type=\"application/json\" id=\"veyra-words\">" << InScript(Asset(sources, "author_words.json"))
      << "</script>\n<script type=\"application/json\" id=\"veyra-actions\">" << ActionsJson()
      << "</script>\n<script type=\"application/json\" id=\"veyra-scene\">" << SceneJson(sources)
      << "</script>\n<script type=\"application/octet-stream\" id=\"veyra-command-module\">"
      << base::Base64Encode(sources.commandModule) << "</script>\n";
  for (const char* script : {"command_builder.js", "live_scene.js", "search.js", "try_it.js"}) {
    // Scripts are written unescaped and run in the listed order, so none may contain its own
    // closing tag.
    out << "<script>\n" << Asset(sources, script) << "</script>\n";
  }
}

}  // namespace

std::string SearchablePage(const Files& pages, const PictureReader& readPicture) {
  const auto index = pages.find("README.md");
  // No index means no page: the result is an empty text.
  if (index == pages.end()) return {};
  const ManualSources& sources = SourcesOfThisBuild();
  std::ostringstream out;
  WriteHead(out, sources);
  WriteGuide(out, sources);
  // Splits the index before its first category heading. When there is none, the whole text is the
  // introduction and the index block stays empty.
  const std::size_t firstCategory = index->second.find("\n## [");
  out << "<div id=\"top\">\n" << Rendered(index->second.substr(0, firstCategory), readPicture) << "</div>\n";
  out << "<div id=\"index\">\n"
      << (firstCategory == std::string::npos ? "" : Rendered(index->second.substr(firstCategory), readPicture))
      << "</div>\n";
  for (const CategoryLink& category : CategoriesOfIndex(index->second)) {
    const auto page = pages.find(category.page);
    // A category listed in the index but absent from the pages is skipped.
    if (page != pages.end()) WriteCategory(out, category, page->second, readPicture);
  }
  out << "</div>\n</main>\n";
  WriteScripts(out, sources);
  out << "</body>\n</html>\n";
  return out.str();
}

}  // namespace reference
