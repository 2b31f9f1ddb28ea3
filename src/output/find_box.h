// The find-and-replace box ("Find") of the text viewer without its widgets. It works on any
// text through FindTarget, so the viewer's rich text and the tests' plain strings serve alike.
#pragma once

#include <string>

#include "app/ui.h"

namespace swiss {

// What the box needs of the text it searches.
class FindTarget {
 public:
  virtual ~FindTarget() = default;
  // Finds `text` at or after `from` and selects it; false when there is none.
  virtual bool FindFrom(int from, const std::string& text, bool whole_word, bool match_case) = 0;
  // End of the current selection (where "Find Next" goes on).
  virtual int SelectionEnd() const = 0;
  // Replaces the selected text.
  virtual void ReplaceSelection(const std::string& text) = 0;
};

class FindBox {
 public:
  FindBox(Ui& ui, FindTarget& target) : ui_(ui), target_(target) {}

  void cmdFind_Click();
  void cmdReplace_Click();
  void cmdReplaceAll_Click();

  std::string txtFind, txtReplace;
  bool chkWholeWord = false;  // "Find Whole Word &Only"
  bool chkMatchCase = false;  // "Match Ca&se"
  std::string cmdFind_caption = "&Find";
  std::string cmdReplace_caption = "&Replace...";
  bool cmdReplace_enabled = false, cmdReplaceAll_enabled = false;
  bool replace_visible = false;  // "Replace &With:" and its box

 private:
  bool Find(int from);
  Ui& ui_;
  FindTarget& target_;
};

// Searching a plain UTF-8 string, for the command line and tests. Positions are byte offsets.
class StringFindTarget : public FindTarget {
 public:
  explicit StringFindTarget(std::string text) : text(std::move(text)) {}
  bool FindFrom(int from, const std::string& what, bool whole_word, bool match_case) override;
  int SelectionEnd() const override { return sel_start + sel_length; }
  void ReplaceSelection(const std::string& with) override;

  std::string text;
  int sel_start = 0, sel_length = 0;
};

}  // namespace swiss
