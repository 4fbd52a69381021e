// What a full disk does to the files the game and the installer keep: each
// save fails as a whole, the old file stays as it was, and the user is told.
// The disk is a small tmpfs of the test's own (tests/with-small-disk.sh).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "game/halloffame/Highscore.h"
#include "game/statistics/Statistics.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "platform/Registry.h"
#include "tests/installer/host/HostScript.h"

namespace {

using kobold::platform::Registry;
using kobold::platform::RegistryRoot;

// A file that cannot be opened gives a text of its own, so a file lost during a failed save does
// not pass for an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A folder on the small disk and a filler file that takes its free space.
struct FullDisk : ::testing::TestWithParam<qint64> {
    // A skip or failed ASSERT leaves this method at once but TearDown still runs, so the folder's
    // name is set only after the disk is known.
    void SetUp() override
    {
        const QString disk = qEnvironmentVariable("KLUNKER_SMALL_DISK");
        if (disk.isEmpty()) GTEST_SKIP() << "no small file system here (see tests/with-small-disk.sh)";
        folder = QDir(disk).filePath(QStringLiteral("case"));
        // TearDown leaves the folder in place, so what an earlier case wrote is cleared here,
        // before it can take room or be read as this case's own.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        filler = QDir(disk).filePath(QStringLiteral("filler"));
        registryBefore = qgetenv("KOBOLD_REGISTRY_DIR");
        // From here on the registry's files lie on the small disk too, so the full disk reaches
        // them and the user's own registry is not touched.
        qputenv("KOBOLD_REGISTRY_DIR", QFile::encodeName(QDir(folder).filePath(QStringLiteral("registry"))));
    }
    void TearDown() override
    {
        // Gives the space back, so the next case can write its first files.
        QFile::remove(filler);
        // An empty folder means SetUp skipped before it changed the variable, so there is nothing
        // to put back.
        if (!folder.isEmpty()) qputenv("KOBOLD_REGISTRY_DIR", registryBefore);
    }
    // Takes every free page but `leave` bytes (the parameter: none, or the
    // one page a lock file then takes).
    void Fill()
    {
        QFile file(filler);
        // Unbuffered, so each write meets the disk itself. With a buffer, write() could report
        // success for bytes that no longer fit.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        // Runs until a page is not written whole; that is how the end of the space is noticed.
        while (file.write(page) == page.size()) {
        }
        file.close();
        // Cutting the file gives pages back: at 1048576 bytes and a parameter of 4096 it shrinks
        // to 1044480 and one page is free. With 0 nothing is freed. The max keeps the size from
        // going below zero.
        ASSERT_TRUE(file.resize(std::max<qint64>(0, file.size() - GetParam())));
    }
    QString folder, filler;
    QByteArray registryBefore;
};

// Answers the next message box and keeps its text.
void AnswerBox(QString& text)
{
    // Must be called before the step that opens the box: that step does not return until the box
    // is answered, and the timer fires inside the box's own event loop. The text is held by
    // reference and must outlive the answer.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is up yet, so it sets itself again for the next turn of the event loop, with the
        // same text.
        if (!box) return AnswerBox(text);
        text = box->text();
        box->accept();
    });
}

TEST_P(FullDisk, TheHallOfFameKeepsItsFileAndTheNewEntryUntilTheNextSave)
{
    // The messages are compared word for word below, so the language must not depend on what is
    // set on the machine.
    klunker::SetCurrentLanguage(klunker::LanguageEnglish);
    const QString user = QDir(folder).filePath(QStringLiteral("klunker"));
    // Each call gives a new object on the same folder, so what a later one loads comes from the
    // file and not from memory. The date is fixed.
    const auto make = [&] { return klunker::Highscore(nullptr, {QString(), user}, {{}, {}, [] { return std::string("17.12.2026"); }}); };
    klunker::Highscore highscore = make();
    highscore.LoadHighscore();
    highscore.InsertHighscore("Max", 900, 5);
    const QString file = QDir(user).filePath(QStringLiteral("highscore.dat"));
    const QByteArray before = Read(file);
    // Makes sure that the first save worked. Otherwise Read could give its nine characters
    // "(missing)" both times, and the comparison after the full disk would prove nothing.
    ASSERT_EQ(before.size(), 996);

    Fill();
    QString told;
    AnswerBox(told);
    highscore.InsertHighscore("Ann", 950, 6);
    // Bytes and not just entries are compared, so a file cut short or half replaced shows up too.
    EXPECT_EQ(Read(file), before) << "the old file stays whole";
    EXPECT_TRUE(told.startsWith(QStringLiteral("Could not save highscore!\n") + user)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("written again at the next save."))) << told.toStdString();
    EXPECT_EQ(highscore.table().Entry(1).Name, "Ann") << "the entry stays in the game";

    // With room again, an ordinary save must be enough to write the entry that was held back.
    QFile::remove(filler);
    highscore.SaveHighscore();  // as at the close
    klunker::Highscore later = make();
    later.LoadHighscore();
    // Ann's 950 points stand above Max's 900, and both come from the file: the failed save lost
    // neither the old entry nor the new one.
    EXPECT_EQ(later.table().Entry(1).Name, "Ann");
    EXPECT_EQ(later.table().Entry(2).Name, "Max");
}

TEST_P(FullDisk, TheStatisticsKeepTheirFileAndCountTheGameWithTheNextOne)
{
    klunker::SetCurrentLanguage(klunker::LanguageEnglish);
    const QString file = QDir(folder).filePath(QStringLiteral("klunker/statistik.dat"));
    klunker::Statistics statistics(nullptr, file, "klunker");
    const klunker::GameResult game{klunker::PlayMode::Levels, 500, 1, 2, 90, false, {}};
    statistics.RecordGame(game);
    const QByteArray before = Read(file);
    // Shows that one game is in the file before the disk fills, so the comparison below is made
    // with real content.
    ASSERT_TRUE(before.contains("mode klunker levels 1 "));

    Fill();
    QString told;
    AnswerBox(told);
    // This game counts in memory although its save fails; the file still says 1.
    statistics.RecordGame(game);
    EXPECT_EQ(Read(file), before) << "the old file stays whole";
    EXPECT_TRUE(told.startsWith(QStringLiteral("The statistics could not be saved:\n") + file)) << told.toStdString();

    QFile::remove(filler);
    statistics.RecordGame(game);
    // One game saved, one held back and one recorded after room was made: 3. Were the held back
    // game dropped, it would be 2.
    EXPECT_EQ(klunker::ReadStatisticsFile(file).statistics.Of("klunker", klunker::PlayMode::Levels).games, 3)
        << "the game the full disk held back is counted with the next";
}

TEST_P(FullDisk, TheRegistryStoreKeepsEveryValueAndTheWriterIsTold)
{
    // A value of another program lies in the same store, so a failed save of the game's setting
    // must not cost anyone else theirs.
    ASSERT_TRUE(Registry::WriteString(RegistryRoot::CurrentUser, "Software\\Other vendor\\Tool", "path", "/opt/tool"));
    ASSERT_TRUE(klunker::Store(klunker::SoundOnSetting, 1));
    const QString store = QString::fromStdString(Registry::StoreFile(RegistryRoot::CurrentUser));
    const QByteArray before = Read(store);

    Fill();
    std::string reason;
    EXPECT_FALSE(klunker::Store(klunker::SoundOnSetting, 0, &reason));
    // The reason has to name the file as well as the cause, so the user can tell which disk is
    // full.
    EXPECT_NE(reason.find(store.toStdString()), std::string::npos) << reason;
    EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
    EXPECT_EQ(Read(store), before);
    // Reads 1, the value before the failed write, not the 0 that could not be stored.
    EXPECT_EQ(klunker::Read(klunker::SoundOnSetting), 1u);

    // The same failure met from an install script: the write has to stop the run, not just return,
    // so r = 1 is not reached and r stays 0.
    kobold::host::test::HostScript run(R"(writeRegistryString("HKEY_CURRENT_USER\Software\Kobold\Klunker\sprache", "2"); r = 1;)");
    EXPECT_EQ(run.result.outcome, kobold::script::ScriptOutcome::RuntimeError) << "the run ends, so its changes can be undone";
    EXPECT_NE(run.result.message.find("No space left on device"), std::string::npos) << run.result.message;
    EXPECT_EQ(run.Int("r"), 0);
    EXPECT_EQ(Read(store), before);
}

TEST_P(FullDisk, TheUninstallRecordStaysWholeAndTheScriptStops)
{
    const std::string record = QDir(folder).filePath(QStringLiteral("uninstall.dat")).toStdString();
    // Written while there is room, to have a whole record that the second script then tries to
    // replace.
    kobold::host::test::HostScript first("addToUninstallData(\"dateien\", \"/opt/eins\"); saveUninstallData(\"" + record + "\");");
    ASSERT_TRUE(first.result.ok()) << first.result.message;
    const QByteArray before = Read(QString::fromStdString(record));

    Fill();
    // More than the page a lock would leave.
    kobold::host::test::HostScript second("int i; for (i = 0; i < 300; i++) addToUninstallData(\"dateien\", \"/opt/zwei/\" + inttostr(i));\n"
                                          "saveUninstallData(\"" + record + "\"); r = 1;");
    EXPECT_EQ(second.result.outcome, kobold::script::ScriptOutcome::RuntimeError);
    EXPECT_NE(second.result.message.find(record), std::string::npos) << second.result.message;
    EXPECT_NE(second.result.message.find("No space left on device"), std::string::npos) << second.result.message;
    // The record still holds only what the first script put there, with none of the 300 new
    // entries.
    EXPECT_EQ(Read(QString::fromStdString(record)), before);
}

TEST_P(FullDisk, AMenuEntryOnAFullDiskEndsTheRun)
{
    // The entry fits into the one page the other parameter leaves, so only the case with no free
    // page can fail here.
    if (GetParam() != 0) GTEST_SKIP() << "a free page holds the entry";
    const std::string link = QDir(folder).filePath(QStringLiteral("menu/Klunker.desktop")).toStdString();
    // The folder is made before the disk fills, so that the failure comes from the entry itself
    // and not from its folder.
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("menu")));
    Fill();
    kobold::host::test::HostScript run("createLink(\"" + link + "\", \"/usr/bin/true\"); r = 1;");
    EXPECT_EQ(run.result.outcome, kobold::script::ScriptOutcome::RuntimeError) << "the run ends, so its changes can be undone";
    EXPECT_NE(run.result.message.find("No space left on device"), std::string::npos) << run.result.message;
    EXPECT_EQ(run.Int("r"), 0);
    // An entry begun and not finished must be gone too, not left behind empty.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(link)));
}

// No page free, and one page free that the lock file then takes.
INSTANTIATE_TEST_SUITE_P(FreeBytes, FullDisk, ::testing::Values(0, 4096));

// Makes the missing folders first. A failed ASSERT in here ends only this helper and marks the
// test as failed; the caller goes on.
void WriteTo(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Takes every free page of the disk but `pages`.
void FillLeaving(const QString& filler, int pages)
{
    QFile file(filler);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    while (file.write(page) == page.size()) {
    }
    file.close();
    // Three pages give back 12288 bytes. If more is asked for than the filler holds, it is cut to
    // nothing and the whole free space is left.
    ASSERT_TRUE(file.resize(std::max<qint64>(0, file.size() - pages * 4096LL)));
}

// An installation that replaces 60 of the user's files runs on a disk with
// one more page free each time, until it completes: the disk runs out at
// every step of it, inside the journal's lines too. Whatever the step, the
// undo puts every original back and leaves no journal or kept copy.
TEST(FullDiskSweep, TheUndoRestoresEveryOriginalWhereverTheDiskRunsOut)
{
    const QString disk = qEnvironmentVariable("KLUNKER_SMALL_DISK");
    if (disk.isEmpty()) GTEST_SKIP() << "no small file system here (see tests/with-small-disk.sh)";
    constexpr int Files = 60;
    QTemporaryDir source;  // the package lies on the ordinary disk
    // The replaced files and the installer's state share the small disk, so either of them can be
    // what runs out of room.
    const QString target = QDir(disk).filePath(QStringLiteral("sweep/target")), state = QDir(disk).filePath(QStringLiteral("sweep/state"));
    // Each file's new content stands in the manifest itself: entry 7 holds "new 7", to be told
    // from "original 7" on the disk.
    QByteArray manifest = "<xml><program text-file=\"setup.ks\"/><files>";
    for (int i = 1; i <= Files; ++i) manifest += "<f bin=\"new " + QByteArray::number(i) + "\"/>";
    WriteTo(source.filePath(QStringLiteral("manifest.xml")), manifest + "</files></xml>");
    // The script installs entry i over fi.bin in the target folder, one after the other, so a disk
    // that fills midway leaves some files already replaced.
    WriteTo(source.filePath(QStringLiteral("setup.ks")),
            "void main() {\n  int i;\n  for (i = 1; i <= " + QByteArray::number(Files) + "; i++)\n"
            "    installFile(\"xml.files.f[\" + inttostr(i) + \"].bin\", \"" + QFile::encodeName(target) + "/f\" + inttostr(i) + \".bin\");\n}\n");
    const QString package = source.filePath(QStringLiteral("sweep.kosp"));
    QProcess build;
    build.start(QStringLiteral(KOSP_PATH), {QStringLiteral("build"), source.filePath(QStringLiteral("manifest.xml")), QStringLiteral("-o"), package});
    ASSERT_TRUE(build.waitForFinished(30000) && build.exitCode() == 0) << build.readAllStandardError().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Puts the journals on the small disk, under the folder that is searched for leftovers after
    // each run.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(disk).filePath(QStringLiteral("sweep/data")));
    const QString filler = QDir(disk).filePath(QStringLiteral("filler"));

    int cutAtTheJournal = 0;
    bool completed = false;
    // Ends with the first run that completes. The limit of 200 pages keeps a run that never
    // completes from looping for ever; the check after the loop then fails.
    for (int pages = 0; pages < 200 && !completed; ++pages) {
        // Adds the number of free pages to any failure message, which tells the step at which the
        // disk ran out.
        SCOPED_TRACE(pages);
        // Each round starts from nothing, so journals or copies of the round before neither take
        // room nor count as this one's leftovers.
        QDir(QDir(disk).filePath(QStringLiteral("sweep"))).removeRecursively();
        for (int i = 1; i <= Files; ++i) WriteTo(target + QStringLiteral("/f%1.bin").arg(i), "original " + QByteArray::number(i));
        // Comes after the originals are written, so that the free pages are left for the installer
        // alone.
        FillLeaving(filler, pages);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(KOSP_PATH), {QStringLiteral("run"), QStringLiteral("--unattended"), package});
        run.closeWriteChannel();  // the undo question: no answer undoes the run
        ASSERT_TRUE(run.waitForFinished(60000));
        // The filler goes before the checks, as a failed ASSERT ends the test at once and would
        // leave the disk full.
        QFile::remove(filler);
        const QByteArray said = run.readAllStandardOutput() + run.readAllStandardError();
        completed = run.exitCode() == 0;
        // Adds 1 for a run that names the journal in its output, and 0 otherwise.
        cutAtTheJournal += said.contains("Journal: ");
        // One exit code decides for all 60 files: after success each holds its new content, after
        // a failure each its original. A mixture fails at the first wrong file.
        for (int i = 1; i <= Files; ++i)
            ASSERT_EQ(Read(target + QStringLiteral("/f%1.bin").arg(i)), (completed ? "new " : "original ") + QByteArray::number(i))
                << said.toStdString();
        EXPECT_TRUE(QDir(state + QStringLiteral("/kobold/journals")).entryList({QStringLiteral("*.journal"), QStringLiteral("*.kept")}).isEmpty());
        // Hidden files are asked for by name, as QDir leaves them out otherwise and a leftover
        // whose name starts with a dot would go unseen.
        EXPECT_TRUE(QDir(target).entryList({QStringLiteral("*.kobold-*")}, QDir::Files | QDir::Hidden).isEmpty()) << "no temporary file is left";
    }
    EXPECT_TRUE(completed) << "with enough room the run installs";
    // Without this the sweep could pass although the disk never ran out at the journal, the case
    // it is there to reach.
    EXPECT_GT(cutAtTheJournal, 0) << "some runs ran out of room while the journal was written";
}

}  // namespace
