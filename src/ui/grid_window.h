// A plain window over a report grid (title and heading rows, merged rows, alignment, bold cells),
// shown by screens whose "Print" fills a Grid until the program's grid viewer takes them over.
#pragma once

class QWidget;

namespace swiss {

class Grid;

// Opens a non-modal window (objectName "frmFlex") over `parent` showing the grid; returns it, or
// nullptr when the grid holds no heading row.
QWidget* ShowGridWindow(QWidget* parent, const Grid& grid);

}  // namespace swiss
