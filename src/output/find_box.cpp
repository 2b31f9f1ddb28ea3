/*
 * Runs find, find-next, replace and replace-all for a FindBox over any FindTarget, and searches
 * plain strings for StringFindTarget. FindBox keeps the buttons' state: a hit switches the find
 * caption to "&Find Next" so the next click resumes at the selection's end, while a miss puts it
 * back so the next search restarts at the top. StringFindTarget finds by byte offset, folding case
 * on both sides when case does not matter, and tests whole words against letters, digits and
 * underscores.
 */
#include "output/find_box.h"

#include <cctype>

#include "app/text.h"

namespace swiss {

bool FindBox::Find(int from) {
  bool found = target_.FindFrom(from, txtFind, chkWholeWord, chkMatchCase);
  if (found) {
    cmdFind_caption = "&Find Next";
    cmdReplace_enabled = cmdReplaceAll_enabled = true;
  } else {
    ui_.Message("Text not found");
    cmdFind_caption = "&Find";
    cmdReplace_enabled = cmdReplaceAll_enabled = false;
  }
  return found;
}

void FindBox::cmdFind_Click() {
  if (txtFind.empty()) return;
  // The caption records whether there was an earlier hit, e.g. after a hit at 5..8 the next click
  // searches from 8.
  Find(cmdFind_caption == "&Find" ? 0 : target_.SelectionEnd());
}

void FindBox::cmdReplace_Click() {
  if (!replace_visible) {
    // The first click only reveals the replacement field.
    replace_visible = true;
    cmdReplaceAll_enabled = true;
    cmdReplace_caption = "&Replace";
    return;
  }
  if (txtFind.empty()) return;
  target_.ReplaceSelection(txtReplace);
  // Searching from the end of the inserted text keeps the replacement itself from being matched
  // again.
  Find(target_.SelectionEnd());
}

void FindBox::cmdReplaceAll_Click() {
  if (txtFind.empty()) return;
  int count = 0;
  int from = 0;
  while (target_.FindFrom(from, txtFind, chkWholeWord, chkMatchCase)) {
    target_.ReplaceSelection(txtReplace);
    // Going on from the end of each replacement keeps the loop finite even when the replacement
    // contains the search text: "a" to "aa" in "aa" stops after 2 replacements, giving "aaaa".
    from = target_.SelectionEnd();
    ++count;
  }
  // Nothing is shown when no match was found.
  if (count > 0) {
    ui_.Message("The specified region has been searched. \n" + std::to_string(count) +
                " replacements have been made.");
  }
}

namespace {

// The cast keeps bytes above 127 from reaching isalnum as negative values.
bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

bool StringFindTarget::FindFrom(int from, const std::string& what, bool whole_word,
                                bool match_case) {
  if (what.empty()) return false;
  const std::string hay = match_case ? text : ToLower(text);
  const std::string needle = match_case ? what : ToLower(what);
  // A negative start counts as 0, and each later search begins one byte after the last hit, so
  // overlapping matches are tried as well.
  for (size_t at = hay.find(needle, static_cast<size_t>(std::max(from, 0)));
       at != std::string::npos; at = hay.find(needle, at + 1)) {
    const size_t end = at + needle.size();
    // Whole word: "cat" in "concat cat" is skipped at 3 because 'n' precedes it, and matches at 7.
    if (whole_word &&
        ((at > 0 && WordChar(hay[at - 1])) || (end < hay.size() && WordChar(hay[end]))))
      continue;
    sel_start = static_cast<int>(at);
    sel_length = static_cast<int>(needle.size());
    return true;
  }
  return false;
}

void StringFindTarget::ReplaceSelection(const std::string& with) {
  text.replace(static_cast<size_t>(sel_start), static_cast<size_t>(sel_length), with);
  // The selection now covers the inserted text, so SelectionEnd points just past it.
  sel_length = static_cast<int>(with.size());
}

}  // namespace swiss
