// The keys a grid's cell editor reacts to, as the screen models receive them.
#pragma once

namespace swiss {

enum class CellKey { kEnter, kUp, kDown, kEscape, kDelete };

}  // namespace swiss
