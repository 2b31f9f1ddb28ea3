// Line layout of the XML exchange files.
#include "publish/xml_layout.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>

#include "app/error.h"
#include "app/text.h"
#include "output/html_escape.h"

namespace swiss {
namespace {

// UTF-8 to ISO-8859-1; a character beyond it becomes a character reference. Bytes that are not
// UTF-8 are taken as ISO-8859-1 already.
std::string ToLatin1(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    unsigned cp = c;
    size_t len = 1;
    if (c >= 0xC0 && c < 0xE0)
      len = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c < 0xF0)
      len = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c < 0xF8)
      len = 4, cp = c & 0x07;
    // A multi-byte sequence must fit in the text and have only 10xxxxxx continuation bytes;
    // otherwise its lead byte alone is taken as an ISO-8859-1 character.
    bool ok = len == 1 || i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) len = 1, cp = c;
    // Example: "é" (C3 A9) becomes the single byte 0xE9, while "€" (E2 82 AC) decodes to 0x20AC
    // and is written as "&#8364;".
    if (cp < 0x100) {
      out += static_cast<char>(cp);
    } else {
      out += "&#" + std::to_string(cp) + ";";
    }
    i += len;
  }
  return out;
}

// The four line writers.
class XmlLines {
 public:
  void XMLWriteRaw(std::string_view text) { Put("<" + std::string(text) + ">"); }
  void XMLOpenTag(std::string_view text) {
    Put(Indent() + "<" + std::string(text) + ">");
    // Each open level adds 3 blanks, and XMLCloseTag removes them before writing, so a closing tag
    // lines up with its opening tag.
    indent_ += 3;
  }
  void XMLCloseTag(std::string_view name) {
    indent_ -= 3;
    Put(Indent() + "</" + std::string(name) + ">");
  }
  void XMLWriteElement(std::string_view name, std::string_view value) {
    // An element with no value writes no line at all.
    if (value.empty()) return;
    Put(Indent() + "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) +
        ">");
  }
  void Empty() { Put(""); }
  std::string Text() const { return text_; }

 private:
  std::string Indent() const { return std::string(static_cast<size_t>(indent_), ' '); }
  // Every line ends in CR LF.
  void Put(const std::string& line) { text_ += line + "\r\n"; }
  int indent_ = 0;
  std::string text_;
};

// An element counts when it has an attribute, or any descendant with non-empty text or a comment.
// So <A><B/></A> counts as nothing and is left out.
bool HasContent(const pugi::xml_node& n) {
  if (n.type() == pugi::node_pcdata) return !std::string_view(n.value()).empty();
  if (n.type() != pugi::node_element) return n.type() == pugi::node_comment;
  if (n.first_attribute()) return true;
  for (auto c : n.children()) {
    if (HasContent(c)) return true;
  }
  return false;
}

std::string OpenText(const pugi::xml_node& n, const XmlLayoutRules& rules) {
  std::string s = n.name();
  // Attributes of the listed elements are written as TEAM_ID = "3", all others as TEAM_ID="3";
  // values are trimmed and escaped first.
  const char* eq = rules.spaced_attributes.count(n.name()) ? " = \"" : "=\"";
  for (auto a : n.attributes()) {
    s += " " + std::string(a.name()) + eq + XMLClean(a.value()) + "\"";
  }
  if (rules.blank_before_close.count(n.name())) s += " ";
  return ToLatin1(s);
}

void WriteNode(XmlLines& out, const pugi::xml_node& n, const XmlLayoutRules& rules) {
  if (n.type() == pugi::node_comment) {
    out.XMLWriteRaw("!--" + ToLatin1(n.value()) + "--");
    if (rules.blank_after.count("!--")) out.Empty();
    return;
  }
  if (n.type() != pugi::node_element || !HasContent(n)) return;
  // The blank line before is added only when the element carries attributes.
  if (rules.blank_before.count(n.name()) && n.first_attribute()) out.Empty();
  // An element without attributes whose only child is text goes on one line. Text of blanks alone
  // passes HasContent but trims to nothing, so no line is written, though a blank line after may
  // still follow.
  bool leaf = !n.first_attribute() && n.first_child() == n.last_child() &&
              n.first_child().type() == pugi::node_pcdata;
  if (leaf) {
    out.XMLWriteElement(n.name(), ToLatin1(XMLClean(n.child_value())));
  } else {
    out.XMLOpenTag(OpenText(n, rules));
    for (auto c : n.children()) WriteNode(out, c, rules);
    out.XMLCloseTag(n.name());
  }
  if (rules.blank_after.count(n.name())) out.Empty();
}

}  // namespace

// XML takes the same four character references as the HTML reports.
std::string XMLClean(std::string_view text) { return EscapeHtml(Trim(text)); }

std::string WriteXmlLayout(const pugi::xml_document& doc, const XmlLayoutRules& rules) {
  XmlLines out;
  // The declaration is always the first line, unindented, and names the encoding that ToLatin1
  // produces.
  out.XMLWriteRaw("?xml version=\"1.0\" encoding=\"iso-8859-1\"?");
  for (auto n : doc.children()) {
    if (n.type() == pugi::node_doctype) {
      out.XMLWriteRaw("!DOCTYPE " + std::string(n.value()));
    } else {
      WriteNode(out, n, rules);
    }
  }
  return out.Text();
}

void WriteTextFile(const std::string& path, std::string_view text) {
  // Binary mode keeps the CR LF endings as given. A zero errno is reported as 75, and the check
  // after close catches a failed write.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw AppError(errno ? errno : 75, "Path/File access error: " + path);
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
  f.close();
  if (!f) throw AppError(errno ? errno : 75, "Path/File access error: " + path);
}

}  // namespace swiss
