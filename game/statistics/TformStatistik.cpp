/*
 * Builds the statistics dialog once with empty controls and puts in texts and figures at each
 * Fill, so a change of language or figures shows the next time it is filled. A cell takes its
 * figure from the row's meaning and the column's mode. Fill also remembers the edition and both
 * day keys, because a confirmed reset gets new statistics through the callback and fills the
 * dialog again with the same keys.
 */
#include "game/statistics/TformStatistik.h"

#include <QHeaderView>

#include "game/settings/GameTexts.h"
#include "game/settings/LangQString.h"
#include "game/settings/LanguageStart.h"
#include "platform/MessageBox.h"
#include "widgets/DesignFont.h"

namespace klunker {

namespace platform = kobold::platform;

namespace {
constexpr int StatQuestionCaption = 42;
// The order must match the cases of StatFigure, and the count must match StatRows: Fill uses one
// row number for both the name and the figure.
constexpr GameText StatRowTexts[] = {GameText::StatGames,        GameText::StatLevelsFinished, GameText::StatBestScore,
                                 GameText::StatAverageScore, GameText::StatHighestLevel,   GameText::StatBestPick};
// The order must be that of AllPlayModes, since the headers come from here and the figures beneath
// them from there.
constexpr GameText StatModeTexts[] = {GameText::ModeLevels, GameText::ModeDeathMatch, GameText::ModeRelaxed};
constexpr int StatRows = 6, StatColumns = 4;

// The last row, 5, is served by the default; a further row would repeat the best pick until it
// gets a case of its own.
std::int64_t StatFigure(const ModeStatistics& s, int row)
{
    switch (row) {
    case 0: return s.games;
    case 1: return s.levelsFinished;
    case 2: return s.bestScore;
    case 3: return s.averageScore();
    case 4: return s.highestLevel;
    default: return s.bestPick;
    }
}
}  // namespace

QString NumberInLanguage(std::int64_t n)
{
    return LanguageLocale().toString(n);
}

QString DailyScoreText(const std::optional<int>& score, const QString& none)
{
    return score ? GameTextOf(GameText::DailyPoints).arg(NumberInLanguage(*score)) : none;
}

// Keeps what stands before the first spaced dash: "not played – start it now" gives "not played".
// A text without that dash comes back whole.
QString DailyNoneText() { return GameTextOf(GameText::DailyNotPlayed).section(QStringLiteral(" – "), 0, 0); }

TformStatistik::TformStatistik(QWidget* parent) : KoboldDialog(parent, QSize(450, 298), QStringLiteral("formStatistik"))
{
    table_ = new QTableWidget(StatRows, StatColumns, panel());
    table_->setObjectName(QStringLiteral("Statistik"));
    // Seven lines of 26 (header and six rows) make 182, and the columns 136 + 3 * 90 = 406, so
    // everything fits into 409 by 185. The scroll bars are off, so another row or column needs a
    // larger table.
    table_->setGeometry(8, 16, 409, 185);
    table_->setFont(kobold::widgets::DesignFont(11));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(26);
    table_->horizontalHeader()->setFixedHeight(26);
    table_->horizontalHeader()->setFont(kobold::widgets::DesignFont(11));
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab goes on to the buttons; the arrows move in the table
    table_->setColumnWidth(0, 136);
    for (int c = 1; c < StatColumns; ++c) table_->setColumnWidth(c, 90);
    daily_ = AddLabel(QStringLiteral("Tagesspiel"), QPoint(8, 212), 13, false);
    daily_->resize(409, 36);
    daily_->setWordWrap(true);
    AddLine({8, 256}, 417);
    close_ = AddButton(QStringLiteral("Schliessen"), QRect(8, 272, 120, 22), QColor(0, 255, 0));
    close_->setDefault(true);
    close_->setCancel(true);
    reset_ = AddButton(QStringLiteral("Zuruecksetzen"), QRect(304, 272, 120, 22), QColor(255, 0, 0));
    connect(close_, &kobold::widgets::TKoButton::OnClick, this, &QDialog::accept);
    connect(reset_, &kobold::widgets::TKoButton::OnClick, this, &TformStatistik::ResetClick);
}

void TformStatistik::Fill(const GameStatistics& statistics, const std::string& edition, const std::string& today,
                          const std::string& yesterday)
{
    edition_ = edition;
    today_ = today;
    yesterday_ = yesterday;
    SetCaption(GameTextOf(GameText::StatisticsCaption));
    table_->setAccessibleName(GameTextOf(GameText::StatisticsCaption));
    close_->setCaption(GameTextOf(GameText::StatClose));
    reset_->setCaption(GameTextOf(GameText::StatReset));
    QStringList headers{QString()};
    for (GameText mode : StatModeTexts) headers << GameTextOf(mode);
    table_->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < StatRows; ++row) {
        // The table owns its items and deletes the old one when a new one is set, so filling again
        // leaks nothing.
        table_->setItem(row, 0, new QTableWidgetItem(GameTextOf(StatRowTexts[row])));
        for (int c = 1; c < StatColumns; ++c) {
            // Column 0 holds the row names, so column 1 shows mode 0.
            auto* item = new QTableWidgetItem(NumberInLanguage(StatFigure(statistics.Of(edition, AllPlayModes[c - 1]), row)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, c, item);
        }
    }
    daily_->setText(GameTextOf(GameText::StatDaily)
                        .arg(DailyScoreText(statistics.DailyScore(edition, today), DailyNoneText()),
                             DailyScoreText(statistics.DailyScore(edition, yesterday), DailyNoneText())));
    daily_->setAccessibleName(daily_->text());
}

void TformStatistik::ShowStatistics(const GameStatistics& statistics, const std::string& edition, const std::string& today,
                                    const std::string& yesterday)
{
    Fill(statistics, edition, today, yesterday);
    Centre();
    exec();
}

void TformStatistik::ResetClick()
{
    if (!platform::ShowMessage(this, LangQString(StatQuestionCaption), GameTextOf(GameText::StatResetQuestion),
                               platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo))
        return;
    // The keys are handed over as references to the very members Fill assigns; assigning a string
    // to itself leaves it as it was.
    if (onReset) Fill(onReset(), edition_, today_, yesterday_);
}

}  // namespace klunker
