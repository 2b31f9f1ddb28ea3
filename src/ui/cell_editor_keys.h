// The Qt keys that end or move a grid's cell editor, as the screen models take them.
#pragma once

#include <Qt>
#include <optional>

#include "output/cell_keys.h"

namespace swiss {

inline std::optional<CellKey> CellEditorKey(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return CellKey::kEnter;
    case Qt::Key_Up:
      return CellKey::kUp;
    case Qt::Key_Down:
      return CellKey::kDown;
    case Qt::Key_Escape:
      return CellKey::kEscape;
    default:
      return std::nullopt;
  }
}

}  // namespace swiss
