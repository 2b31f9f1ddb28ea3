/*
 * Both wrappers call Ui::YesNo and differ only in the preselected button.
 */
#include "app/ui.h"

namespace swiss {

int MessBox(Ui& ui, const std::string& text) { return ui.YesNo(text, DefaultButton::kFirst); }

int MessBox2(Ui& ui, const std::string& text) { return ui.YesNo(text, DefaultButton::kSecond); }

}  // namespace swiss
