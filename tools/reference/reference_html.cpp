#include "reference_html.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "base/base64.h"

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
    categories.push_back({line.substr(4, close - 4), line.substr(close + 2, line.size() - close - 3)});
  }
  return categories;
}

std::string MarkdownToHtml(const std::string& markdown) {
  cmark_gfm_core_extensions_ensure_registered();
  std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(CMARK_OPT_DEFAULT),
                                                                     cmark_parser_free);
  cmark_parser_attach_syntax_extension(parser.get(), cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
  std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(cmark_parser_finish(parser.get()), cmark_node_free);
  char* html = cmark_render_html(document.get(), CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser.get()));
  std::string text(html);
  std::free(html);
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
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
  for (std::size_t found; (found = html.find(opening, at)) != std::string::npos;) {
    const std::size_t start = found + opening.size();
    const std::size_t end = html.find('"', start);
    if (end == std::string::npos) break;
    out.append(html, at, start - at);
    out += rewrite(html.substr(start, end - start));
    at = end;
  }
  out.append(html, at, std::string::npos);
  return out;
}

// Links between the reference's pages point inside the one page; others stay as they are.
std::string InPageLink(const std::string& href) {
  if (href == "README.md") return "#top";
  const std::size_t hash = href.find('#');
  const std::string file = href.substr(0, hash);
  if (file.find('/') != std::string::npos || file.size() < 4 || file.compare(file.size() - 3, 3, ".md") != 0) return href;
  return hash == std::string::npos ? "#" + CategoryId(file) : href.substr(hash);
}

std::string Rendered(const std::string& markdown, const PictureReader& readPicture) {
  std::string html = RewriteAttribute(MarkdownToHtml(markdown), "href", InPageLink);
  return RewriteAttribute(html, "src", [&](const std::string& src) {
    const std::optional<std::string> bytes = readPicture(src);
    return bytes ? "data:image/png;base64," + base::Base64Encode(*bytes) : src;
  });
}

// What the search box looks in: the action's heading, its display name and hint line, its help
// text, and its category.
std::string SearchTextOf(const std::string& section, const std::string& category) {
  std::string text = category;
  std::istringstream in(section);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) text += " " + line.substr(3);
    if (line.rfind("**", 0) == 0 || line.rfind("> ", 0) == 0) text += " " + line;
  }
  return Lowered(text);
}

void WriteCategory(std::ostream& out, const CategoryLink& category, const std::string& page,
                   const PictureReader& readPicture) {
  out << "<div class=\"category\" id=\"" << CategoryId(category.page) << "\">\n";
  std::size_t at = page.find("\n## ");
  out << Rendered(page.substr(0, at), readPicture);
  while (at != std::string::npos) {
    const std::size_t next = page.find("\n## ", at + 1);
    const std::string section = page.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    const std::string name = section.substr(3, section.find('\n') - 3);
    out << "<section class=\"action\" id=\"" << Lowered(name) << "\" data-search=\""
        << Escaped(SearchTextOf(section, category.name)) << "\">\n"
        << Rendered(section, readPicture) << "</section>\n";
    at = next;
  }
  out << "</div>\n";
}

constexpr char kHead[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Veyra action reference</title>
<style>
body { font-family: system-ui, sans-serif; max-width: 60em; margin: 0 auto; padding: 0 1em 4em; line-height: 1.45; }
#searchbar { position: sticky; top: 0; background: #fff; padding: 0.6em 0; border-bottom: 1px solid #ccc; }
#search { font-size: 1.1em; width: 24em; max-width: 100%; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; }
pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; }
blockquote { margin: 0.5em 0; padding-left: 1em; border-left: 3px solid #8ecae6; }
section.action { border-top: 1px solid #eee; }
</style>
</head>
<body>
<div id="searchbar"><input id="search" type="search" placeholder="Search actions: name, words of the help text, category" autofocus> <span id="count"></span></div>
<div id="top">
)";

constexpr char kTail[] = R"(<script>
(function () {
  var box = document.getElementById('search');
  var count = document.getElementById('count');
  var actions = document.querySelectorAll('section.action');
  function filter() {
    var words = box.value.toLowerCase().split(/\s+/).filter(function (w) { return w; });
    var shown = 0;
    actions.forEach(function (section) {
      var hit = words.every(function (w) { return section.dataset.search.indexOf(w) >= 0; });
      section.hidden = !hit;
      if (hit) shown++;
    });
    document.querySelectorAll('div.category').forEach(function (category) {
      category.hidden = words.length > 0 && !category.querySelector('section.action:not([hidden])');
    });
    document.getElementById('index').hidden = words.length > 0;
    count.textContent = words.length ? shown + ' of ' + actions.length + ' actions' : '';
  }
  box.addEventListener('input', filter);
  filter();
})();
</script>
</body>
</html>
)";

}  // namespace

std::string SearchablePage(const Files& pages, const PictureReader& readPicture) {
  const auto index = pages.find("README.md");
  if (index == pages.end()) return {};
  std::ostringstream out;
  out << kHead;
  const std::size_t firstCategory = index->second.find("\n## [");
  out << Rendered(index->second.substr(0, firstCategory), readPicture) << "</div>\n";
  out << "<div id=\"index\">\n"
      << (firstCategory == std::string::npos ? "" : Rendered(index->second.substr(firstCategory), readPicture))
      << "</div>\n";
  for (const CategoryLink& category : CategoriesOfIndex(index->second)) {
    const auto page = pages.find(category.page);
    if (page != pages.end()) WriteCategory(out, category, page->second, readPicture);
  }
  out << kTail;
  return out.str();
}

}  // namespace reference
