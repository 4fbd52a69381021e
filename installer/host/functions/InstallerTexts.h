#pragma once

#include <QString>
#include <optional>
#include <string>

namespace kobold::host {

// The installer's own texts: the captions of its boxes, its questions and
// the folder chooser. A script chooses their language with setLanguage
// (1 German, the installer's first language; 2 English); the script's own
// texts are the script's.
enum class InstallerText {
    MessageCaption,
    QuestionCaption,
    ErrorCaption,
    MinorErrorCaption,
    ReallyCancel,
    EarlierRunUnfinished,
    RunIncomplete,
    CannotUndo,
    ChooseFolder,
    Okay,
    Cancel,
    MakeFolderTip,
    CurrentFolder,
    MakeFolderCaption,
    NewFolderName,
    NewFolderLabel,
    MakeFolder,
    FolderNotMade,
    RegistryFailed,
    AnotherRunRunning,
    WaitingForAnotherRun,
    RunKept,
    RunCancelled,
    Preparing,
    FatalCaption,
    LogNotWritten,
};

enum class InstallerLanguage { German = 1, English = 2 };

void SetInstallerLanguage(InstallerLanguage language);
// The language a package names (<xml language="2">), read before its script
// runs; none when it names none of the two.
std::optional<InstallerLanguage> LanguageOfText(const std::string& value);
// The user's: German when the locale's language is German, else English.
InstallerLanguage UserLanguage();
InstallerLanguage CurrentInstallerLanguage();
// Told every language set from now on, and the current one at once: texts
// of the toolkit's widgets that the window family shows follow it. One
// follower; none (the console) by default.
void SetLanguageFollower(void (*follower)(InstallerLanguage language));

// The text in the language chosen last.
QString Said(InstallerText text);

}  // namespace kobold::host
