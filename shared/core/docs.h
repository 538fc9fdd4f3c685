// Documents of the tutor's Help menu, the parts that need no window: the help pictures, web
// addresses in news lines, supplement list entries, the redirect page, and links in HTML.
#pragma once
#include <string>
#include <vector>

namespace qb {

// Pictures of the help document: resources of type "GIF", written out beside "Help.htm" as
// name + ".gif".
inline constexpr int kHelpPictureCount = 12;
inline constexpr const char* kHelpPictures[kHelpPictureCount] = {
    "V1", "V2", "V3", "V4", "V5", "V6", "QB", "L1", "IG", "ID", "IR", "II"};

// The web address in a line of the news text: from the first "http:" or "https:" (any case)
// to the end, cut before the first blank, CR, LF, tab or ")". Empty when the line has none.
std::string NewsLinkInLine(const std::string& line);

// One supplement item of a string-table entry: file "|" title "|".
struct SupplementItem {
  std::string File, Title;
};
// Splits an entry; false when it is not of that form (no "|", empty file or title).
bool ParseSupplementItem(const std::string& entry, SupplementItem& item);
// The name on disk and on the web: the file itself when it holds ".", else file + ".pdf".
std::string SupplementFileName(const std::string& file);
// The item among entries whose text contains "|" + title + "|"; false when none does.
bool FindSupplementByTitle(const std::vector<std::string>& entries, const std::string& title,
                           SupplementItem& item);

// A one-line HTML page that sends the browser at once to the file (a relative address).
std::string RedirectPage(const std::string& file);

// Values of every href= and src= attribute of an HTML text, in order (quoted or not).
std::vector<std::string> HtmlLinks(const std::string& html);
// Values of every id= and name= attribute (the anchors a "#" link can reach).
std::vector<std::string> HtmlAnchors(const std::string& html);

}  // namespace qb
