/*
 * Checks the game's bilingual texts and how the language is chosen at the start. The stored
 * setting "sprache" decides; without a usable value a question is asked, and without an answer a
 * provisional language is used and nothing is stored. The settings tests replace the question by a
 * function that counts its calls, and keep the settings in a temporary folder. The last test
 * drives the real dialog by mouse and keys.
 */
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/dialogs/TformsprachDialog.h"
#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"

using namespace klunker;

namespace {

TEST(LanguageTable, TextsAsTheGameShowsThem)
{
    // Some numbers, such as 50 and 61, have an empty text in both languages. Numbers 0 and 87,
    // just outside the others, must give an empty text too and not fail. Placeholders such as %u
    // come back unfilled.
    const struct {
        int n;
        const char* german;
        const char* english;
    } cases[] = {
        {2, "Allgemeiner Fehler", "Common error"},
        {5, "&Datei", "&File"},
        {29, "Größter Block: %u (%s Punkte)", "Best pick: %u (%s Points)"},
        {40, "Zeitbonus: %4.0f Punkte", "Time Bonus: %4.0f Points"},
        {45, "Das Sound-System meldete einen Fehler. Sie werden keine Klänge in Klunker hören können.\rLäuft der Sound-Server des Desktops (PipeWire oder PulseAudio)?",
         "Sound system reports errors. You won't hear any sounds during the game.\rIs your desktop's sound server (PipeWire or PulseAudio) running?"},
        {47, "Der Produktkatalog konnte nicht geöffnet werden.\rEntweder ist kein Programm zum Anzeigen von PDF-Dateien installiert,\roder der Produktkatalog wurde nicht zusammen mit Klunker installiert.",
         "Could not open product catalogue.\rYou either have no PDF viewer installed or the catalogue has not been installed on your system."},
        {50, "", ""},
        {56, "Möchen Sie den Highscore wirklich löschen?", "Are you sure you want to delete the highscore?"},
        {57, "Pause - F10 drücken", "Paused - Hit F10"},
        {61, "", ""},
        {68, "", ""},
        {71, "klunker.chm", "klunker_en.chm"},
        {80, "", ""},
        {86, "Ihr Name", "Your Name"},
        {0, "", ""},
        {87, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LangText(c.n, LanguageGerman), c.german) << c.n;
        EXPECT_EQ(LangText(c.n, LanguageEnglish), c.english) << c.n;
    }
    EXPECT_NE(LangText(1, LanguageGerman).find("\nkonnte auf Ihrem System"), std::string_view::npos);
    SetCurrentLanguage(LanguageEnglish);
    // Without a language argument LangText follows the current language, so the same number
    // changes its text after each switch.
    EXPECT_EQ(LangText(36), "Game over!");
    SetCurrentLanguage(LanguageGerman);
    EXPECT_EQ(LangText(36), "Spiel beendet!");
    // The current language is shared by the whole program. The next test expects English before
    // any setting is read, so German must not be left behind.
    SetCurrentLanguage(LanguageEnglish);
}

class LanguageStartTest : public ::testing::Test {
protected:
    // Sends the settings to the fixture's own folder, so each test starts without a stored
    // language and the user's settings stay untouched.
    void SetUp() override { qputenv("KOBOLD_REGISTRY_DIR", folder.path().toUtf8()); }
    void TearDown() override
    {
        qunsetenv("KOBOLD_REGISTRY_DIR");
        SetCurrentLanguage(LanguageEnglish);
    }
    QTemporaryDir folder;
    int asked = 0;
    // Stands in for the dialog: returns a fixed answer, 0 for none, and counts how often it was
    // asked.
    std::function<int()> Answer(int language)
    {
        return [this, language] {
            ++asked;
            return language;
        };
    }
};

TEST_F(LanguageStartTest, AskedOnceThenStored)
{
    EXPECT_EQ(CurrentLanguage(), LanguageEnglish) << "English until the setting is read";
    EXPECT_EQ(StartLanguage(Answer(LanguageGerman)), LanguageGerman);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadSetting("sprache"), "1");
    // The function would answer English this time. Getting German, with the count still 1, shows
    // that it was not called.
    EXPECT_EQ(StartLanguage(Answer(LanguageEnglish)), LanguageGerman) << "the stored answer, no question";
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(SwitchLanguage(LanguageEnglish));
    EXPECT_EQ(ReadSetting("sprache"), "2");
    EXPECT_EQ(CurrentLanguage(), LanguageEnglish);
}

TEST_F(LanguageStartTest, EmptyOrStrangeValuesAskAgain)
{
    // Only "1" for German and "2" for English count as an answer. The counter goes back to 0 in
    // each round, so a 1 always means this round's question.
    for (const char* stored : {"", "3", "x"}) {
        WriteSetting("sprache", stored);
        asked = 0;
        EXPECT_EQ(StartLanguage(Answer(LanguageEnglish)), LanguageEnglish) << stored;
        EXPECT_EQ(asked, 1) << stored;
        EXPECT_EQ(ReadSetting("sprache"), "2");
    }
}

TEST_F(LanguageStartTest, NoAnswerSpeaksTheProvisionalLanguageAndStoresNothing)
{
    WriteSetting("sprache", "");
    EXPECT_EQ(StartLanguage(Answer(0)), ProvisionalLanguage());
    EXPECT_EQ(ReadSetting("sprache"), "") << "the next start asks again";
    EXPECT_EQ(StartLanguage(Answer(LanguageEnglish)), LanguageEnglish);
    // One question for the start without an answer and one for the start after it, since nothing
    // was stored in between.
    EXPECT_EQ(asked, 2);
}

TEST_F(LanguageStartTest, BeforeTheAnswerTheStoredOrTheSystemsLanguageElseGerman)
{
    // A stored "1" or "2" wins over the system's language. Otherwise an English system gives
    // English and the other systems listed give German; a stored "x" counts as nothing stored.
    const struct {
        const char* stored;
        QLocale::Language system;
        int shown;
    } cases[] = {
        {"", QLocale::German, LanguageGerman},   {"", QLocale::English, LanguageEnglish},
        {"", QLocale::French, LanguageGerman},   {"x", QLocale::C, LanguageGerman},
        {"2", QLocale::German, LanguageEnglish}, {"1", QLocale::English, LanguageGerman},
    };
    for (const auto& c : cases) {
        WriteSetting("sprache", c.stored);
        EXPECT_EQ(ProvisionalLanguage(QLocale(c.system)), c.shown) << c.stored << " " << c.system;
    }
}

TEST(LanguageDialog, FlagsChooseByMouseOrKeysAndEscGivesNoAnswer)
{
    TformsprachDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(154, 93));
    EXPECT_EQ(dialog.Image1()->geometry(), QRect(8, 48, 60, 37));
    EXPECT_EQ(dialog.Image2()->geometry(), QRect(88, 48, 60, 37));
    EXPECT_EQ(dialog.Image2()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(dialog.Image1()->pixmap().isNull());

    // AskLanguage blocks until the dialog closes, so the click has to be scheduled before the
    // call.
    QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.Image2(), Qt::LeftButton); });
    EXPECT_EQ(dialog.AskLanguage(), LanguageEnglish);
    QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.Image1(), Qt::LeftButton); });
    EXPECT_EQ(dialog.AskLanguage(), LanguageGerman);
    // The same dialog has just returned German. The 0 shows that each question starts afresh and
    // does not repeat the earlier choice.
    QTimer::singleShot(0, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.AskLanguage(), 0);
    QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.AskLanguage(), 0) << "no answer: nothing is stored";

    // By keys alone: the arrows and Tab move between the flags, Return and Space choose.
    const struct {
        std::vector<int> keys;
        int chosen;
    } byKeys[] = {
        {{Qt::Key_Right, Qt::Key_Return}, LanguageEnglish},
        {{Qt::Key_Right, Qt::Key_Left, Qt::Key_Space}, LanguageGerman},
        {{Qt::Key_Tab, Qt::Key_Enter}, LanguageEnglish},
    };
    for (const auto& c : byKeys) {
        QTimer::singleShot(0, [&] {
            dialog.Image1()->setFocus();
            // The focus moves with the arrows and Tab, so the receiver is looked up again for each
            // key; the dialog itself gets the key when no widget has the focus. Starting at
            // Image1, Right then Return chooses English, and Right, Left, Space comes back to
            // German.
            for (const int key : c.keys) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, static_cast<Qt::Key>(key));
        });
        EXPECT_EQ(dialog.AskLanguage(), c.chosen);
    }
    EXPECT_EQ(dialog.Image1()->accessibleName(), QStringLiteral("Deutsch"));
    EXPECT_EQ(dialog.Image2()->accessibleName(), QStringLiteral("English"));
    EXPECT_EQ(dialog.Image1()->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
