/*
 * Holds the installer's own texts in German and English, and the one language choice they share.
 * Setting a language stores it, tells the follower and then switches Qt's translations. Said reads
 * the stored choice at each call, so a text fetched earlier keeps its old language. German holds
 * until a language is set. LanguageOfText and UserLanguage only return a language; it takes effect
 * when a caller passes it to SetInstallerLanguage.
 */
#include "installer/host/functions/InstallerTexts.h"

#include <QLocale>
#include <array>

#include "platform/QtLanguage.h"

namespace kobold::host {

namespace {
struct TextPair {
    InstallerText key;
    const char16_t* german;
    const char16_t* english;
};

// The size is written out, so a new row needs it raised; too many rows do not compile. Rows are
// found by key, so their order is free, but each InstallerText needs one. A %1 is left for the
// caller to fill: RunKept has it twice, and one QString::arg call replaces both.
constexpr std::array<TextPair, 26> Texts{{
    {InstallerText::MessageCaption, u"Messagebox", u"Message"},
    {InstallerText::QuestionCaption, u"Frage", u"Question"},
    {InstallerText::ErrorCaption, u"Fehler", u"Error"},
    {InstallerText::MinorErrorCaption, u"Unkritischer Fehler", u"Minor error"},
    {InstallerText::ReallyCancel, u"Installation wirklich abbrechen?", u"Really cancel the installation?"},
    {InstallerText::EarlierRunUnfinished,
     u"Eine fr\u00fchere Installation dieses Pakets wurde nicht beendet. Sollen ihre \u00c4nderungen r\u00fcckg\u00e4ngig gemacht werden?",
     u"An earlier installation of this package did not end. Undo its changes?"},
    {InstallerText::RunIncomplete,
     u"Die Installation ist nicht vollst\u00e4ndig. Sollen ihre \u00c4nderungen r\u00fcckg\u00e4ngig gemacht werden?",
     u"The installation is not complete. Undo its changes?"},
    {InstallerText::CannotUndo, u"Die Installation kann nicht r\u00fcckg\u00e4ngig gemacht werden: ",
     u"The installation cannot be undone: "},
    {InstallerText::ChooseFolder, u"Zielordner w\u00e4hlen", u"Choose the target folder"},
    {InstallerText::Okay, u"Okay", u"OK"},
    {InstallerText::Cancel, u"Abbruch", u"Cancel"},
    {InstallerText::MakeFolderTip, u"Neuen Ordner erstellen", u"Make a new folder"},
    {InstallerText::CurrentFolder, u"Aktueller Ordner", u"Current folder"},
    {InstallerText::MakeFolderCaption, u"Einen neuen Ordner erstellen...", u"Make a new folder..."},
    {InstallerText::NewFolderName, u"Neuer Ordner", u"New folder"},
    {InstallerText::NewFolderLabel, u"Name des neuen Ordners", u"Name of the new folder"},
    {InstallerText::MakeFolder, u"Ordner erstellen", u"Make folder"},
    {InstallerText::FolderNotMade, u"Ordner konnte nicht angelegt werden!", u"The folder could not be made!"},
    {InstallerText::RegistryFailed,
     u"Setup konnte keine Daten in die Windows-Registrierdatenbank schreiben.\r"
     u"Wahrscheinlich haben Sie nicht die n\u00f6tigen Rechte.\r"
     u"Melden Sie sich als Administrator an, oder fragen Sie Ihren Systemadministrator",
     u"Setup could not write its settings.\rYou probably lack the rights to.\r"
     u"Log in as an administrator, or ask your system administrator"},
    {InstallerText::AnotherRunRunning,
     u"Eine andere Installation dieses Pakets l\u00e4uft gerade. Starten Sie dieses Setup erneut, wenn sie beendet ist.",
     u"Another installation of this package is running. Start this setup again when it has ended."},
    {InstallerText::WaitingForAnotherRun, u"Eine andere Installation l\u00e4uft gerade; es wird gewartet, bis sie beendet ist.",
     u"Another installation is running; waiting for it to end."},
    {InstallerText::RunKept,
     u"Die \u00c4nderungen bleiben. Was die Installation angelegt hat, steht in %1 (entfernen: kosp uninstall %1).",
     u"The changes stay. What the installation made is listed in %1 (to remove it: kosp uninstall %1)."},
    {InstallerText::RunCancelled, u"Die Installation wurde abgebrochen; ihre \u00c4nderungen sind r\u00fcckg\u00e4ngig gemacht.",
     u"The installation was cancelled; its changes are undone."},
    {InstallerText::Preparing, u"Installation wird vorbereitet...", u"Preparing the installation..."},
    {InstallerText::FatalCaption, u"Kritischer Fehler", u"Critical error"},
    {InstallerText::LogNotWritten, u"Das Protokoll kann nicht geschrieben werden: ", u"The log cannot be written: "},
}};

// The reference lets the same function read and set the choice. The local static is made at the
// first call, so it is ready however early that call comes.
InstallerLanguage& Current()
{
    static InstallerLanguage language = InstallerLanguage::German;
    return language;
}

using Follower = void (*)(InstallerLanguage);
// Null means that nobody is told, so it is tested before each call.
Follower& LanguageFollower()
{
    static Follower follower = nullptr;
    return follower;
}
}  // namespace

// A new follower replaces the one before it, and null takes it away.
void SetLanguageFollower(void (*follower)(InstallerLanguage language))
{
    LanguageFollower() = follower;
    // Without this call, a follower set after the language was chosen would stay behind until the
    // next change.
    if (follower) follower(Current());
}

void SetInstallerLanguage(InstallerLanguage language)
{
    // Stored before the follower is called, so a follower that fetches texts with Said gets them
    // in the new language.
    Current() = language;
    if (LanguageFollower()) LanguageFollower()(language);
    platform::UseQtTranslations(language == InstallerLanguage::English ? platform::QtLanguage::English : platform::QtLanguage::German);
}

InstallerLanguage CurrentInstallerLanguage() { return Current(); }

QString Said(InstallerText text)
{
    for (const TextPair& pair : Texts)
        if (pair.key == text) return QString::fromUtf16(Current() == InstallerLanguage::English ? pair.english : pair.german);
    // Reached only by a key without a row: the caller gets a null QString, which shows as an empty
    // text.
    return {};
}

std::optional<InstallerLanguage> LanguageOfText(const std::string& value)
{
    // The whole string must match: "01", " 2" or an empty one gives no language. The digits are
    // the values of InstallerLanguage.
    if (value == "1") return InstallerLanguage::German;
    if (value == "2") return InstallerLanguage::English;
    return std::nullopt;
}

InstallerLanguage UserLanguage()
{
    // The country does not count: a de_AT locale gives German, fr_FR gives English.
    return QLocale::system().language() == QLocale::German ? InstallerLanguage::German : InstallerLanguage::English;
}

}  // namespace kobold::host
