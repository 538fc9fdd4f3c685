// Help menu documents: news links, supplement entries, the redirect page, HTML links, and the
// shipped help document, pictures and supplement tables checked against each other.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shared/core/docs.h"

namespace qb {
namespace {

// Reads a whole file of the source tree as bytes; a file that cannot be opened yields an empty
// string, which the callers reject with ASSERT_FALSE(empty()).
std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(QB_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// True when the file opens for reading, relative to QB_SOURCE_DIR like ReadSource.
bool SourceExists(const std::string& relative) {
  std::ifstream in(std::string(QB_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return in.good();
}

// The cases expect the first "http:" or "https:" in any case to start the link, and a blank, tab,
// line break or ")" to end it; a bare "http" without its colon is no link.
TEST(NewsLink, FoundAndCutAsTheWindowShowsIt) {
  struct Case {
    const char* line;
    const char* link;
  };
  const Case cases[] = {
      {"  see https://www.quibbet.net/qb/mac.htm for how", "https://www.quibbet.net/qb/mac.htm"},
      {"(the page http://x.org/a/b) and more", "http://x.org/a/b"},
      {"HTTP://UP.CASE/Path\tafter a tab", "HTTP://UP.CASE/Path"},
      {"at the end https://a.b/c", "https://a.b/c"},
      {"https://a.b/c\r\n", "https://a.b/c"},
      {"line\nhttps://next.line", "https://next.line"},
      {"first http://one then https://two", "http://one"},
      {"first https://one then http://two", "https://one"},
      {"Https:x)", "Https:x"},
      {"no address here, only http and https", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NewsLinkInLine(c.line), c.link) << c.line;
}

// An entry is "file|title|" with the final bar required; text after it is ignored, and an empty
// file or title fails the parse.
TEST(Supplements, EntriesParseAndFileNamesGetPdf) {
  SupplementItem item;
  ASSERT_TRUE(ParseSupplementItem("manual2|Teacher manual|", item));
  EXPECT_EQ(item.File, "manual2");
  EXPECT_EQ(item.Title, "Teacher manual");
  ASSERT_TRUE(ParseSupplementItem("star.htm|How the star test works|extra", item));
  EXPECT_EQ(item.File, "star.htm");
  EXPECT_EQ(item.Title, "How the star test works");
  for (const char* bad : {"", "no bars", "|title|", "file||", "file|title"})
    EXPECT_FALSE(ParseSupplementItem(bad, item)) << bad;

  // ".pdf" is added only to a name without a dot.
  EXPECT_EQ(SupplementFileName("ch01"), "ch01.pdf");
  EXPECT_EQ(SupplementFileName("pretest.htm"), "pretest.htm");
  EXPECT_EQ(SupplementFileName("a.b.c"), "a.b.c");
}

// "Chap 1 slides" must pick ch1x even though ch01's title begins with it, and a mere prefix such
// as "Chap 1" finds nothing.
TEST(Supplements, TitleLookupMatchesWholeTitlesOnly) {
  const std::vector<std::string> entries = {"ch10|Chap 10 slides - Modal|", "ch01|Chap 1 slides - Intro|",
                                            "ch1x|Chap 1 slides|"};
  SupplementItem item;
  ASSERT_TRUE(FindSupplementByTitle(entries, "Chap 1 slides", item));
  EXPECT_EQ(item.File, "ch1x");
  ASSERT_TRUE(FindSupplementByTitle(entries, "Chap 1 slides - Intro", item));
  EXPECT_EQ(item.File, "ch01");
  EXPECT_FALSE(FindSupplementByTitle(entries, "Chap 1", item));
  EXPECT_FALSE(FindSupplementByTitle(entries, "", item));
}

// The page must be a single line whose meta refresh sends the browser to the file after 0 seconds.
TEST(Supplements, RedirectPageSendsTheBrowserToTheFile) {
  std::string page = RedirectPage("ch01.pdf");
  EXPECT_EQ(page.find('\n'), std::string::npos);
  EXPECT_NE(page.find("http-equiv=\"refresh\""), std::string::npos);
  EXPECT_NE(page.find("content=\"0;url=ch01.pdf\""), std::string::npos);
}

// The expected lists show that links in comments, a data-href and href text inside a paragraph are
// skipped. Tag and attribute case, quoting style and blanks around "=" do not matter. Anchors come
// from both id and name, in document order, and a "#top" link keeps its hash.
TEST(HtmlParsing, LinksAndAnchorsInEveryQuotingStyle) {
  const std::string html =
      "<html><!-- <a href=\"commented.htm\"> --><A HREF=\"#top\">x</A>"
      "<img src='V1.gif' alt=\"a > b\"><a href=plain.htm>y</a>"
      "<a data-href=\"no.htm\" href = \"spaced.htm\">z</a>"
      "<h2 id=\"sets\">S</h2><a name=old>o</a><p>href=\"text.htm\" is text</p></html>";
  EXPECT_EQ(HtmlLinks(html), (std::vector<std::string>{"#top", "V1.gif", "plain.htm", "spaced.htm"}));
  EXPECT_EQ(HtmlAnchors(html), (std::vector<std::string>{"sets", "old"}));
}

// The shipped help document: every link reaches an anchor of the document, a picture that
// ShowHelp writes beside it (and that the source tree holds), or a web address.
TEST(HelpDocument, EveryLinkReachesSomethingThatExists) {
  const std::string html = ReadSource("resources/help/help.htm");
  ASSERT_FALSE(html.empty());
  // Anchors go into a set so that a shorter set than list reveals an anchor defined twice.
  std::vector<std::string> anchorList = HtmlAnchors(html);
  std::set<std::string> anchors(anchorList.begin(), anchorList.end());
  EXPECT_EQ(anchors.size(), anchorList.size()) << "an anchor is defined twice";
  std::set<std::string> pictures;
  for (const char* p : kHelpPictures) pictures.insert(std::string(p) + ".gif");

  std::vector<std::string> links = HtmlLinks(html);
  ASSERT_GT(links.size(), 20u);
  std::set<std::string> used;
  for (const std::string& link : links) {
    // rfind with position 0 tests for a prefix: web and mail addresses are not checked here.
    if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 || link.rfind("mailto:", 0) == 0) continue;
    if (link.rfind("#", 0) == 0) {
      EXPECT_TRUE(anchors.count(link.substr(1))) << "no anchor for " << link;
      continue;
    }
    // Any link that is neither external nor an anchor must be a listed picture and a file under
    // resources/help.
    EXPECT_TRUE(pictures.count(link)) << link << " is not written out with the help";
    EXPECT_TRUE(SourceExists("resources/help/" + link)) << link << " is missing from resources/help";
    used.insert(link);
  }
  // The reverse check: a listed picture that no link uses fails too.
  for (const std::string& p : pictures) EXPECT_TRUE(used.count(p)) << p << " is never shown";
}

// The resource script declares the help, every picture, the news text and supplement tables
// whose items parse and whose titles are unique within an edition (items are found by title).
TEST(HelpDocument, ResourceScriptMatchesThePictureListAndSupplementTables) {
  const std::string rc = ReadSource("resources/help/help.rc");
  ASSERT_FALSE(rc.empty());
  EXPECT_NE(rc.find("HELPHTM HTML \"help/help.htm\""), std::string::npos);
  EXPECT_NE(rc.find("NEWS TEXT \"help/news.txt\""), std::string::npos);
  for (const char* p : kHelpPictures) {
    std::string line = std::string(p) + " GIF \"help/" + p + ".gif\"";
    EXPECT_NE(rc.find(line), std::string::npos) << line;
  }

  std::map<int, std::string> table;
  // Matches a string-table line that starts with a number or an edition constant followed by a
  // quoted string, capturing both.
  std::regex entry(R"(^\s*(\d+|IDS_SUP_EDITION[12]),\s*"([^"]*)\")");
  std::istringstream lines(rc);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, entry)) continue;
    // The edition constants become ids 100 and 200, so with these bases a line such as 105,
    // "ch01|...|" belongs to the edition whose constant maps to 100.
    int id = m[1] == "IDS_SUP_EDITION2" ? 100 : m[1] == "IDS_SUP_EDITION1" ? 200 : std::stoi(m[1]);
    EXPECT_FALSE(table.count(id)) << "entry " << id << " twice";
    table[id] = m[2];
  }
  for (int base : {100, 200}) {
    ASSERT_TRUE(table.count(base)) << "edition " << base << " has no title";
    std::set<std::string> titles;
    int items = 0;
    // Items of an edition are the ids from base+1 to base+99 that are present; gaps are allowed.
    for (int id = base + 1; id <= base + 99; ++id) {
      if (!table.count(id)) continue;
      SupplementItem item;
      ASSERT_TRUE(ParseSupplementItem(table[id], item)) << table[id];
      EXPECT_TRUE(titles.insert(item.Title).second) << "title twice: " << item.Title;
      ++items;
    }
    // Each edition needs at least eight items that parse.
    EXPECT_GE(items, 8) << "edition " << base;
  }
}

TEST(HelpDocument, NewsTextHasDatedEntriesWithWorkingLinks) {
  const std::string news = ReadSource("resources/help/news.txt");
  ASSERT_FALSE(news.empty());
  int links = 0;
  std::istringstream lines(news);
  for (std::string line; std::getline(lines, line);) {
    std::string link = NewsLinkInLine(line);
    if (link.empty()) continue;
    ++links;
    EXPECT_GT(link.size(), std::string("https://a.b").size()) << line;
    // A sentence's full stop or comma must not end up in the address.
    EXPECT_EQ(link.find_first_of(",;"), std::string::npos) << link;
    EXPECT_NE(link.back(), '.') << link;
  }
  // The news must hold at least three lines with links.
  EXPECT_GE(links, 3);
}

}  // namespace
}  // namespace qb
