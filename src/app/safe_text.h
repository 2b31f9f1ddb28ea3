// Texts from outside (typed, imported or read from a file) on their way to terminals and
// '|'-separated listings.
#pragma once

#include <string>
#include <string_view>

namespace swiss {

// True when the text holds a control character (C0: 0x00-0x1F, or DEL), which no name, tag or
// other typed text may hold: it would reach terminals and listings raw.
bool HasControlCharacter(std::string_view s);
// The same for a text shown for editing and typed back: NULs pass, since record texts padded
// with NULs rather than blanks read back with them.
bool HasTypedControlCharacter(std::string_view s);
// The message refusing such a text in `what` (e.g. "Names").
std::string ControlCharacterText(std::string_view what);
// A field of a '|'-separated listing: '\' and '|' written as "\\" and "\|", and any control
// character as "\xHH", so that every line splits back into its fields.
std::string ListingField(std::string_view s);

}  // namespace swiss
