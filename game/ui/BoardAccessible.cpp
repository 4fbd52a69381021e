/*
 * Presents the painted play area to screen readers as a table of cells. A factory registered with
 * Qt makes the table for a PaintBox, and the table makes its cells on request. A cell stores only
 * its table, column and row, and asks the box for name, area and focus each time, so it does not
 * go stale when stones move. Places count from 1 on the board and from 0 in Qt's table calls. The
 * report functions send events only while accessibility is active.
 */
#include "game/ui/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <unordered_map>

#include "game/settings/GameTexts.h"
#include "game/ui/PaintBox.h"

namespace klunker {

namespace {

class BoardTable;

// One cell of the board, made when a reader first asks and kept with its table.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardTable* table, int column, int row) : table_(table), column_(column), row_(row) {}

    bool isValid() const override;
    // No QObject stands behind a cell, so Qt cannot find or delete it through one; the table
    // registers it and keeps its id instead.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the second base may lie at another
        // address than the object, and the caller turns the bare pointer straight back into that
        // base.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Qt counts from 0: board column 3 is index 2.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    int column_, row_;
};

class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(PaintBox* box) : QAccessibleWidget(box, QAccessible::Table) {}
    ~BoardTable() override
    {
        // Cells were registered by hand, so they are deleted by id here, which also takes them out
        // of Qt's registry. They hold a bare pointer to this table and must not outlive it.
        for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    PaintBox* box() const { return static_cast<PaintBox*>(widget()); }
    const PaintBox::Cells& cells() const { return box()->cells(); }
    // Column 1..columns, row 1..rows.
    QAccessibleInterface* Cell(int column, int row) const
    {
        // Checked against the board's present size, before the lookup: a cell made for a larger
        // board stays in the map but is no longer handed out.
        if (column < 1 || row < 1 || column > cells().columns || row > cells().rows) return nullptr;
        // Row 12, column 7 gives 12007. The keys stay distinct as long as a board has fewer than
        // 1000 columns.
        const int place = row * 1000 + column;
        if (const auto found = cells_.find(place); found != cells_.end()) return QAccessible::accessibleInterface(found->second);
        auto* cell = new BoardCell(const_cast<BoardTable*>(this), column, row);
        cells_[place] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return GameTextOf(GameText::Board);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return cells().columns * cells().rows; }
    // Row by row, as tables are read.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // With 10 columns, index 23 gives column 4, row 3; indexOfChild goes back from there with
        // 2 * 10 + 3 = 23.
        return Cell(index % cells().columns + 1, index / cells().columns + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell && cell->table() == this ? cell->rowIndex() * cells().columns + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = box()->mapFromGlobal(QPoint(x, y));
        // Cell areas are in the board's own unzoomed units, so the local point is divided by the
        // zoom: at zoom 2, 150 becomes 75. A point between the cells finds none and gives nullptr.
        const QPoint at(static_cast<int>(local.x() / box()->zoom()), static_cast<int>(local.y() / box()->zoom()));
        for (int row = 1; row <= cells().rows; ++row)
            for (int column = 1; column <= cells().columns; ++column)
                if (cells().area && cells().area(column, row).contains(at)) return Cell(column, row);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return Cell(box()->focusColumn(), box()->focusRow()); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Qt names the row first, Cell the column first, and Cell counts from 1.
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column + 1, row + 1); }
    int columnCount() const override { return cells().columns; }
    int rowCount() const override { return cells().rows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

bool BoardCell::isValid() const { return table_ && table_->isValid(); }
QAccessibleInterface* BoardCell::parent() const { return table_; }
QAccessibleInterface* BoardCell::table() const { return table_; }

QString BoardCell::text(QAccessible::Text t) const
{
    const PaintBox::Cells& cells = table_->cells();
    return t == QAccessible::Name && cells.name ? cells.name(column_, row_) : QString();
}

// The way back from childAt: OnScreen takes the area from board units to the widget, then
// mapToGlobal moves its corner to the screen. The size is taken after OnScreen, as the last step
// only shifts.
QRect BoardCell::rect() const
{
    const PaintBox::Cells& cells = table_->cells();
    if (!cells.area) return {};
    const QRect area = cells.area(column_, row_);
    const QRect onScreen = table_->box()->OnScreen(area);
    return QRect(table_->box()->mapToGlobal(onScreen.topLeft()), onScreen.size());
}

QAccessible::State BoardCell::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = table_->box()->focusColumn() == column_ && table_->box()->focusRow() == row_;
    return state;
}

// Qt asks with the object's class name and then with those of its base classes. Returning nullptr
// for other names leaves those widgets to the other factories.
QAccessibleInterface* MakeBoardInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(PaintBox::staticMetaObject.className())) return new BoardTable(static_cast<PaintBox*>(object));
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility()
{
    // The initialiser of a local static runs once, so the factory is installed a single time
    // however many boxes call this.
    static const bool installed = [] {
        QAccessible::installFactory(MakeBoardInterface);
        return true;
    }();
    (void)installed;
}

namespace {
void TellFocusCell(PaintBox* box, QAccessible::Event what)
{
    if (!QAccessible::isActive()) return;
    // Asking for the interface makes the table if there is none yet. If it is not a BoardTable, or
    // the focus lies outside the board, there is no cell and nothing is sent.
    auto* table = dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(box));
    if (QAccessibleInterface* cell = table ? table->Cell(box->focusColumn(), box->focusRow()) : nullptr) {
        QAccessibleEvent event(cell, what);
        QAccessible::updateAccessibility(&event);
    }
}
}  // namespace

void ReportFocusCell(PaintBox* box) { TellFocusCell(box, QAccessible::Focus); }

void ReportFocusCellChanged(PaintBox* box) { TellFocusCell(box, QAccessible::NameChanged); }

void ReportBoardMessage(PaintBox* box)
{
    if (!QAccessible::isActive()) return;
    // Sent for the box itself, not for a cell, because the description belongs to the whole board.
    QAccessibleEvent event(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace klunker
