// The journal of a run: what an undo makes of journals cut short, joined,
// written by hand or planted with links, and the lock a living run holds.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "installer/host/system/InstallFile.h"
#include "installer/host/system/InstallJournal.h"
#include "platform/FileDigest.h"

using kobold::host::InstallJournal;
using kobold::platform::HeldLock;

// A namespace of its own: the test files are compiled in batches.
namespace journal_test {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Said(const std::vector<QString>& lines) { return QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n')); }

struct Journals : ::testing::Test {
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A run replaces a file the user had: the journal names the kept copy, and
// an undo puts the user's file back; a complete run leaves no copy behind.
TEST_F(Journals, AnUndoPutsBackWhatTheRunReplacedAndAFinishedRunKeepsNothing)
{
    for (const bool undo : {true, false}) {
        const QString target = Path(QStringLiteral("target.txt")), journalPath = Path(QStringLiteral("j.journal"));
        Write(target, "the user's");
        InstallJournal journal(journalPath);
        QString reason;
        ASSERT_EQ(journal.Claim(reason), HeldLock::State::Held) << reason.toStdString();
        ASSERT_TRUE(journal.Begin(reason)) << reason.toStdString();
        ASSERT_TRUE(journal.File(target, reason)) << reason.toStdString();
        QFile::remove(target);
        Write(target, "the setup's");
        if (undo) {
            EXPECT_EQ(Said(journal.Undo()), QStringLiteral("restored: ") + target);
            EXPECT_EQ(Read(target), "the user's");
        } else {
            journal.Finish();
            EXPECT_EQ(Read(target), "the setup's");
        }
        EXPECT_FALSE(QFileInfo::exists(journalPath));
        EXPECT_FALSE(QFileInfo::exists(journalPath + QStringLiteral(".kept"))) << "its copies went with it";
    }
}

// Journals as a full disk, a kill or an editor left them. The user's file
// holds "mine"; a copy "1" of it is kept. Whatever the journal says, an undo
// never leaves the user without the file.
TEST_F(Journals, ALineCutShortOrWrittenByHandNeverCostsTheUserAFile)
{
    struct Case {
        const char* what;
        QByteArray journal;   // %T the target, %K the kept folder
        QByteArray afterRun;  // what the run left at the target
        QByteArray expected;  // at the target after the undo
        const char* said;
    };
    const QByteArray line = "file\t%T\t%K/1";
    const std::vector<Case> cases = {
        {"the line cut inside the kept field by a full disk", "kobold-journal 2\n" + line.left(line.size() - 1), "mine", "mine", ""},
        {"a line cut short, then a whole one written after it", "kobold-journal 2\nfile\t%T\t%K/" + QByteArray("folder\t%T.d\t#00000000\n"),
         "mine", "mine", ""},
        {"a line whose check does not fit", "kobold-journal 2\n" + line + "\t#0badf00d\n", "mine", "mine", ""},
        {"by hand: the kept field empty", "kobold-journal 1\nfile\t%T\t\n", "mine", "mine", "left as it is: "},
        {"by hand: the kept field cut", "kobold-journal 1\nfile\t%T\t%K/\n", "mine", "mine", "left as it is: "},
        {"by hand: a kept copy that is missing", "kobold-journal 1\nfile\t%T\t%K/7\n", "mine", "mine", "left as it is: "},
        {"by hand: a copy outside the kept folder", "kobold-journal 1\nfile\t%T\t%D/elsewhere\n", "mine", "mine", "left as it is: "},
        {"by hand with CR LF line ends", "kobold-journal 1\r\n" + line + "\r\n", "the setup's", "mine", "restored: "},
        {"no journal of ours", "something else\n" + line + "\n", "the setup's", "the setup's", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place;
        const QString journalPath = place.filePath(QStringLiteral("j.journal")), target = place.filePath(QStringLiteral("t.txt"));
        Write(target, c.afterRun);
        Write(journalPath + QStringLiteral(".kept/1"), "mine");
        Write(place.filePath(QStringLiteral("elsewhere")), "mine");
        QByteArray text = c.journal;
        text.replace("%T", QFile::encodeName(target)).replace("%K", QFile::encodeName(journalPath + QStringLiteral(".kept")));
        text.replace("%D", QFile::encodeName(place.path()));
        Write(journalPath, text);
        const QString said = Said(InstallJournal(journalPath).Undo());
        EXPECT_EQ(Read(target), c.expected);
        if (*c.said) {
            EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.said))) << said.toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << "a line that does not count is not acted on: " << said.toStdString();
        }
        if (c.expected == "mine" && c.afterRun == "mine") {
            EXPECT_TRUE(QFileInfo::exists(place.filePath(QStringLiteral("elsewhere")))) << "a copy not of its folder is not touched";
        }
    }
}

// A run that was killed left its journal: it replaced the user's file and
// wrote a new one. As written, the undo takes both back; a journal changed
// since (a line edited, dropped, or taken from another run's journal, even
// with a check made for the edited line alone) is refused whole and kept,
// and a file someone changed after the run wrote it stays theirs.
TEST_F(Journals, AJournalChangedAfterItWasWrittenIsRefusedAndAFileChangedSinceStays)
{
    const auto digestOf = [](const QString& path) { return *kobold::platform::FileDigest(path); };
    const auto fnv = [](const QByteArray& bytes) {
        std::uint32_t hash = 2166136261u;
        for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return QByteArray::number(hash, 16).rightJustified(8, '0');
    };
    struct Case {
        const char* what;
        std::function<void(QByteArray& journal, const QByteArray& other)> edit;
        std::function<void(const QString& replaced, const QString& fresh)> meanwhile;
        const char* said;  // the start of the first line said
    };
    const std::vector<Case> cases = {
        {"as the run wrote it", nullptr, nullptr, ""},
        {"a line edited", [](QByteArray& j, const QByteArray&) { j.replace("fresh.txt\t-", "fresh.txt\t0"); }, nullptr, "refused: "},
        {"a line dropped",
         [](QByteArray& j, const QByteArray&) {
             QList<QByteArray> lines = j.split('\n');
             lines.removeAt(3);
             j = lines.join('\n');
         },
         nullptr, "refused: "},
        {"a line of another run's journal",
         [](QByteArray& j, const QByteArray& other) { j += other.split('\n').at(2) + '\n'; }, nullptr, "refused: "},
        {"a line edited with a check of its own, as journals of the second version have",
         [&](QByteArray& j, const QByteArray&) {
             QList<QByteArray> lines = j.split('\n');
             QByteArray body = lines[2].left(lines[2].lastIndexOf("\t#"));
             body.replace("replaced.txt", "other.txt");
             lines[2] = body + "\t#" + fnv(body);
             j = lines.join('\n');
         },
         nullptr, "refused: "},
        {"the new file changed since", nullptr, [&](const QString&, const QString& fresh) {
             QFile::remove(fresh);
             Write(fresh, "the user's own now");
         },
         ""},
        {"the replaced file changed since", nullptr, [&](const QString& replaced, const QString&) {
             QFile::remove(replaced);
             Write(replaced, "edited by the user");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place;
        const QString journalPath = place.filePath(QStringLiteral("j.journal"));
        const QString replaced = place.filePath(QStringLiteral("replaced.txt")), fresh = place.filePath(QStringLiteral("fresh.txt"));
        Write(replaced, "mine");
        QString reason;
        {
            InstallJournal other(place.filePath(QStringLiteral("other.journal")));
            ASSERT_EQ(other.Claim(reason), HeldLock::State::Held);
            ASSERT_TRUE(other.Begin(reason));
            ASSERT_TRUE(other.Folder(place.filePath(QStringLiteral("made")), reason));
        }
        {
            InstallJournal journal(journalPath);
            ASSERT_EQ(journal.Claim(reason), HeldLock::State::Held);
            ASSERT_TRUE(journal.Begin(reason));
            ASSERT_TRUE(journal.File(replaced, reason));
            QFile::remove(replaced);
            Write(replaced, "the setup's");
            ASSERT_TRUE(journal.Wrote(replaced, digestOf(replaced), reason));
            ASSERT_TRUE(journal.File(fresh, reason));
            Write(fresh, "new");
            ASSERT_TRUE(journal.Wrote(fresh, digestOf(fresh), reason));
        }  // killed: the journal stays
        QByteArray text = Read(journalPath);
        if (c.edit) c.edit(text, Read(place.filePath(QStringLiteral("other.journal"))));
        if (c.meanwhile) c.meanwhile(replaced, fresh);
        QFile::remove(journalPath);
        Write(journalPath, text);
        const QByteArray replacedBefore = Read(replaced), freshBefore = Read(fresh);
        const QString said = Said(InstallJournal(journalPath).Undo());
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.said))) << said.toStdString();
        if (QString::fromLatin1(c.said) == QLatin1String("refused: ")) {
            EXPECT_EQ(Read(replaced), replacedBefore) << "nothing undone";
            EXPECT_EQ(Read(fresh), freshBefore);
            EXPECT_EQ(Read(journalPath + QStringLiteral(".refused")), text) << "the journal is kept aside";
            EXPECT_EQ(Read(journalPath + QStringLiteral(".kept/1")), "mine") << "and the user's copy with it";
        } else if (!c.meanwhile) {
            EXPECT_EQ(Read(replaced), "mine");
            EXPECT_FALSE(QFileInfo::exists(fresh));
        } else if (freshBefore == "the user's own now") {
            EXPECT_EQ(Read(fresh), "the user's own now");
            EXPECT_TRUE(said.contains(QStringLiteral("kept: ") + fresh + QStringLiteral(" (changed since the run wrote it)"))) << said.toStdString();
            EXPECT_EQ(Read(replaced), "mine");
        } else {
            EXPECT_EQ(Read(replaced), "edited by the user");
            EXPECT_TRUE(said.contains(QStringLiteral("left as it is: ") + replaced)) << said.toStdString();
            EXPECT_EQ(Read(journalPath + QStringLiteral(".kept/1")), "mine") << "the user's earlier file is kept and named";
        }
    }
}

// A copy that cannot be put back stays where it is and is named; the
// copies of what was restored go.
TEST_F(Journals, ACopyThatCannotBePutBackIsKeptAndNamed)
{
    const QString journalPath = Path(QStringLiteral("j.journal"));
    const QString good = Path(QStringLiteral("good.txt")), blocked = Path(QStringLiteral("blocked"));
    Write(good, "good, the user's");
    Write(blocked, "blocked, the user's");
    QString reason, said;
    {
        InstallJournal journal(journalPath);
        ASSERT_EQ(journal.Claim(reason), HeldLock::State::Held);
        ASSERT_TRUE(journal.Begin(reason));
        ASSERT_TRUE(journal.File(good, reason));
        ASSERT_TRUE(journal.File(blocked, reason));
        QFile::remove(good);
        Write(good, "the setup's");
        QFile::remove(blocked);
        Write(blocked + QStringLiteral("/inside"), "a folder now, which no file can replace");
        said = Said(journal.Undo());
    }
    EXPECT_EQ(Read(good), "good, the user's");
    const QString copy = journalPath + QStringLiteral(".kept/2");
    EXPECT_TRUE(said.contains(QStringLiteral("could not restore: %1 (the file there before is kept as %2)").arg(blocked, copy))) << said.toStdString();
    EXPECT_EQ(Read(copy), "blocked, the user's");
    EXPECT_EQ(QDir(journalPath + QStringLiteral(".kept")).entryList(QDir::Files), QStringList{QStringLiteral("2")});

    // The next run numbers its copies above the one kept.
    InstallJournal next(journalPath);
    ASSERT_EQ(next.Claim(reason), HeldLock::State::Held);
    ASSERT_TRUE(next.Begin(reason));
    ASSERT_TRUE(next.File(good, reason));
    next.Finish();
    EXPECT_EQ(Read(copy), "blocked, the user's") << "a finished run removes its own copies only";
}

// Links planted where the journal keeps its own files are refused: nothing
// is written through them, and no folder they lead to is emptied.
TEST_F(Journals, LinksInPlaceOfTheJournalOrItsKeptFolderAreRefused)
{
    const QString victim = Path(QStringLiteral("victim.txt")), victims = Path(QStringLiteral("victims"));
    Write(victim, "not the installer's");
    Write(victims + QStringLiteral("/1"), "not the installer's either");
    for (const QString& planted : {QStringLiteral("j.journal"), QStringLiteral("j.journal.kept")}) {
        SCOPED_TRACE(planted.toStdString());
        const QString journalPath = Path(QStringLiteral("j.journal"));
        ASSERT_TRUE(QFile::link(planted.endsWith(QLatin1String("kept")) ? victims : victim, Path(planted)));
        InstallJournal journal(journalPath);
        QString reason;
        ASSERT_EQ(journal.Claim(reason), HeldLock::State::Held);
        EXPECT_FALSE(journal.Begin(reason));
        EXPECT_TRUE(reason.contains(QStringLiteral("a link"))) << reason.toStdString();
        journal.Undo();
        journal.Finish();
        EXPECT_EQ(Read(victim), "not the installer's");
        EXPECT_EQ(Read(victims + QStringLiteral("/1")), "not the installer's either");
        EXPECT_TRUE(QFileInfo(Path(planted)).isSymLink());
        QFile::remove(Path(planted));
    }
    // A journal of the first version whose kept folder is a link: its copies are not the journal's.
    const QString journalPath = Path(QStringLiteral("old.journal")), target = Path(QStringLiteral("t.txt"));
    ASSERT_TRUE(QFile::link(victims, journalPath + QStringLiteral(".kept")));
    Write(target, "the setup's");
    Write(journalPath, "kobold-journal 1\nfile\t" + QFile::encodeName(target) + "\t" + QFile::encodeName(journalPath) + ".kept/1\n");
    InstallJournal(journalPath).Undo();
    EXPECT_EQ(Read(target), "the setup's");
    EXPECT_EQ(Read(victims + QStringLiteral("/1")), "not the installer's either");
}

// A run killed while it made a folder and copied into a temporary file:
// both were named in the journal before they were made, so the undo at the
// next start removes them.
TEST_F(Journals, WhatARunWasMakingWhenItWasKilledIsUndone)
{
    const QString journalPath = Path(QStringLiteral("j.journal")), folder = Path(QStringLiteral("made"));
    const QString temporary = kobold::host::TemporaryFor(folder + QStringLiteral("/file.bin"));
    {
        InstallJournal run(journalPath);
        QString reason;
        ASSERT_EQ(run.Claim(reason), HeldLock::State::Held);
        ASSERT_TRUE(run.Begin(reason));
        ASSERT_TRUE(run.Folder(folder, reason));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(run.File(folder + QStringLiteral("/file.bin"), reason));
        ASSERT_TRUE(run.File(temporary, reason));
        Write(temporary, "half a file");
    }  // killed: no Finish, no Undo
    InstallJournal next(journalPath);
    QString reason;
    ASSERT_EQ(next.Claim(reason), HeldLock::State::Held);
    ASSERT_TRUE(next.Exists());
    next.Undo();
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// While a run lives, its journal is its own: a second claim finds it busy,
// and the journal is not unfinished. The claim ends with its holder.
TEST_F(Journals, ALivingRunHoldsItsJournal)
{
    const QString journalPath = Path(QStringLiteral("j.journal"));
    QString reason;
    {
        InstallJournal first(journalPath);
        ASSERT_EQ(first.Claim(reason), HeldLock::State::Held);
        ASSERT_TRUE(first.Begin(reason));
        InstallJournal second(journalPath);
        EXPECT_EQ(second.Claim(reason), HeldLock::State::Busy);
    }
    InstallJournal later(journalPath);
    EXPECT_EQ(later.Claim(reason), HeldLock::State::Held);
    EXPECT_TRUE(later.Exists()) << "the journal of a run that did not finish";
}

}  // namespace journal_test
