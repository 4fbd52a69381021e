/*
 * Turns an XML manifest into a tree of BuildNodes. ReadManifest walks the XML once and makes nodes
 * of elements and attributes, while FolderFiles supplies file nodes in place of a nested <folder>.
 * Problems that stop the build go through Fail, which throws with a position; doubtful input only
 * adds a line to the caller's warnings list, which may be null. Manifest text becomes Windows-1252
 * at once, but a file value is kept as a path and its bytes are read when the package is written,
 * which is also when ScriptTo1252 converts the script.
 */
#include "tools/kosp/Manifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <stdexcept>

#include "platform/Text1252.h"

namespace kobold::kosp {

namespace {

// Deeper manifests are refused: no package needs them, and the tree is freed
// recursively.
constexpr int MaxDepth = 1000;
// An attribute with this ending takes its value from a file and is stored without the ending:
// text-file="a.txt" becomes "text" with the bytes of a.txt.
const QString FileSuffix = QStringLiteral("-file");

// Since it never returns, callers can use a value right after testing it, as Bytes1252 does with
// its optional.
[[noreturn]] void Fail(const QString& source, qint64 line, qint64 column, const QString& what)
{
    throw std::runtime_error(QStringLiteral("%1:%2:%3: %4").arg(source).arg(line).arg(column).arg(what).toStdString());
}

// The position in the message is where the reader stands, not that of the character itself, so the
// character and its whole text are quoted too.
std::string Bytes1252(const QXmlStreamReader& xml, const QString& source, const QString& text)
{
    qsizetype bad = 0;
    const auto bytes = platform::ToWindows1252(text, &bad);
    if (!bytes)
        Fail(source, xml.lineNumber(), xml.columnNumber(),
             QStringLiteral("the character '%1' in \"%2\" has no Windows-1252 code").arg(text.mid(bad, 1), text));
    return *bytes;
}

// `element` is the name of the element that holds the attribute; it decides whether a file is the
// script. Relative file paths are taken from the manifest's folder, not from the current one.
BuildNode Attribute(const QXmlStreamReader& xml, const QXmlStreamAttribute& a, const QString& source,
                    const QDir& folder, const std::string& element)
{
    BuildNode node;
    node.hasValue = true;
    QString name = a.qualifiedName().toString();
    // The size test keeps a name that is nothing but the suffix from becoming empty.
    if (name.endsWith(FileSuffix) && name.size() > FileSuffix.size()) {
        name.chop(FileSuffix.size());
        const QString file = folder.absoluteFilePath(a.value().toString());
        const QFileInfo info(file);
        if (!info.isFile() || !info.isReadable())
            Fail(source, xml.lineNumber(), xml.columnNumber(), QStringLiteral("cannot read the file %1").arg(file));
        // Checked early to report the manifest's line; the writer tests the size again, as the
        // file may change before it is read.
        if (info.size() > 0x7FFFFFFF)
            Fail(source, xml.lineNumber(), xml.columnNumber(),
                 QStringLiteral("%1 is larger than a package value can be (2 GiB - 1)").arg(file));
        node.valueFile = file;
        // Only this file is converted as script text when written; other files are stored byte for
        // byte.
        node.scriptFile = element == "program" && name == QStringLiteral("text");
    } else {
        node.value = Bytes1252(xml, source, a.value().toString());
    }
    node.name = Bytes1252(xml, source, name);
    return node;
}

// The installer reads its script at "xml.program.text".
bool HoldsScript(const BuildNode& top)
{
    // Looks only at direct children of the top element. The suffix is gone by now, so text="..."
    // and text-file="..." both count, and the value itself is not examined.
    if (top.name != "xml") return false;
    for (const BuildNode& element : top.children)
        if (element.name == "program")
            for (const BuildNode& attribute : element.attributes)
                if (attribute.name == "text") return true;
    return false;
}

// A file's name as the setup joins it to its folder: a step ".." or a
// separator at its start puts the file outside that folder.
bool LeavesItsFolder(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))) return true;
    // Steps are compared whole: "a/../b" is reported, while "a..b" or "..a" is an ordinary name.
    const QStringList steps = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return steps.contains(QStringLiteral(".."));
}

// The name attributes of a manifest, checked as they come.
class NameCheck {
public:
    // Keeps the pointer, so the list must outlive this object; with null no name is checked.
    NameCheck(const QString& source, std::vector<std::string>* warnings) : source_(source), warnings_(warnings) {}
    void Check(const QXmlStreamReader& xml, const QXmlStreamAttribute& a)
    {
        if (!warnings_ || a.qualifiedName() != QLatin1String("name")) return;
        const QString name = a.value().toString();
        if (LeavesItsFolder(name))
            Warn(xml, QStringLiteral("the name \"%1\" leaves the folder it is installed into (a \"..\" step or a leading "
                                     "separator); our setup refuses it").arg(name));
        const auto [first, fresh] = seen_.try_emplace(name, xml.lineNumber());
        if (!fresh)
            Warn(xml, QStringLiteral("the name \"%1\" was given before, on line %2: the second file replaces the first")
                          .arg(name).arg(first->second));
    }

private:
    void Warn(const QXmlStreamReader& xml, const QString& text)
    {
        warnings_->push_back(QStringLiteral("%1:%2:%3: warning: %4").arg(source_).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(text).toStdString());
    }
    QString source_;
    std::vector<std::string>* warnings_;
    std::map<QString, qint64> seen_;
};

// A plain attribute whose text names a file beside the manifest was most
// likely meant as NAME-file="...": the package would hold the path, not the file.
void WarnOfPathText(const QXmlStreamReader& xml, const QXmlStreamAttribute& a, const QString& source, const QDir& folder,
                    std::vector<std::string>* warnings)
{
    // These attributes are left out because their values name things, so a file of the same name
    // is no sign of a mistake.
    static const QStringList names{QStringLiteral("name"), QStringLiteral("id"), QStringLiteral("dir")};
    const QString name = a.qualifiedName().toString(), value = a.value().toString();
    // The file lookup comes last, so the disk is touched only for values that could be a path.
    if (!warnings || name.endsWith(FileSuffix) || names.contains(name) || value.isEmpty() || value.contains(QLatin1Char('\n')) ||
        !QFileInfo(folder.absoluteFilePath(value)).isFile())
        return;
    warnings->push_back(QStringLiteral("%1:%2:%3: warning: %4=\"%5\" stores the text \"%5\", yet a file of that name lies beside "
                                       "the manifest; %4-file=\"%5\" would store the file's bytes")
                            .arg(source).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(name, value).toStdString());
}

// <folder dir="DIR" name="PREFIX"/> stands for a <file name="PREFIX/PATH"
// bin-file="DIR/PATH"/> for each file below DIR (PATH with "/" between its
// folders), in the order of their names; PREFIX is DIR's own name unless
// given ("" puts the files at the top). Links are not followed: each one,
// and each empty folder, which a package cannot carry, is warned of.
std::vector<BuildNode> FolderFiles(const QXmlStreamReader& xml, const QString& source, const QDir& folder,
                                   std::vector<std::string>* warnings)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString dir = attributes.value(QStringLiteral("dir")).toString();
    const QFileInfo root(folder.absoluteFilePath(dir));
    // An empty dir would resolve to the manifest's own folder and pack all of it, hence the
    // separate test.
    if (dir.isEmpty() || !root.isDir())
        Fail(source, xml.lineNumber(), xml.columnNumber(), QStringLiteral("<folder> needs dir=\"FOLDER\", a folder beside the manifest"));
    // With dir="data/icons" and no name, the file a/b.png becomes "icons/a/b.png"; name="" leaves
    // it "a/b.png".
    QString prefix = attributes.hasAttribute(QStringLiteral("name")) ? attributes.value(QStringLiteral("name")).toString() : root.fileName();
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
    QStringList paths, skipped;
    // Hidden and system entries are asked for so that dot files are packed and broken links are at
    // least reported.
    QDirIterator it(root.absoluteFilePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString path = QDir(root.absoluteFilePath()).relativeFilePath(entry.filePath());
        // The link test has to come first, since isDir and isFile look through a link to its
        // target. A folder with content matches no branch: the iterator visits its entries by
        // itself.
        if (entry.isSymLink()) skipped << QStringLiteral("the link %1 is skipped (a package carries files; make the link in the script)").arg(path);
        else if (entry.isDir() && QDir(entry.filePath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            skipped << QStringLiteral("the empty folder %1 is not carried (a package carries files; make the folder in the script)").arg(path);
        else if (entry.isFile()) paths << path;
    }
    // The iterator promises no order; sorting makes the same folder give the same sequence of
    // nodes on each build.
    paths.sort();
    skipped.sort();
    for (const QString& text : skipped)
        if (warnings)
            warnings->push_back(QStringLiteral("%1:%2:%3: warning: <folder dir=\"%4\">: %5")
                                    .arg(source).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(dir, text).toStdString());
    std::vector<BuildNode> files;
    for (const QString& path : paths) {
        BuildNode file;
        file.name = "file";
        BuildNode name;
        name.name = "name";
        name.hasValue = true;
        name.value = Bytes1252(xml, source, prefix + path);
        BuildNode bytes;
        bytes.name = "bin";
        bytes.hasValue = true;
        // The size is not tested here; the writer refuses a file that is too large.
        bytes.valueFile = QDir(root.absoluteFilePath()).absoluteFilePath(path);
        file.attributes = {std::move(name), std::move(bytes)};
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

std::string ScriptTo1252(const QByteArray& utf8, const QString& source)
{
    // "\r\n" stands first in the pattern, so a CR LF pair counts as one line end rather than two.
    const QStringList lines = QString::fromUtf8(utf8).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    std::string out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qsizetype bad = 0;
        const auto bytes = platform::ToWindows1252(lines[i], &bad);
        if (!bytes)
            Fail(source, i + 1, bad + 1,
                 QStringLiteral("the character '%1' has no Windows-1252 code").arg(lines[i].mid(bad, 1)));
        out += *bytes;
        // Line ends go only between pieces: "a\nb" becomes "a\r\nb", and "a\n" splits into "a" and
        // "", which keeps its final line end.
        if (i + 1 < lines.size()) out += "\r\n";
    }
    return out;
}

BuildNode ReadManifest(const QString& path, std::vector<std::string>* warnings)
{
    NameCheck names(path, warnings);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                                                  file.errorString().toStdString());
    const QDir folder = QFileInfo(path).absoluteDir();
    QXmlStreamReader xml(&file);
    BuildNode root;
    // The chain of elements still open, outermost first; a new element becomes a child of the
    // last. The unnamed root stays at the bottom.
    std::vector<BuildNode*> open{&root};
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The root is counted too, so the size equals the new element's depth: 1000 passes,
            // 1001 is refused.
            if (static_cast<int>(open.size()) > MaxDepth)
                Fail(path, xml.lineNumber(), xml.columnNumber(), QStringLiteral("elements nested too deeply"));
            // As the top element, <folder> is an ordinary node, for there is no parent element to
            // take its files.
            if (xml.qualifiedName() == QLatin1String("folder") && open.size() > 1) {
                for (BuildNode& file : FolderFiles(xml, path, folder, warnings)) open.back()->children.push_back(std::move(file));
                // Reads past the matching end tag. Nothing was pushed for this element, so its
                // EndElement must not reach the pop below; anything nested inside is ignored.
                xml.skipCurrentElement();
                break;
            }
            BuildNode element;
            element.name = Bytes1252(xml, path, xml.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                names.Check(xml, a);
                WarnOfPathText(xml, a, path, folder, warnings);
                element.attributes.push_back(Attribute(xml, a, path, folder, element.name));
            }
            open.back()->children.push_back(std::move(element));
            // The pointer stays valid while it is in `open`: a children list grows only when its
            // owner is the innermost open element, and by then the earlier children, which growth
            // may move, have been popped.
            open.push_back(&open.back()->children.back());
            break;
        }
        case QXmlStreamReader::EndElement: open.pop_back(); break;
        case QXmlStreamReader::Characters:
            // White space between elements is only layout and is dropped.
            if (!xml.isWhitespace())
                Fail(path, xml.lineNumber(), xml.columnNumber(),
                     QStringLiteral("text inside an element is not kept in a package; use an attribute"));
            break;
        default: break;
        }
    }
    // A syntax error ends the loop like the end of the file does, so it has to be looked for
    // before the partial tree is used.
    if (xml.hasError()) Fail(path, xml.lineNumber(), xml.columnNumber(), xml.errorString());
    if (root.children.empty()) Fail(path, 1, 1, QStringLiteral("the manifest has no top element"));
    if (!HoldsScript(root.children.front()))
        Fail(path, 1, 1,
             QStringLiteral("the manifest has no <program text-file=\"SCRIPT\"/> (or text=\"...\") right under "
                            "<xml>: the installer would find no script in the package"));
    return root;
}

}  // namespace kobold::kosp
