// The line layout of the program's XML exchange files: a document built with pugixml is written
// one element per line, each level indented 3 more blanks, elements without a value left out,
// ISO-8859-1 text. The line writers are the four the exchange files are made of.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace swiss {

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;", '"' -> "&quot;", after trimming.
std::string XMLClean(std::string_view text);

// Which elements get an empty line before them (when they carry attributes) or after them, and
// whose attributes carry blanks around "=" (TEAM_ID = "3").
struct XmlLayoutRules {
  std::set<std::string> blank_before;
  std::set<std::string> blank_after;  // "!--" stands for comments
  std::set<std::string> spaced_attributes;
  std::set<std::string> blank_before_close;  // a blank before ">" of the opening tag
};

// Writes the document (declaration, doctype, comments and elements) in the line layout; text is
// UTF-8 in the document and ISO-8859-1 in the result (other characters as &#n;).
std::string WriteXmlLayout(const pugi::xml_document& doc, const XmlLayoutRules& rules);

// Writes `text` to `path` as it is; throws AppError when the file cannot be written.
void WriteTextFile(const std::string& path, std::string_view text);

}  // namespace swiss
