// Every fixed text of every dialog shows whole, in both languages: each label
// lies inside its window and its text fits the label.
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "game/services/LanguageTable.h"
#include "game/services/TformHigh.h"
#include "game/services/TformName.h"
#include "game/services/TformsprachDialog.h"
#include "installer/host/TForm1.h"

using namespace klunker;

namespace {

std::vector<std::string> CutTexts(QWidget& window)
{
    window.ensurePolished();
    std::vector<std::string> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap()) continue;
        const QRect inWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        const std::string where = window.objectName().toStdString() + ": \"" + label->text().toStdString() + "\"";
        if (!window.rect().contains(inWindow)) cut.push_back(where + " runs out of the window");
        if (textWidth > label->contentsRect().width()) cut.push_back(where + " is wider than its label");
    }
    return cut;
}

TEST(DialogTexts, EveryLabelOfEveryDialogFitsInBothLanguages)
{
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"language dialog", [] { return std::make_unique<TformsprachDialog>(); }},
        {"name dialog", [] { return std::make_unique<TformName>(); }},
        {"hall of fame",
         [] {
             auto high = std::make_unique<TformHigh>();
             high->Fill(HighscoreTable::Default("16.12.2026"), 0);
             return high;
         }},
        {"installer start box", [] { return std::make_unique<kobold::host::TForm1>("/tmp/setup"); }},
    };
    for (const int language : {LanguageGerman, LanguageEnglish}) {
        SetCurrentLanguage(language);
        for (const auto& [name, make] : dialogs) {
            const std::unique_ptr<QWidget> dialog = make();
            dialog->show();
            EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{}) << name << ", language " << language;
        }
    }
}

}  // namespace
