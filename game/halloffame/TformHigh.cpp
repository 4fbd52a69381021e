/*
 * Shows the ten ranked entries in a read-only grid, marks the newest one and lets the player clear
 * the table. The constructor builds the fixed layout; texts, column widths and rows come with
 * Fill, which ShowTable calls before running the dialog modally. The dialog keeps a pointer to the
 * caller's table. Clearing asks first, leaves the emptying to onClear and then fills the grid
 * again from that same table.
 */
#include "game/halloffame/TformHigh.h"

#include <QHeaderView>

#include "game/settings/LangQString.h"
#include "game/settings/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/Text1252.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
// Also serves as a mark: FitColumns widens the columns that have exactly this width.
constexpr int DefaultColumnWidth = 50;
constexpr int ColumnWidths[] = {DefaultColumnWidth, 125, 75, DefaultColumnWidth, 100};
// Text numbers of the headings, in the same column order as ColumnWidths and the cells built in
// Fill.
constexpr int ColumnTexts[] = {49, 69, 51, 52, 53};
constexpr int QuestionCaption = 42, ClearQuestion = 56;
constexpr int HeaderPadding = 10;
}  // namespace

TformHigh::TformHigh(QWidget* parent) : KoboldDialog(parent, QSize(450, 298), QStringLiteral("formHigh"))
{
    listView1_ = new QTableWidget(10, 5, panel());
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setGeometry(8, 16, 409, 233);
    listView1_->setFont(kobold::widgets::DesignFont(11));
    listView1_->verticalHeader()->hide();
    // Ten rows under the header fill the list, as in a list view of the desktop.
    listView1_->verticalHeader()->setDefaultSectionSize(20);
    // The header and ten rows of 20 pixels take 226 of the list's 233. With both scroll bars off,
    // taller rows would push the last entries out of view.
    listView1_->horizontalHeader()->setFixedHeight(26);
    listView1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView1_->setShowGrid(true);
    listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView1_->setTabKeyNavigation(false);  // Tab goes on to the buttons; the arrows move in the table
    listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView1_->setMouseTracking(true);  // hot tracking
    listView1_->horizontalHeader()->setHighlightSections(false);
    listView1_->horizontalHeader()->setFont(kobold::widgets::DesignFont(11));
    // Starting widths, 400 pixels together; Fill has FitColumns set them again for the current
    // headings.
    for (int c = 0; c < 5; ++c) listView1_->setColumnWidth(c, ColumnWidths[c]);
    AddLine({8, 256}, 417);
    koButton1_ = AddButton(QStringLiteral("KoButton1"), QRect(8, 272, 120, 22), QColor(0, 255, 0));
    koButton1_->setDefault(true);
    koButton1_->setCancel(true);
    koButton2_ = AddButton(QStringLiteral("KoButton2"), QRect(304, 272, 120, 22), QColor(255, 0, 0));
    connect(koButton1_, &kobold::widgets::TKoButton::OnClick, this, &QDialog::accept);
    connect(koButton2_, &kobold::widgets::TKoButton::OnClick, this, &TformHigh::KoButton2Click);
}

void TformHigh::Fill(const HighscoreTable& table, int lastEntryPoints)
{
    // Kept as a pointer, not a copy, so the table must stay alive while the dialog can still be
    // cleared. It is also how a refill sees what onClear changed.
    shown_ = &table;
    lastEntryPoints_ = lastEntryPoints;
    // Asked again at each fill, so a caption from `title` can change between showings.
    const QString caption = title ? title() : LangQString(48);
    SetCaption(caption);
    listView1_->setAccessibleName(caption);  // the table is the hall of fame
    koButton1_->setCaption(LangQString(54));
    koButton2_->setCaption(LangQString(55));
    QStringList headers;
    for (const int text : ColumnTexts) headers << LangQString(text);
    listView1_->setHorizontalHeaderLabels(headers);
    FitColumns(headers);
    listView1_->clearContents();
    // The new entry is one row: the last of those with its points (an older
    // entry of equal points stays above it); no entry (0), no row.
    int latest = 0;
    // No break here: with the same points in rows 6 and 7, `latest` ends as 7, the newer of the
    // two.
    for (int i = 1; i <= HighscoreTable::Ranked; ++i)
        if (lastEntryPoints > 0 && table.Entry(i).Points == lastEntryPoints) latest = i;
    for (int i = 1; i <= HighscoreTable::Ranked; ++i) {
        const HighscoreEntry& e = table.Entry(i);
        const QString cells[] = {QString::number(i), platform::FromWindows1252(e.Name), QString::number(e.Points),
                                 QString::number(e.Level), platform::FromWindows1252(e.Date)};
        for (int c = 0; c < 5; ++c) {
            // The grid takes ownership of the item in setItem and deletes it when the contents are
            // cleared or replaced.
            auto* item = new QTableWidgetItem(cells[c]);
            if (i == latest) {
                item->setBackground(LatestRow);
                item->setForeground(Qt::white);
            }
            // Records count from 1, grid rows from 0.
            listView1_->setItem(i - 1, c, item);
        }
    }
}

// The columns of the default width grow to show their heading whole; the
// date column gives up what they took.
void TformHigh::FitColumns(const QStringList& headers)
{
    const QFontMetrics metrics(listView1_->horizontalHeader()->font());
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        int width = ColumnWidths[c];
        if (width == DefaultColumnWidth) width = std::max(width, metrics.horizontalAdvance(headers[c]) + HeaderPadding);
        // The date column comes last, so `used` holds the other four. If they take 330 of 400
        // pixels, it shrinks from 100 to 70; with room to spare it stays at 100.
        if (c == 4) width = std::min(width, listView1_->viewport()->width() - used);
        listView1_->setColumnWidth(c, width);
        used += width;
    }
}

void TformHigh::ShowTable(const HighscoreTable& table, int lastEntryPoints)
{
    Fill(table, lastEntryPoints);
    Centre();
    // Blocks until the dialog closes; the clear button may use `table` through shown_ all that
    // time.
    exec();
}

void TformHigh::KoButton2Click()
{
    // Without a yes, neither the table nor the grid changes.
    if (!platform::ShowMessage(this, LangQString(QuestionCaption), LangQString(ClearQuestion), platform::MessageIcon::Question,
                               platform::MessageButtons::YesNoDefaultNo))
        return;
    if (onClear) onClear();
    // The grid holds texts copied from the table, so it would go on showing the old entries
    // without this refill.
    if (shown_) Fill(*shown_, lastEntryPoints_);
}

}  // namespace klunker
