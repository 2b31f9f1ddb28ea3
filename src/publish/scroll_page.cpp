/*
 * Turns a text report into one HTML page whose script holds the report as a single escaped string
 * and scrolls through it on timers. ReadScrollSettings supplies speed, step and pause.
 * ScrollPageHtml writes them as script variables, then the text, the fixed page functions and two
 * nested frames. WriteJavaScript reads the report, picks the folder, writes the page and copies it
 * over the report. In the browser, beginscroll runs on load, and startscroll, scrolldown and
 * endscroll then hand over to one another through setTimeout.
 */
#include "publish/scroll_page.h"

#include <cstdio>
#include <filesystem>

#include "app/error.h"
#include "app/text.h"
#include "output/text_files.h"

namespace swiss {

namespace {

constexpr const char* kPageName = "ScrollFile.htm";

// Decodes one UTF-8 character at `i` (advancing it); a stray byte stands for itself.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // A sequence that would run past the end of the string is not decoded: its lead byte alone is
  // returned and one byte consumed.
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return b;
  }
  // The mask keeps the lead byte's payload bits (0x1F, 0x0F or 0x07). Example: "é" is C3 A9, so cp
  // = 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9, and i moves on by two.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += extra + 1;
  return cp;
}

size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    NextCodePoint(s, i);
    ++n;
  }
  return n;
}

void AppendUnit(std::string& out, unsigned unit) {
  char buf[8];
  // Always four uppercase hex digits, keeping only the low 16 bits, so characters above 0xFFFF
  // must arrive as two surrogate halves.
  std::snprintf(buf, sizeof buf, "\\u%04X", unit & 0xFFFF);
  out += buf;
}

// The report text as the inside of a single-quoted script string that becomes the content of a
// <pre>: line feeds as \n, apostrophes as \', and markup characters and non-ASCII letters escaped
// so that no report text can end the script or depend on the page's encoding.
std::string ScriptText(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t n = 0; n < lines.size(); ++n) {
    // Lines are joined with a backslash and n, never a real line feed, so the whole report stays
    // one script string literal.
    if (n > 0) out += "\\n";
    const std::string& line = lines[n];
    for (size_t i = 0; i < line.size();) {
      char32_t cp = NextCodePoint(line, i);
      switch (cp) {
        case '\r':
          break;
        case '\'':
          out += "\\'";
          break;
        case '\\':
          out += "\\\\";
          break;
        // The string becomes the frame's inner HTML, so markup characters turn into entities; this
        // also keeps a "</script>" in the report from closing the script.
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        default:
          if (cp < 0x80) {
            out += static_cast<char>(cp);
          } else if (cp < 0x10000) {
            AppendUnit(out, cp);
          } else {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
          }
      }
    }
  }
  return out;
}

// The longest line as the page has always measured it: a line counts when its trimmed text is
// longer than the longest so far, and then its full length is taken.
size_t LongestLine(const std::vector<std::string>& lines) {
  size_t longest = 0;
  for (const auto& l : lines) {
    // The trimmed length is compared but the untrimmed length is stored. Example: "  ab  " sets 6,
    // and "abcd" then stays out because 4 is not above 6. A line of blanks alone never counts.
    if (CharCount(Trim(l)) > longest) longest = CharCount(l);
  }
  return longest;
}

// Everything after the data: the five functions of the page. The standard DOM path serves every
// current browser; the old Internet Explorer path is kept for the machines that still have it.
constexpr const char* kFunctions = R"JS(
function layer(id) { return document.getElementById(id); }
function pageTop() {
  return isIE ? document.body.scrollTop : (window.pageYOffset || document.documentElement.scrollTop || 0);
}
function showpage(n) {
  var c = colour[n] || colour[0];
  document.body.style.backgroundColor = c;
  var f = layer('Frame1');
  f.style.fontSize = Math.max(1, Math.round(window.innerWidth / linelens[n] * 1.6)) + 'px';
  f.innerHTML = pages[n];
}
function beginscroll() {
  isIE = (navigator.userAgent.indexOf('MSIE ') >= 0) ? 1 : 0;
  var w = (window.innerWidth || document.documentElement.clientWidth) - 2;
  var h = window.innerHeight || document.documentElement.clientHeight;
  var names = ['Frame', 'Frame1'];
  for (var i = 0; i < names.length; i++) {
    layer(names[i]).style.width = w + 'px';
    layer(names[i]).style.minHeight = h + 'px';
  }
  showpage(page_curr);
  YTop = document.documentElement.scrollHeight;
  setTimeout(startscroll, nWaitS);
}
function startscroll() {
  if (!scrolling) return;
  window.scrollTo(0, 0);
  yPosition = 0;
  yStart = 0;
  yDir = 1;
  setTimeout(scrolldown, nWaitS);
}
function scrolldown() {
  var before = pageTop();
  window.scrollBy(0, nScroll);
  yPosition = pageTop();
  if (yPosition <= before) {
    yDir = 0;
    setTimeout(function () { window.scrollTo(0, 0); endscroll(); }, nWaitE);
    return;
  }
  setTimeout(scrolldown, nSpeed);
}
function endscroll() {
  var last = page_curr >= pages.length - 1;
  page_curr = last ? 0 : page_curr + 1;
  var f = layer('Frame');
  if (isIE && f.filters && f.filters[0]) {
    f.filters[0].apply();
    showpage(page_curr);
    f.filters[0].play();
  } else {
    f.style.opacity = 0;
    showpage(page_curr);
    setTimeout(function () { f.style.opacity = 1; }, 50);
  }
  setTimeout(last ? winreload : startscroll, nWaitS);
}
function winreload() { window.location.reload(); }
)JS";

}  // namespace

ScrollSettings ReadScrollSettings(const SettingsStore& settings) {
  ScrollSettings s;
  s.speed_ms = settings.GetInt("RMT", "Printer", "ScrollSpeed", 20);
  s.step_px = settings.GetInt("RMT", "Printer", "ScrollLines", 2);
  s.wait_s = settings.GetInt("RMT", "Printer", "ScrollWaitS", 15);
  return s;
}

std::string ScrollPageHtml(const std::vector<std::string>& lines, const ScrollSettings& s,
                           bool scrolling) {
  std::string page = "<SCRIPT Language=\"JavaScript\">\n";
  page += "var colour = [  '#FFFFFF'];\n";
  // showpage sets the font to window width / linelens * 1.6 pixels, at least 1. Example: a
  // 1600-pixel window and a longest line of 99 give 1600 / 100 * 1.6 = 25.6, rounded to 26 px.
  page += "var linelens = [" + std::to_string(LongestLine(lines) + 1) + "];\n";
  page += "var nSpeed = " + std::to_string(s.speed_ms) + ";\n";
  page += "var nScroll = " + std::to_string(s.step_px) + ";\n";
  // setTimeout counts milliseconds, so the pause setting is multiplied by 100: the default 15
  // waits 1500 ms at the top (nWaitS) and at the bottom (nWaitE).
  page += "var nWaitS = " + std::to_string(s.wait_s * 100) + ";\n";
  page += "var nWaitE = " + std::to_string(s.wait_s * 100) + ";\n";
  page += "var nScrollup = 1000;\n";
  page += "var yPosition = 0, yDir = 0, YTop = 0, yStart = 0, page_curr = 0;\n";
  page += "var isIE = 0;\n";
  page += std::string("var scrolling = ") + (scrolling ? "1" : "0") + ";\n";
  // pages holds one entry, so endscroll always finds the last page, shows it again and reloads the
  // window after nWaitS.
  page +=
      "var pages = ['<pre><b><font color=\"black\">" + ScriptText(lines) + "</font></b></pre>'];\n";
  page += kFunctions;
  page += "</SCRIPT>\n<HTML>\n";
  // With scrolling 0, startscroll returns at once, so this refresh is what brings in new text.
  if (!scrolling) page += "<meta http-equiv=\"Refresh\" content=\"25\" /> \n";
  page += "<BODY onLoad=\"beginscroll()\">\n";
  page +=
      "<div id=\"Frame\" style=\"position:absolute; left:0px; top:0px; transition:opacity 1s; "
      "filter:progid:DXImageTransform.Microsoft.RandomDissolve(duration=1)\">\n";
  page += "<div id=\"Frame1\" style=\"position:absolute; left:0px; top:0px\">\n";
  page += "<PRE id=\"Frame1x\"> Error Loading Text</PRE>\n";
  page += "</div>\n</div>\n</BODY>\n</html>\n";
  return page;
}

std::string WriteJavaScript(Workspace& ws, const std::string& text_file, bool scrolling) {
  try {
    std::vector<std::string> lines = ReadTextLines(text_file);
    std::string folder = ws.settings.Get("RMT", "Bridgemate", "ScrollFolder", "");
    std::error_code ec;
    if (folder.empty()) {
      folder = ws.startup.ReportsFolder;
    } else if (!std::filesystem::is_directory(folder, ec)) {
      folder = ws.startup.ReportsFolder;
      ws.settings.Save("RMT", "Bridgemate", "ScrollFolder", "");
      ws.ui.Message("Designated ScrollFile Location no longer exists\nRestored to default");
    }
    std::string page = (std::filesystem::path(folder) / kPageName).string();
    WriteWholeFile(page, ScrollPageHtml(lines, ReadScrollSettings(ws.settings), scrolling));
    // The page replaces the report file under the report's own name. The copy is skipped when both
    // paths resolve to the same file, because copy_file refuses to copy a file onto itself.
    if (std::filesystem::absolute(page, ec) != std::filesystem::absolute(text_file, ec)) {
      std::filesystem::copy_file(page, text_file,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return page;
  } catch (...) {
    ReportCurrentError(ws.ui, "WriteJavaScript", "modScroll");
    return {};
  }
}

}  // namespace swiss
