/*
 * Checks the hall of fame from its bytes up to its dialogs. The first group of tests works on the
 * table itself: digests, parsing, insertion, files on disk and the numbered copies kept of damaged
 * ones. The second group runs a whole Highscore in a temporary folder, mostly with waiting, sounds
 * and the date replaced by functions of the fixture. Dialogs there block the test's own call, so a
 * timer armed beforehand has to answer them. A second Highscore over the same folder plays a
 * restart or another running copy.
 */
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/halloffame/Highscore.h"
#include "game/settings/LanguageTable.h"

using namespace klunker;

namespace {

// Takes the table by value, so the caller's own table stays unsealed and a sealed copy comes back.
HighscoreTable Sealed(HighscoreTable table)
{
    table.Seal();
    return table;
}

std::string Bytes(const HighscoreTable& table) { return table.Serialise(); }

TEST(HighscoreFile, DigestsFollowTheRecordsFields)
{
    // The fields enter the digest in another order than they have in the struct: name, date,
    // points, then the fourth value, with nothing between them. That is why 10 and 1 end the
    // hashed text as 101.
    HighscoreEntry entry{"Noname", 10, "13.04.2007", 1, {}};
    EXPECT_EQ(EntryDigest(entry), "A1C3CA7A3F9BE2905E62EFBDE525F418") << "MD5 of Noname13.04.2007101";
    entry.Name = "  Noname \t";
    EXPECT_EQ(EntryDigest(entry), "A1C3CA7A3F9BE2905E62EFBDE525F418") << "blanks around the name do not count";

    // The first default entry has the same four values as the entry above, so sealing must give it
    // the same digest.
    const HighscoreTable good = Sealed(HighscoreTable::Default("13.04.2007"));
    EXPECT_TRUE(good.Verify());
    EXPECT_EQ(good.Entry(1).Digest, "A1C3CA7A3F9BE2905E62EFBDE525F418");

    // The offsets follow from a record of 83 bytes: name length at 0, name at 1 to 30, points at
    // 31 to 34, date length at 35, date at 36 to 45, a number at 46 to 49, digest length at 50,
    // digest at 51 to 82. Record n starts at 83 * (n - 1), so 83 * 4 + 31 lies in the points of
    // record 5.
    const struct {
        const char* name;
        std::function<void(std::string&)> change;
        bool verifies;
    } cases[] = {
        {"untouched", [](std::string&) {}, true},
        {"a byte of points", [](std::string& b) { b[83 * 4 + 31] ^= 1; }, false},
        {"lower-case digest", [](std::string& b) { for (int i = 0; i < 32; ++i) b[51 + i] = static_cast<char>(std::tolower(b[51 + i])); }, false},
        {"record 11 changed", [](std::string& b) { b[83 * 10 + 31] = 99; }, true},
        {"record 12 changed", [](std::string& b) { b[83 * 11 + 5] = 'x'; }, true},
        {"name bytes after its length", [](std::string& b) { b[1 + 10] = 'Z'; }, true},
    };
    // Verify looks at the ten ranked records only, so changes in records 11 and 12 pass. The
    // digest is compared with its case. Byte 11 of the file lies past the six letters of Noname,
    // so it belongs to no field's value and changes nothing.
    for (const auto& c : cases) {
        std::string bytes = Bytes(good);
        // Twelve records of 83 bytes; the offsets in the cases hold only for this size.
        ASSERT_EQ(bytes.size(), 996u);
        c.change(bytes);
        const auto table = HighscoreTable::Parse(bytes);
        // Parse accepts each of these changes, because the length still fits. Judging the content
        // is left to Verify.
        ASSERT_TRUE(table.has_value()) << c.name;
        EXPECT_EQ(table->Verify(), c.verifies) << c.name;
    }
}

TEST(HighscoreFile, ShortFilesAreRefusedAndLengthBytesStayInTheirField)
{
    const std::string bytes = Bytes(Sealed(HighscoreTable::Default("13.04.2007")));
    // Eleven records take 11 * 83 = 913 bytes, so 912 is one byte short. The twelfth record may be
    // absent.
    EXPECT_FALSE(HighscoreTable::Parse(bytes.substr(0, 912)).has_value());
    EXPECT_TRUE(HighscoreTable::Parse(bytes.substr(0, 913)).has_value()) << "records 1 to 11 are enough";

    // A length byte can say 255 while its field is far smaller. Each length is cut to its field,
    // 30, 10 and 32, so that reading one field cannot run into the next. Date and digest fill
    // their fields already; only the name grows, from 6 letters to those letters and 24 zero
    // bytes.
    std::string wild = bytes;
    wild[0] = static_cast<char>(255);   // name length
    wild[35] = static_cast<char>(255);  // date length
    wild[50] = static_cast<char>(255);  // digest length
    const auto table = HighscoreTable::Parse(wild);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Entry(1).Name.size(), 30u);
    EXPECT_EQ(table->Entry(1).Date.size(), 10u);
    EXPECT_EQ(table->Entry(1).Digest.size(), 32u);
    EXPECT_TRUE(table->Verify()) << "the name's unused bytes are zeros, which the digest trims away";
}

TEST(HighscoreFile, InsertSortsBelowEqualPointsAndCutsNames)
{
    // The default points fall from 10 in place 1 to 1 in place 10, so the place of a new score can
    // be worked out by hand.
    HighscoreTable table = HighscoreTable::Default("01.01.2020");
    EXPECT_FALSE(table.Qualifies(1)) << "equal to the tenth is not enough";
    EXPECT_TRUE(table.Qualifies(2));
    // Place 6 already holds 5 points, so Ann goes to place 7 and the entries below move down by
    // one. The former tenth, with 1 point, lands in record 11, which is stored but not ranked.
    table.Insert("Ann", 5, 3, "01.01.2020");
    EXPECT_EQ(table.Entry(6).Points, 5);
    EXPECT_EQ(table.Entry(6).Name, "Noname") << "the older entry with 5 points stays above";
    EXPECT_EQ(table.Entry(7).Name, "Ann");
    EXPECT_EQ(table.Entry(11).Points, 1) << "the entry that dropped out";
    table.Insert(std::string(40, 'x'), 100, 2, "01.01.2020");
    EXPECT_EQ(table.Entry(1).Name, std::string(30, 'x'));
    // The table stores an empty name as it is. Replacing it by the proposal happens earlier, when
    // the player is asked for the name.
    table.Insert("", 50, 1, "01.01.2020");
    EXPECT_EQ(table.Entry(2).Name, "");
    // Sealing follows the last insertion, since a digest has to fit the record as it is finally
    // written.
    table.Seal();
    EXPECT_TRUE(HighscoreTable::Parse(Bytes(table))->Verify());
    EXPECT_EQ(EntryDigest(HighscoreEntry{"Ann", 5, "01.01.2020", 3, {}}), "EB7EBE174BA3CDA5D2C8900B178C3035");
}

TEST(HighscoreFile, WrittenAtOnceAndReadBackAndFailuresSaySo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("highscore.dat"));
    HighscoreTable table = HighscoreTable::Default("01.01.2020");
    table.Insert("Bea", 77, 4, "02.01.2020");
    // Seal is not called before this write, yet the file has to load as verified: callers of
    // WriteHighscoreFile need not seal the table first.
    ASSERT_TRUE(WriteHighscoreFile(path, table));
    EXPECT_EQ(QFileInfo(path).size(), 996);
    HighscoreTable read;
    EXPECT_EQ(ReadHighscoreFile(path, read), HighscoreLoad::Loaded);
    EXPECT_EQ(read.Entry(1).Name, "Bea");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(500);  // six whole records of 83 bytes, and two of the seventh
    file.close();
    // Six records end at byte 498, so records 1 to 6 survive and the count of dropped ones is 10 -
    // 6 = 4. It counts ranked places, not the twelve records of a full file.
    int dropped = 0;
    EXPECT_EQ(ReadHighscoreFile(path, read, &dropped), HighscoreLoad::PartlyDamaged) << "a file cut short keeps its whole records";
    EXPECT_EQ(dropped, 4);
    EXPECT_EQ(read.Entry(1).Name, "Bea");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(50);
    file.close();
    EXPECT_EQ(ReadHighscoreFile(path, read), HighscoreLoad::Damaged) << "a file without one whole record";
    EXPECT_EQ(ReadHighscoreFile(dir.filePath(QStringLiteral("none.dat")), read), HighscoreLoad::Missing);
    // A folder under the file's name holds no table, so reading treats it like a missing file,
    // with nothing to reject. Writing cannot put a file in its place and has to return false.
    QDir(dir.path()).mkdir(QStringLiteral("folder.dat"));
    EXPECT_EQ(ReadHighscoreFile(dir.filePath(QStringLiteral("folder.dat")), read), HighscoreLoad::Missing);
    EXPECT_FALSE(WriteHighscoreFile(dir.filePath(QStringLiteral("folder.dat")), table)) << "a folder in the way";
}

TEST(HighscoreFile, OnlyAProgramInItsBuildTreeKeepsItBesideItselfEachEditionItsOwn)
{
    QTemporaryDir dir;
    const QString build = dir.filePath(QStringLiteral("build/bin")), installed = dir.filePath(QStringLiteral("usr/bin"));
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(build);
    QDir().mkpath(installed + QStringLiteral("/sounds"));  // an installed game finds its sounds beside itself too
    // An empty file is enough: the presence of the marker decides, not its content.
    QFile marker(QDir(build).filePath(QString::fromLatin1(BuildTreeMarker)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    // The edition names a folder below the data folder, so two installed editions never share a
    // table. The path in the build tree has no edition in it.
    const struct {
        QString program, edition, writes;
    } cases[] = {
        {build, QStringLiteral("klunker"), build + QStringLiteral("/highscore.dat")},
        {installed, QStringLiteral("klunker"), data + QStringLiteral("/klunker/highscore.dat")},
        {installed, QStringLiteral("klunker-premium"), data + QStringLiteral("/klunker-premium/highscore.dat")},
    };
    for (const auto& c : cases) {
        const HighscoreFiles files = HighscoreFiles::For(c.program, data, c.edition);
        EXPECT_EQ(files.WritePath(), c.writes) << c.program.toStdString() << " " << c.edition.toStdString();
        EXPECT_EQ(files.ReadPath(), c.writes);
    }

    // This object is made before the player's copy exists, and its paths still lead to that copy
    // afterwards. The choice therefore depends on what is on disk when a path is asked for, not on
    // the moment of construction.
    HighscoreFiles fromBuild = HighscoreFiles::For(build, data, QStringLiteral("klunker"));
    HighscoreTable table = HighscoreTable::Default("x");
    ASSERT_TRUE(WriteHighscoreFile(data + QStringLiteral("/klunker/highscore.dat"), table));
    EXPECT_EQ(fromBuild.ReadPath(), data + QStringLiteral("/klunker/highscore.dat")) << "the player's copy is read first";
    EXPECT_EQ(fromBuild.WritePath(), data + QStringLiteral("/klunker/highscore.dat")) << "and stays in use";
}

TEST(HighscoreFile, ADamagedFileIsKeptAsRejectedBeforeTheDefaultsReplaceIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("highscore.dat"));
    const QString rejected = path + QStringLiteral(".rejected");
    HighscoreTable table = HighscoreTable::Default("01.01.2020");
    table.Insert("Max", 900, 5, "01.01.2020");
    ASSERT_TRUE(WriteHighscoreFile(path, table));
    QFile file(path);
    // ReadWrite keeps the content, so a single byte is overwritten in place. Offset 31 is the
    // first byte of the points in record 1. Max's 900 is 0x00000384 and none of its bytes is 1, so
    // the record surely changes and its digest no longer fits.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(31);
    file.write("\x01", 1);
    file.close();
    // The bytes are taken before the load, to compare the kept copy with exactly what was
    // rejected.
    const QByteArray damaged = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Occupies the first name for a rejected copy, so the next one has to move on to the ending
    // .2.
    QFile older(rejected);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older rejected file");
    older.close();

    HighscoreTable read;
    int dropped = 0;
    QString keptAt;
    EXPECT_EQ(ReadHighscoreFile(path, read, &dropped, &keptAt), HighscoreLoad::PartlyDamaged);
    EXPECT_EQ(dropped, 1) << "only the record with the changed byte";
    // Before the damage the ranking was Max with 900, then 10 down to 2. Without Max the others
    // move up, so place 1 has 10 points and place 9 has 2. The default with 1 point was already
    // pushed out to record 11 and does not return to fill place 10.
    EXPECT_EQ(read.Entry(1).Name, "Noname") << "Max's record went";
    EXPECT_EQ(read.Entry(2).Points, 9);
    EXPECT_EQ(read.Entry(9).Points, 2) << "the nine others in their order";
    EXPECT_EQ(read.Entry(10).Points, 0) << "an empty place at the bottom";
    EXPECT_EQ(keptAt, rejected + QStringLiteral(".2"));
    QFile kept(keptAt);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged) << "the rejected bytes, beside the older copy";
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("an older rejected file")) << "never replaced";
    // Reading does not repair or remove the damaged file, so each further read finds the same
    // damage and keeps one more copy under the next free number.
    EXPECT_EQ(ReadHighscoreFile(path, read, &dropped, &keptAt), HighscoreLoad::PartlyDamaged) << "the file stays until the next save";
    EXPECT_EQ(keptAt, rejected + QStringLiteral(".3"));

    QFile empty(dir.filePath(QStringLiteral("empty.dat")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(ReadHighscoreFile(empty.fileName(), read), HighscoreLoad::Missing) << "an empty file is no damage";
    EXPECT_FALSE(QFile::exists(empty.fileName() + QStringLiteral(".rejected")));
}

// Links planted at the names of the copies are passed over, a dangling one
// too: the copy is never written through a link.
TEST(HighscoreFile, TheCopyOfADamagedFileIsNeverWrittenThroughALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("highscore.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These 15 bytes are less than one record of 83, so the load rejects the file and has to keep
    // a copy.
    file.write("no hall of fame");
    file.close();
    const QString victim = dir.filePath(QStringLiteral("victim.txt")), nowhere = dir.filePath(QStringLiteral("nowhere.txt"));
    QFile existing(victim);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's");
    existing.close();
    // QFile::exists follows links and reports a dangling one as absent. A search for a free name
    // that relied on it alone would pick this one, and the write would create nowhere.txt.
    ASSERT_TRUE(QFile::link(nowhere, path + QStringLiteral(".rejected")));
    ASSERT_TRUE(QFile::link(victim, path + QStringLiteral(".rejected.2")));

    HighscoreTable read;
    QString keptAt;
    ReadHighscoreFile(path, read, nullptr, &keptAt);
    EXPECT_EQ(keptAt, path + QStringLiteral(".rejected.3"));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the user's"));
}

// Answers the next modal dialog or box from a timer: `answer` gets it.
void WhenModal(std::function<void(QWidget*)> answer)
{
    // The timer fires only once an event loop runs, which is the dialog's own loop when the test's
    // call blocks in it. So it must be armed before that call. The answers capture locals by
    // reference, and the dialog therefore has to open before the caller's scope ends.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // No dialog is up yet, for instance while an earlier one is still closing, so the wait
        // starts again with a fresh timer.
        if (!modal) {
            WhenModal(answer);
            return;
        }
        answer(modal);
    });
}

// Each test gets its own fixture and with it an empty folder. The language is set to German
// because the tests compare German texts and an earlier test may have left another one.
struct HighscoreService : ::testing::Test {
    void SetUp() override { SetCurrentLanguage(LanguageGerman); }
    // Every Highscore made within one test shares the folder, and the table passes between them
    // only through the file. Waits are added up instead of slept through, sounds are recorded by
    // number, and the date is fixed so that it can be compared.
    Highscore Make()
    {
        return Highscore(nullptr, {dir.path(), dir.filePath(QStringLiteral("user"))},
                         {[this](int ms) { waited += ms; }, [this](int n) { sounds.push_back(n); },
                          [] { return std::string("16.12.2026"); }});
    }
    QTemporaryDir dir;
    int waited = 0;
    std::vector<int> sounds;
};

TEST_F(HighscoreService, AGoodScoreIsOfferedNamedShownAndSurvivesASave)
{
    Highscore highscore = Make();
    highscore.LoadHighscore();
    // One point only equals the tenth default entry, so the call must return without a dialog. No
    // timer is armed to answer one.
    highscore.OfferHighscore(1, 1);
    EXPECT_EQ(waited, 0) << "not better than the tenth";

    std::vector<QString> shown;
    // The two dialogs come one after the other within a single OfferHighscore. The second answer
    // is armed inside the first, after the button has been pressed, so it meets the hall of fame
    // and not the name dialog again.
    WhenModal([&](QWidget* name) {
        shown.push_back(name->windowTitle());
        highscore.formName().Edit1()->setText(QStringLiteral("Jürgen"));
        emit highscore.formName().KoButton1()->OnClick();
        WhenModal([&](QWidget* high) {
            shown.push_back(high->windowTitle());
            static_cast<QDialog*>(high)->accept();
        });
    });
    // Returns only after both dialogs are closed, so everything the answers recorded can be
    // checked from here on.
    highscore.OfferHighscore(500, 3);
    EXPECT_EQ(waited, 2000);
    EXPECT_EQ(sounds, std::vector<int>{8});
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Spielername"), QStringLiteral("Bestenliste")}));
    // The field gives ü as Unicode, but the table holds one byte per character, here 0xFC. The r
    // after it is no hex digit and so ends the escape.
    EXPECT_EQ(highscore.table().Entry(1).Name, "J\xFCrgen") << "stored in Windows-1252";
    EXPECT_EQ(highscore.LastEntryPoints, 500);
    QTableWidget* list = highscore.formHigh().ListView1();
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Jürgen"));
    EXPECT_EQ(list->item(0, 1)->background().color(), TformHigh::LatestRow);
    EXPECT_NE(list->item(1, 1)->background().color(), TformHigh::LatestRow);
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), QStringLiteral("Punkte"));
    // Only the new row: not a row of equal points above it, nothing in a table without a new entry.
    HighscoreTable equal;
    for (int i = 1; i <= HighscoreTable::Ranked; ++i) equal.Insert("x", 500, 1, "");
    // Fill receives only the points of the latest entry and has to find its row from them. As a
    // new entry goes below equal ones, the last row with these points is the right one: row 9 of
    // ten rows with 500.
    highscore.formHigh().Fill(equal, 500);
    int marked = 0;
    for (int row = 0; row < HighscoreTable::Ranked; ++row) marked += list->item(row, 1)->background().color() == TformHigh::LatestRow;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(list->item(HighscoreTable::Ranked - 1, 1)->background().color(), TformHigh::LatestRow) << "the last of equals";
    highscore.formHigh().Fill(HighscoreTable{}, 0);
    EXPECT_NE(list->item(0, 1)->background().color(), TformHigh::LatestRow) << "an empty table marks nothing";

    highscore.SaveHighscore();
    // A fresh object with the same folder plays the next start of the game, so these values can
    // come only from the file.
    Highscore again = Make();
    again.LoadHighscore();
    EXPECT_EQ(again.table().Entry(1).Points, 500);
    EXPECT_EQ(again.table().Entry(1).Date, "16.12.2026");
}

TEST_F(HighscoreService, ATamperedFileIsReportedAndReplacedByTheDefaults)
{
    HighscoreTable table = HighscoreTable::Default("01.01.2020");
    table.Insert("Max", 900, 5, "01.01.2020");
    ASSERT_TRUE(WriteHighscoreFile(dir.filePath(QStringLiteral("highscore.dat")), table));
    QFile file(dir.filePath(QStringLiteral("highscore.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The second record is the default with 10 points, and no byte of that number is 1, so writing
    // 1 breaks its digest. Max in record 1 stays intact.
    file.seek(83 + 31);  // in the second record
    file.write("\x01", 1);
    file.close();

    QString message;
    WhenModal([&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        static_cast<QDialog*>(box)->accept();
    });
    Highscore highscore = Make();
    // The box opens inside the load and blocks it, so its text is known when the call returns.
    highscore.LoadHighscore();
    EXPECT_TRUE(message.startsWith(QStringLiteral("1 von 10 Eintr\u00e4gen der Bestenliste war besch\u00e4digt und wurde entfernt")))
        << "one entry, one verb: " << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("aufbewahrt als "))) << "the kept copy is named";
    EXPECT_TRUE(message.endsWith(dir.filePath(QStringLiteral("highscore.dat.rejected")))) << "where the copy is";
    EXPECT_EQ(highscore.table().Entry(1).Name, "Max") << "the record that verifies stays";

    file.resize(50);  // short of even one whole record: nothing can be kept
    QString said;
    WhenModal([&](QWidget* box) {
        message = box->windowTitle();
        said = static_cast<QMessageBox*>(box)->text();
        static_cast<QDialog*>(box)->accept();
    });
    // With no whole record left the load falls back to the defaults and uses a different title.
    // The first load has already taken the name .rejected, so this copy ends in .2.
    Highscore again = Make();
    again.LoadHighscore();
    EXPECT_EQ(message, QStringLiteral("Schummler!"));
    EXPECT_TRUE(said.endsWith(QStringLiteral("aufbewahrt als ") + dir.filePath(QStringLiteral("highscore.dat.rejected.2"))))
        << "the box names the copy of the file it replaces: " << said.toStdString();
    EXPECT_EQ(again.table().Entry(1).Name, "Noname");
    EXPECT_EQ(again.table().Entry(1).Points, 10);
}

TEST_F(HighscoreService, ClearingAsksFirstThenShowsAndSavesTheDefaults)
{
    Highscore highscore = Make();
    highscore.LoadHighscore();
    highscore.InsertHighscore("Max", 900, 5);
    highscore.SaveHighscore();
    const QString path = dir.filePath(QStringLiteral("highscore.dat"));
    ASSERT_TRUE(QFile::exists(path));
    // The dialog is not opened here, so its list is filled by hand. The round answered with No
    // needs Max in it to show that nothing changed.
    highscore.formHigh().Fill(highscore.table(), highscore.LastEntryPoints);

    // No comes first: it must leave table, list and file alone, so that the round with Yes still
    // finds Max to clear.
    for (const bool yes : {false, true}) {
        WhenModal([yes](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(question, nullptr);
            // With No as the default button, a hasty Return does not clear the table.
            EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
            question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        highscore.formHigh().KoButton2()->OnClick();
        EXPECT_EQ(highscore.table().Entry(1).Name, yes ? "Noname" : "Max");
        EXPECT_EQ(highscore.formHigh().ListView1()->item(0, 1)->text(),
                  yes ? QStringLiteral("Noname") : QStringLiteral("Max"));
        HighscoreTable onDisk;
        ASSERT_EQ(ReadHighscoreFile(path, onDisk), HighscoreLoad::Loaded);
        EXPECT_EQ(onDisk.Entry(1).Name, yes ? "Noname" : "Max") << "the cleared table is saved at once";
    }
}

TEST_F(HighscoreService, AnEntryIsSavedAtOnceAndMergedWithWhatAnotherCopySavedMeanwhile)
{
    // Both copies load before either has saved, so each knows only the defaults. What one learns
    // of the other has to come from the file at the time of saving.
    Highscore copyA = Make(), copyB = Make();
    copyA.LoadHighscore();
    copyB.LoadHighscore();
    copyA.InsertHighscore("CopyA", 300, 2);
    HighscoreTable onDisk;
    ASSERT_EQ(ReadHighscoreFile(dir.filePath(QStringLiteral("highscore.dat")), onDisk), HighscoreLoad::Loaded)
        << "saved without waiting for the close";
    EXPECT_EQ(onDisk.Entry(1).Name, "CopyA");

    // Copy B has never seen CopyA in memory. Its insertion must first take in the file, where
    // CopyA already has 300 points, and then place CopyB with the same 300 below it.
    copyB.InsertHighscore("CopyB", 300, 4);
    copyB.InsertHighscore("CopyB2", 400, 5);
    EXPECT_EQ(copyB.table().Entry(1).Name, "CopyB2") << "copy B shows what copy A saved";
    EXPECT_EQ(copyB.table().Entry(2).Name, "CopyA") << "the older entry with the same points stays above";
    EXPECT_EQ(copyB.table().Entry(3).Name, "CopyB");
    // Copy A still has only its own entry in memory. Writing that table as it is would lose CopyB
    // and CopyB2, and adding it blindly would list CopyA twice. Noname in place 4 shows that
    // neither happens.
    copyA.SaveHighscore();  // the close of copy A keeps what copy B saved
    Highscore later = Make();
    later.LoadHighscore();
    EXPECT_EQ(later.table().Entry(1).Name, "CopyB2");
    EXPECT_EQ(later.table().Entry(2).Name, "CopyA");
    EXPECT_EQ(later.table().Entry(3).Name, "CopyB");
    EXPECT_EQ(later.table().Entry(4).Name, "Noname");
}

// Loads the table, enters Max with 900 points and gives the text of the box
// that says the save failed.
QString SaveFailureOfAnEntry(Highscore& highscore)
{
    // The load comes before the timer is armed, so the answer can meet only the box raised by the
    // insertion.
    highscore.LoadHighscore();
    QString shown;
    WhenModal([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        static_cast<QDialog*>(box)->accept();
    });
    highscore.InsertHighscore("Max", 900, 5);
    return shown;
}

TEST_F(HighscoreService, AFolderThatCannotBeWrittenIsReportedWithPathAndReasonWhenTheNameIsGiven)
{
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString user = dir.filePath(QStringLiteral("file/klunker"));  // below a plain file: never writable
    // Without a program folder the table goes to the user's folder. The wait and sound functions
    // are left empty, and calling an empty std::function throws, so an insertion has to do without
    // them.
    Highscore highscore(nullptr, {QString(), user}, {{}, {}, [] { return std::string("16.12.2026"); }});
    const QString shown = SaveFailureOfAnEntry(highscore);
    EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Konnte Highscore nicht speichern!"));
    EXPECT_TRUE(shown.section(QLatin1Char('\n'), 1).startsWith(user + QStringLiteral("/highscore.dat: ")))
        << shown.toStdString();
    // The 16 is the length of "/highscore.dat: ", so a longer text means that something follows
    // the colon.
    EXPECT_GT(shown.section(QLatin1Char('\n'), 1).size(), user.size() + 16) << "with the system's reason";
    EXPECT_EQ(highscore.table().Entry(1).Name, "Max") << "the entry stays in the table for the next save";
}

TEST_F(HighscoreService, AFolderInPlaceOfTheLockIsNamedAtOnce)
{
    // The user's folder is created along the way and can be written; only the folder at the lock's
    // name stands in the way. The message must therefore name the lock and not the table.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("user/highscore.dat.lock")));
    Highscore highscore(nullptr, {QString(), dir.filePath(QStringLiteral("user"))}, {{}, {}, [] { return std::string("16.12.2026"); }});
    const QString shown = SaveFailureOfAnEntry(highscore);
    EXPECT_TRUE(shown.contains(dir.filePath(QStringLiteral("user/highscore.dat.lock")) + QStringLiteral(": Is a directory")))
        << shown.toStdString();
}

TEST_F(HighscoreService, TheNameTakesOnlyStorableCharactersAndNoKeyHeldFromTheGame)
{
    Highscore highscore = Make();
    QLineEdit* edit = highscore.formName().Edit1();
    QString typed;
    WhenModal([&](QWidget* dialog) {
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Spieler")) << "the proposal is selected";
        // Sends the event straight to the field, since the flag for auto-repeat is what these
        // checks turn on.
        const auto press = [&](int key, const QString& text, bool repeat) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
            QApplication::sendEvent(edit, &event);
        };
        press(Qt::Key_W, QStringLiteral("w"), true);  // the push key, still held when the game ended
        EXPECT_EQ(edit->text(), QStringLiteral("Spieler"));
        press(Qt::Key_A, QStringLiteral("A"), false);
        press(Qt::Key_A, QStringLiteral("a"), true);  // held now, after the dialog showed
        EXPECT_FALSE(highscore.formName().Notice()->isVisible()) << "nothing to say yet";
        // 日, 本 and ✓ have no place in Windows-1252 and are refused, while the blank and ü are
        // taken. The selected proposal was replaced by A and the repeated a followed, which gives
        // "Aa ü". The notice names ✓, the last one refused.
        for (const QChar c : QStringLiteral("日本 ✓ü")) press(Qt::Key_unknown, QString(c), false);
        typed = edit->text();
        // Said at once beside the field, and to a screen reader through the field's description.
        EXPECT_TRUE(highscore.formName().Notice()->isVisible());
        EXPECT_TRUE(highscore.formName().Notice()->text().contains(QStringLiteral("\u2713"))) << highscore.formName().Notice()->text().toStdString();
        EXPECT_EQ(edit->accessibleDescription(), highscore.formName().Notice()->text());
        static_cast<QDialog*>(dialog)->accept();
    });
    highscore.AskPlayerName();
    EXPECT_EQ(typed, QStringLiteral("Aa ü"));
}

// An empty name is the proposal, in the game's language; the field is named by its label.
TEST_F(HighscoreService, AnEmptyNameIsTheProposalInTheGamesLanguage)
{
    for (const int language : {LanguageGerman, LanguageEnglish}) {
        // The language is set before the Highscore is made, so its forms are built with it already
        // in force.
        SetCurrentLanguage(language);
        Highscore highscore = Make();
        QLineEdit* edit = highscore.formName().Edit1();
        QString proposed;
        WhenModal([&](QWidget* dialog) {
            proposed = edit->text();
            edit->clear();
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString name = QString::fromStdString(highscore.AskPlayerName());
        const QString expected = language == LanguageEnglish ? QStringLiteral("Player") : QStringLiteral("Spieler");
        EXPECT_EQ(proposed, expected);
        EXPECT_EQ(name, expected) << "no blank row";
        // Asks Qt's accessibility layer for the name a screen reader would get, which has to match
        // the visible label.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Name), language == LanguageEnglish ? QStringLiteral("Your Name") : QStringLiteral("Ihr Name"));
    }
    SetCurrentLanguage(LanguageGerman);
}

}  // namespace
