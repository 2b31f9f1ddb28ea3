/*
 * Walks the CLI11 command tree and turns it into two texts: a roff manual page and a bash
 * completion script. Collect gathers every visible subcommand depth-first with its space-joined
 * path, and both generators work from that one list, so commands appear in the same order in each.
 * Roff escapes every piece of text put into the page, Options writes the shown options of one
 * command, and Words and ValueOptions build the word lists the completion script matches against.
 * A subcommand or option with an empty group counts as hidden and is left out of both texts.
 */
#include "cli/cli_docs.h"

#include <sstream>
#include <vector>

namespace swiss::cli {
namespace {

// Every command of the tree with its full path ("event show"), parents before children.
struct Command {
  // Words joined by single spaces, e.g. "dc-file add"; the completion script compares typed words
  // against exactly this form.
  std::string path;
  const CLI::App* app;
};

// Depth-first: a command is pushed before its children are visited, so "settings" comes before
// "settings list"; a hidden command's whole subtree is skipped, since recursion follows only
// visible ones.
void Collect(const CLI::App& app, const std::string& prefix, std::vector<Command>& out) {
  // An empty filter makes CLI11 return every subcommand; hidden ones are dropped by the group test
  // below.
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_group().empty()) continue;  // hidden
    std::string path = prefix.empty() ? sub->get_name() : prefix + " " + sub->get_name();
    out.push_back({path, sub});
    Collect(*sub, path, out);
  }
}

std::vector<Command> Commands(const CLI::App& app) {
  std::vector<Command> out;
  Collect(app, "", out);
  return out;
}

// The help and help-all flags are left out of every option list even though they have a group.
bool Shown(const CLI::App& app, const CLI::Option* opt) {
  return !opt->get_group().empty() && opt != app.get_help_ptr() && opt != app.get_help_all_ptr();
}

// Text for roff: backslashes doubled, hyphens as minus signs, no control word at a line start.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    // "\e" is roff's escape for a printable backslash.
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // A line starting with '.' or an apostrophe would be read as a roff request; the zero-width "\&"
  // prevents that, e.g. ".5" becomes "\&.5".
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// A positional is shown by name in italics; a named option lists all its names in bold, followed
// by its type name in italics when it takes a value.
std::string OptionLabel(const CLI::Option* opt) {
  if (opt->get_positional()) return "\\fI" + Roff(opt->get_name(true)) + "\\fR";
  std::string label = "\\fB" + Roff(opt->get_name(false, true)) + "\\fR";
  if (opt->get_type_size() != 0) label += " \\fI" + Roff(opt->get_type_name()) + "\\fR";
  return label;
}

// Each shown option becomes a .TP tagged paragraph: the label on the tag line, the description
// indented below it.
void Options(std::ostringstream& man, const CLI::App& app) {
  for (const CLI::Option* opt : app.get_options()) {
    if (!Shown(app, opt)) continue;
    man << ".TP\n" << OptionLabel(opt) << "\n" << Roff(opt->get_description()) << "\n";
  }
}

// Completion candidates after a command path: visible subcommand names, then the long and short
// forms of visible named options. Positionals add nothing, as they have no fixed word.
std::string Words(const CLI::App& app) {
  std::string words;
  auto add = [&](const std::string& w) { words += (words.empty() ? "" : " ") + w; };
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (!sub->get_group().empty()) add(sub->get_name());
  }
  for (const CLI::Option* opt : app.get_options()) {
    if (opt->get_positional() || opt->get_group().empty()) continue;
    for (const std::string& n : opt->get_lnames()) add("--" + n);
    for (const std::string& n : opt->get_snames()) add("-" + n);
  }
  return words;
}

// Options that take a value: after them the shell completes file names.
std::string ValueOptions(const CLI::App& root, const std::vector<Command>& commands) {
  // The root plus every collected command, so a value option at any level triggers file
  // completion.
  std::vector<const CLI::App*> apps{&root};
  for (const Command& c : commands) apps.push_back(c.app);
  std::string out;
  for (const CLI::App* app : apps) {
    for (const CLI::Option* opt : app->get_options()) {
      // Flags (type size 0) and positionals are skipped; only named options that take a value
      // count, and only by their long names.
      if (opt->get_positional() || opt->get_type_size() == 0) continue;
      for (const std::string& n : opt->get_lnames()) {
        std::string w = "--" + n;
        // Each name is added once and wrapped in bars, e.g. "|--scale||--out|". The script adds
        // one more bar on each side and tests for "|$prev|", so "--out" cannot match inside a
        // longer name such as "--output".
        if (out.find("|" + w + "|") == std::string::npos) out += "|" + w + "|";
      }
    }
  }
  return out;
}

}  // namespace

// The EXIT STATUS section is the root app's footer, so the exit-code list must be in that footer
// for the page to show it.
std::string ManPage(const CLI::App& app, const std::string& version) {
  const std::string name = app.get_name();
  std::ostringstream man;
  man << ".TH " << Roff(name) << " 1 \"\" \"SwissTeams " << version << "\" \"User Commands\"\n"
      << ".SH NAME\n"
      << Roff(name) << " \\- " << Roff(app.get_description()) << "\n"
      << ".SH SYNOPSIS\n"
      << ".B " << Roff(name) << "\n"
      << "[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR]\n"
      << ".SH DESCRIPTION\n"
      << "The command-line companion of the SwissTeams desktop program: it works on the same data "
         "folder and settings, so an event can be set up, drawn, scored and reported from a "
         "shell or a script. Every command below also prints its own help with \\fB\\-\\-help\\fR.\n"
      << ".SH OPTIONS\n";
  Options(man, app);
  man << ".SH COMMANDS\n";
  // One .SS subsection per command, titled with its full path, in Collect order.
  for (const Command& c : Commands(app)) {
    man << ".SS \"" << Roff(c.path) << "\"\n" << Roff(c.app->get_description()) << "\n";
    Options(man, *c.app);
  }
  man << ".SH EXIT STATUS\n" << Roff(app.get_footer()) << "\n"
      << ".SH ENVIRONMENT\n"
      << ".TP\n\\fBSWISSTEAMS_DATA\\fR\nThe data folder when \\fB\\-\\-data\\fR is not given.\n"
      << ".TP\n\\fBSWISSTEAMS_CONFIG\\fR\nThe settings file.\n"
      << ".TP\n\\fBSWISSTEAMS_LOCK_WAIT\\fR\nSeconds a writer waits for the data set.\n"
      << ".SH FILES\n"
      << ".TP\n\\fI$XDG_DATA_HOME/swissteams\\fR\nThe default data folder.\n"
      << ".TP\n\\fI$XDG_CONFIG_HOME/swissteams/settings.ini\\fR\nThe default settings file.\n"
      << ".SH SEE ALSO\n\\fBswissteams\\fR, the desktop program.\n";
  return man.str();
}

// The script first checks whether the previous word is a value-taking option and, if so, falls
// back to default file completion. Otherwise it walks the words typed so far and extends the path
// only when the joined words form a known command path, so option values and positionals leave the
// path unchanged. Example: typing "settings li" gives path "settings", the words "list reset", and
// compgen offers "list".
std::string BashCompletion(const CLI::App& app) {
  const std::vector<Command> commands = Commands(app);
  std::ostringstream sh;
  sh << "# bash completion for " << app.get_name() << "\n"
     << "_swissteams_cli() {\n"
     << "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
     << "  case \"|" << ValueOptions(app, commands) << "|\" in\n"
     << "    *\"|$prev|\"*) compopt -o default; COMPREPLY=(); return ;;\n"
     << "  esac\n"
     << "  local path=\"\" next i\n"
     << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
     << "    next=\"${path:+$path }${COMP_WORDS[i]}\"\n"
     << "    case \"$next\" in\n";
  // One case arm per known path; any other word leaves path as it was.
  for (const Command& c : commands) sh << "      \"" << c.path << "\") path=\"$next\" ;;\n";
  sh << "    esac\n"
     << "  done\n"
     << "  local words\n"
     << "  case \"$path\" in\n"
     << "    \"\") words=\"" << Words(app) << "\" ;;\n";
  // The empty path, i.e. no command typed yet, uses the root's words.
  for (const Command& c : commands) {
    sh << "    \"" << c.path << "\") words=\"" << Words(*c.app) << "\" ;;\n";
  }
  sh << "  esac\n"
     << "  COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
     << "}\n"
     << "complete -F _swissteams_cli " << app.get_name() << "\n";
  return sh.str();
}

}  // namespace swiss::cli
