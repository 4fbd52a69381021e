// The registry's stores are written by our own INI writer and may have been
// written by QSettings before: each must read what the other wrote.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/IniText.h"
#include "platform/Registry.h"

namespace {

using kobold::platform::IniText;

const std::vector<std::pair<QString, QString>>& Cases()
{
    // Each pair aims at one rule of the format. A key without a group belongs to the general
    // section, so a group really named General needs another spelling. Separators, outer blanks,
    // quotes and a leading @ need quoting or escaping. In the hex case a, b and c are hex digits
    // themselves and must not be taken into the escape before them; the C++ literal is split for
    // the same reason.
    static const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Software/Kobold-Software/Klunker/Daten/sound"), QStringLiteral("1")},
        {QStringLiteral("Software/Kobold-Software/Klunker/Daten/higrufarbe1"), QStringLiteral("16711680")},
        {QStringLiteral("Software/Other vendor/Tool/path"), QStringLiteral("/opt/tool")},
        {QStringLiteral("wurzel"), QStringLiteral("top level")},
        {QStringLiteral("General/x"), QStringLiteral("a section named General")},
        {QStringLiteral("Software/Gr\u00fc\u00dfe/Wert"), QStringLiteral("Gr\u00fc\u00dfe \u20ac")},
        {QStringLiteral("Software/Zeichen/a;b=c,d"), QStringLiteral("a;b=c,d")},
        {QStringLiteral("Software/Zeichen/spaces"), QStringLiteral("  both ends  ")},
        {QStringLiteral("Software/Zeichen/quotes"), QStringLiteral("say \"hi\" \\ there")},
        {QStringLiteral("Software/Zeichen/lines"), QStringLiteral("one\ntwo\r\tthree\x01")},
        {QStringLiteral("Software/Zeichen/at"), QStringLiteral("@Variant(not one)")},
        {QStringLiteral("Software/Zeichen/hex"), QStringLiteral("\x01" "abc")},
        {QStringLiteral("Software/Zeichen/empty"), QString()},
        {QStringLiteral("Software/Zeichen/%percent[x]"), QStringLiteral("#no comment")},
    };
    return cases;
}

TEST(IniText, ReadsWhatQSettingsWroteAndQSettingsReadsWhatItWrites)
{
    QTemporaryDir dir;
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini")), ours = dir.filePath(QStringLiteral("ours.ini"));
    {
        // The block ends the life of this QSettings before the file is opened for reading; sync()
        // writes it out, and only then does status() tell whether that worked.
        QSettings settings(theirs, QSettings::IniFormat);
        for (const auto& [key, value] : Cases()) settings.setValue(key, value);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const IniText read = IniText::Parse(file.readAll());
    IniText written;
    // One pass does both halves: it checks what was read from their file and fills the store for
    // ours.
    for (const auto& [key, value] : Cases()) {
        EXPECT_EQ(read.Text(key), value) << key.toStdString();
        written.SetText(key, value);
    }

    QFile out(ours);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(written.Serialise());
    // Closing flushes the text, which QSettings would otherwise not find on disk.
    out.close();
    const QSettings settings(ours, QSettings::IniFormat);
    // Catches keys that were split, merged or added, which looking up the expected ones alone
    // would not show.
    EXPECT_EQ(settings.allKeys().size(), static_cast<qsizetype>(Cases().size()));
    for (const auto& [key, value] : Cases()) {
        // The type matters as well as the text: QSettings turns an unquoted comma into a string
        // list and an unescaped leading @ into another kind of value, while toString() alone could
        // hide some of that.
        EXPECT_EQ(settings.value(key).metaType().id(), QMetaType::QString) << key.toStdString();
        EXPECT_EQ(settings.value(key).toString(), value) << key.toStdString();
    }
}

TEST(IniText, HandWrittenFilesCommentsAndCutLinesKeepTheRest)
{
    // The two Kobold\b lines are different keys. The first stands under [Software] and stays
    // "two"; the second stands under [general], whose keys have no group, and is read as Kobold/b.
    // The list loses the blank after its comma, and the last line counts although no line end
    // follows it.
    const IniText read = IniText::Parse("; a comment\n[Software]\nKobold\\a=1 ; after it\n"
                                        "cut line without value\nKobold\\b = \"two\"\n"
                                        "Kobold\\list=x, y\n[general]\ntop=3\nKobold\\b=\"later wins\"");
    EXPECT_EQ(read.Text(QStringLiteral("Software/Kobold/a")), QStringLiteral("1"));
    EXPECT_EQ(read.Text(QStringLiteral("Software/Kobold/b")), QStringLiteral("two"));
    EXPECT_EQ(read.Text(QStringLiteral("Software/Kobold/list")), QStringLiteral("x,y"));
    EXPECT_EQ(read.Text(QStringLiteral("top")), QStringLiteral("3"));
    EXPECT_EQ(read.Text(QStringLiteral("Kobold/b")), QStringLiteral("later wins"));
    EXPECT_FALSE(read.Text(QStringLiteral("Software/cut line without value")));
}

// A quote that nothing closes would make every line after it one value: the
// file is read line by line instead, and the store, written again, keeps each
// key (its own and other programs') and a copy of the file as it was.
// A backslash at a line's end would join the next line to it, as a quote
// would: read so too.
TEST(IniText, AStrayQuoteCostsNoKeyAndTheDamagedStoreIsKept)
{
    // Three ways to run into the next line: an open quote, a backslash before \n, and a backslash
    // before \r\n.
    for (const QByteArray& name : {QByteArray("\"Max"), QByteArray("Max\\"), QByteArray("Max\\\r")}) {
        SCOPED_TRACE(name.toStdString());
        // The broken value sits in the middle, with a key before it, one after it in the same
        // section and one in a later section, to show how far the damage reaches.
        const QByteArray damaged = "[Software]\nKobold-Software\\Klunker\\symbole=1\nKobold-Software\\Klunker\\name=" + name + "\n"
                                   "Other\\Tool\\path=/opt/tool\n[Third]\nkey=value\n";
        const kobold::platform::IniText read = kobold::platform::IniText::Parse(damaged);
        EXPECT_TRUE(read.damaged());
        EXPECT_EQ(read.Text(QStringLiteral("Software/Kobold-Software/Klunker/symbole")), QStringLiteral("1"));
        EXPECT_EQ(read.Text(QStringLiteral("Software/Other/Tool/path")), QStringLiteral("/opt/tool"));
        EXPECT_EQ(read.Text(QStringLiteral("Third/key")), QStringLiteral("value"));
        // The counter-check: a quote that is closed is ordinary text and does not mark the file as
        // damaged.
        EXPECT_FALSE(kobold::platform::IniText::Parse("[a]\nb=\"quoted\"\n").damaged());

        QTemporaryDir dir;
        const QByteArray before = qgetenv("KOBOLD_REGISTRY_DIR");
        // Set before the store's path is asked for, so that the damaged file and the write below
        // stay in the temporary folder.
        qputenv("KOBOLD_REGISTRY_DIR", QFile::encodeName(dir.path()));
        const QString store = QString::fromStdString(kobold::platform::Registry::StoreFile(kobold::platform::RegistryRoot::CurrentUser));
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        // Writing a single unrelated value is enough: the store is read, the value added and the
        // whole file written again.
        EXPECT_TRUE(kobold::platform::Registry::WriteString(kobold::platform::RegistryRoot::CurrentUser, "Software\\Kobold-Software\\Klunker",
                                                            "sound", "0"));
        QFile kept(store + QStringLiteral(".rejected"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The copy has to match byte for byte, since the rewritten store no longer shows what the
        // broken line looked like.
        EXPECT_EQ(kept.readAll(), damaged);
        const kobold::platform::IniText written = kobold::platform::IniText::Parse([&] {
            QFile again(store);
            again.open(QIODevice::ReadOnly);
            return again.readAll();
        }());
        // The new file must parse without the line by line fallback, or each later write would
        // meet a damaged store again.
        EXPECT_FALSE(written.damaged());
        // Three keys that were there before and the one just written. The value with the stray
        // character is not compared.
        for (const char* key : {"Software/Kobold-Software/Klunker/symbole", "Software/Other/Tool/path", "Third/key", "Software/Kobold-Software/Klunker/sound"})
            EXPECT_TRUE(written.Text(QString::fromLatin1(key))) << key;
        qputenv("KOBOLD_REGISTRY_DIR", before);
    }
}

TEST(IniText, GroupsAreFoundAndRemovedWithWhatIsBelowThem)
{
    IniText ini;
    // A/x and A/B/y lie below Software/A at different depths, while AB only shares its first
    // letter with A: a plain comparison of prefixes would remove it too.
    for (const char* key : {"Software/A/x", "Software/A/B/y", "Software/AB/z", "Other/w"}) ini.SetText(QString::fromLatin1(key), QStringLiteral("v"));
    EXPECT_TRUE(ini.HasKeysBelow(QStringLiteral("Software/A")));
    EXPECT_FALSE(ini.HasKeysBelow(QStringLiteral("Software/A/x"))) << "a value is no group";
    ini.RemoveGroup(QStringLiteral("Software/A"));
    EXPECT_FALSE(ini.HasKeysBelow(QStringLiteral("Software/A")));
    EXPECT_TRUE(ini.Text(QStringLiteral("Software/AB/z"))) << "a group whose name only starts alike stays";
    EXPECT_TRUE(ini.Text(QStringLiteral("Other/w")));
    // Leading, trailing and doubled slashes are dropped before the lookup, so this finds Other/w.
    EXPECT_EQ(ini.Text(QStringLiteral("/Other//w/")), QStringLiteral("v")) << "keys in QSettings' form";
}

}  // namespace
