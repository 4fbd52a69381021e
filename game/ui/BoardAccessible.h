#pragma once

class QWidget;

namespace klunker {

class PaintBox;

// A screen reader meets the play area as a table: a row for each board row,
// a column for each board column, each cell named by its stone and place.
// PaintBox installs it when it is made.
void InstallBoardAccessibility();
// The keyboard's cell moved: the reader is told which cell has the focus.
void ReportFocusCell(PaintBox* box);
// The stone of the keyboard's cell changed: its name is told again.
void ReportFocusCellChanged(PaintBox* box);
// The board's description (the message on it) changed.
void ReportBoardMessage(PaintBox* box);

}  // namespace klunker
