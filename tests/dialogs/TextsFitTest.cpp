// Every fixed text of every dialog shows whole, in both languages: each label
// lies inside its window and its text fits the label.
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "game/halloffame/TformHigh.h"
#include "game/halloffame/TformName.h"
#include "game/dialogs/TformUeber.h"
#include "game/dialogs/Tformpremium.h"
#include "game/dialogs/TformsprachDialog.h"
#include "game/settings/LanguageTable.h"
#include <QDir>
#include "installer/host/app/TForm1.h"

using namespace klunker;

namespace {

// Returns one line for each fault found, so a label that both leaves the window and is too narrow
// is listed twice. Heights of texts are not measured.
std::vector<std::string> CutTexts(QWidget& window)
{
    // Gives the window and its children the style's fonts before any text is measured.
    window.ensurePolished();
    std::vector<std::string> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // The width below is that of a single line, which says nothing about a text that may wrap.
        if (label->text().isEmpty() || label->wordWrap()) continue;
        // A label's own position counts from its parent, which may be a panel; mapTo turns it into
        // window coordinates.
        const QRect inWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        const std::string where = window.objectName().toStdString() + ": \"" + label->text().toStdString() + "\"";
        if (!window.rect().contains(inWindow)) cut.push_back(where + " runs out of the window");
        // Only the width inside the label's frame counts: a text 120 wide fits 120 but is reported
        // at 119.
        if (textWidth > label->contentsRect().width()) cut.push_back(where + " is wider than its label");
    }
    return cut;
}

using Dialogs = std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>>;

// Every dialog of the game and the installer's own window.
Dialogs AllDialogs()
{
    // The list holds functions, not widgets, so that no dialog exists before its caller has set
    // the language.
    return {
        {"language dialog", [] { return std::make_unique<TformsprachDialog>(); }},
        {"name dialog", [] { return std::make_unique<TformName>(); }},
        {"hall of fame",
         [] {
             auto high = std::make_unique<TformHigh>();
             high->Fill(HighscoreTable::Default("16.12.2026"), 0);
             return high;
         }},
        {"about standard", [] { return std::make_unique<TformUeber>(nullptr, StandardEdition); }},
        {"about premium", [] { return std::make_unique<TformUeber>(nullptr, PremiumEdition); }},
        {"notice", [] { return std::make_unique<Tformpremium>(); }},
        {"installer start box", [] { return std::make_unique<kobold::host::TForm1>("/tmp/setup"); }},
    };
}

TEST(DialogTexts, EveryLabelOfEveryDialogFitsInBothLanguages)
{
    const Dialogs dialogs = AllDialogs();
    for (const int language : {LanguageGerman, LanguageEnglish}) {
        // Set before make() runs, so that texts chosen in a constructor are in this language too.
        SetCurrentLanguage(language);
        for (const auto& [name, make] : dialogs) {
            const std::unique_ptr<QWidget> dialog = make();
            dialog->show();
            // Compared with an empty list rather than tested for emptiness, so that a failure
            // prints the cut texts.
            EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{}) << name << ", language " << language;
        }
    }
}

// Pictures of every dialog in both languages, to look at.
TEST(DialogTexts, RendersOfEveryDialog)
{
    QDir().mkpath(QStringLiteral(RENDERS_DIR));
    for (const int language : {LanguageGerman, LanguageEnglish}) {
        SetCurrentLanguage(language);
        for (const auto& [name, make] : AllDialogs()) {
            const std::unique_ptr<QWidget> dialog = make();
            dialog->show();
            // "name dialog" in German is saved as name-dialog-de.png.
            const QString file = QStringLiteral(RENDERS_DIR "/%1-%2.png")
                                     .arg(QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-')))
                                     .arg(language == LanguageGerman ? QStringLiteral("de") : QStringLiteral("en"));
            // Only the saving is checked here; the look is left to the eye.
            EXPECT_TRUE(dialog->grab().save(file)) << file.toStdString();
        }
    }
}

}  // namespace
