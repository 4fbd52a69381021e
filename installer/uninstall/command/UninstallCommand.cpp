// kosp uninstall: removes what an installation recorded, and nothing else.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "installer/host/system/InstallJournal.h"
#include "installer/host/system/ScriptPaths.h"
#include "installer/uninstall/record/UninstallData.h"
#include "installer/uninstall/record/UninstallPlan.h"
#include "platform/FileDigest.h"
#include "platform/HeldLock.h"
#include "platform/PreviewRoot.h"
#include "platform/Registry.h"
#include "platform/Text1252.h"
#include "installer/uninstall/command/Uninstall.h"

namespace kobold::uninstall {

namespace {

using host::LargestRecord;

class Uninstaller {
public:
    Uninstaller(const host::UninstallPlan& plan, const QString& record, bool dryRun, std::ostream& out)
        : plan_(plan), record_(QFileInfo(record).absoluteFilePath()), dryRun_(dryRun), out_(out)
    {
        // A record of this installer names the folders it made in a section of its own;
        // an older record has only the list scripts may add to.
        for (const std::string& folder : plan.vouched ? plan.madeFolders : plan.folders)
            created_ << QDir::cleanPath(host::LocalPath(folder));
    }
    int Run();

private:
    QString Refusal(const QString& path) const;
    bool InsideMadeFolder(const QString& clean) const;
    bool IsOwn(const QString& clean) const;
    QString Changed(const std::string& entry, const QFileInfo& info) const;
    void RemoveFile(const std::string& entry);
    void RemoveOwn(const QString& path);
    void PutBack(const std::string& entry, const QString& path);
    void RemoveFolder(const std::string& entry);
    void RemoveKey(const std::string& entry);
    void RemoveValues(const std::string& entry, platform::RegistryRoot root, const std::string& keyPath);
    void Done(const char* what, const std::string& entry) { out_ << (dryRun_ ? "would remove " : "removed ") << what << ": " << platform::ConsoleText(entry) << "\n"; }
    // Files the program may make (a hall of fame) are recorded whether they came or not.
    void Gone(const std::string& entry) { out_ << "already gone: " << platform::ConsoleText(entry) << "\n"; }
    // Not ours as it stands: the user's own now, so it stays, and that is no failure.
    void Kept(const std::string& entry, const QString& why) { out_ << "kept: " << platform::ConsoleText(entry) << " (" << why.toStdString() << ")\n"; }
    void Left(const std::string& entry, const QString& why)
    {
        out_ << "left: " << platform::ConsoleText(entry) << " (" << why.toStdString() << ")\n";
        ++left_;
    }

    const host::UninstallPlan& plan_;
    QString record_;
    bool dryRun_;
    std::ostream& out_;
    QStringList created_;  // the folders the installation made
    QStringList removed_;  // in a dry run: what would be gone by now
    int left_ = 0;
};

// Why a recorded path is not touched: it must be a full path without "." or
// "..", not the root or the home folder, and must not lead through a link
// inside a folder the installation made (it could point anywhere).
QString Uninstaller::Refusal(const QString& path) const
{
    if (!path.startsWith(QLatin1Char('/'))) return QStringLiteral("not a full path");
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String(".") || part == QLatin1String("..")) return QStringLiteral("\".\" or \"..\" in the path");
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/") || clean == QDir::cleanPath(QDir::homePath()) || clean.count(QLatin1Char('/')) < 2)
        return QStringLiteral("too near the root");
    for (const QString& folder : created_) {
        if (!clean.startsWith(folder + QLatin1Char('/'))) continue;
        QString step = folder;
        for (const QString& part : clean.mid(folder.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (QFileInfo(step).isSymLink()) return QStringLiteral("leads through a link");
            step += QLatin1Char('/') + part;
        }
    }
    return {};
}

bool Uninstaller::InsideMadeFolder(const QString& clean) const
{
    return std::any_of(created_.begin(), created_.end(),
                       [&](const QString& folder) { return clean == folder || clean.startsWith(folder + QLatin1Char('/')); });
}

// The record and the uninstaller beside it: removed last, by RemoveOwn.
bool Uninstaller::IsOwn(const QString& clean) const
{
    return clean == QDir::cleanPath(record_) ||
           clean == QDir::cleanPath(QFileInfo(record_).absoluteDir().filePath(QStringLiteral("uninstall")));
}

// Why a file is no longer what the installation wrote: another size or
// content than the record holds. Empty when it is unchanged, or the record
// (of an older setup) says nothing of it.
QString Uninstaller::Changed(const std::string& entry, const QFileInfo& info) const
{
    const auto known = plan_.contents.find(entry);
    if (known == plan_.contents.end() || info.isSymLink() || !info.isFile()) return {};
    if (static_cast<std::uint64_t>(info.size()) != known->second.size) return QStringLiteral("changed since installation, kept");
    const auto digest = platform::FileDigest(info.filePath());
    if (!digest || *digest != known->second.digest) return QStringLiteral("changed since installation, kept");
    return {};
}

void Uninstaller::RemoveFile(const std::string& entry)
{
    const QString path = host::LocalPath(entry);
    if (const QString why = Refusal(path); !why.isEmpty()) return Left(entry, why);
    if (IsOwn(QDir::cleanPath(path))) return;
    // A line a script added names no content: it counts only inside the folders the installation made.
    if (plan_.vouched && !plan_.contents.contains(entry) && !InsideMadeFolder(QDir::cleanPath(path)))
        return Left(entry, QStringLiteral("not written by the installation and outside the folders it made"));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return Gone(entry);
    if (info.isDir() && !info.isSymLink()) return Left(entry, QStringLiteral("a folder, not a file"));
    if (const auto place = plan_.places.find(entry);
        place != plan_.places.end() && info.canonicalFilePath() != host::LocalPath(place->second))
        return Kept(entry, QStringLiteral("leads elsewhere than when it was installed, kept"));
    if (const QString why = Changed(entry, info); !why.isEmpty()) return Kept(entry, why);
    if (!dryRun_ && !QFile::remove(path)) return Left(entry, QStringLiteral("cannot be removed"));
    removed_ << QDir::cleanPath(path);
    Done("file", entry);
    PutBack(entry, path);
}

// The file that was there before the installation replaced it comes back.
void Uninstaller::PutBack(const std::string& entry, const QString& path)
{
    const auto kept = plan_.earlier.find(entry);
    if (kept == plan_.earlier.end()) return;
    const QString copy = host::LocalPath(kept->second);
    const QString keptFolder = QDir::cleanPath(platform::UnderPreviewRoot(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kobold/kept")));
    if (QFileInfo(QDir::cleanPath(copy)).absolutePath() != keptFolder)
        return Left(entry, QStringLiteral("the copy named is none the installer kept"));
    if (!QFileInfo(copy).isFile() || QFileInfo(copy).isSymLink()) return Left(entry, QStringLiteral("the file there before is no longer kept"));
    if (!dryRun_) {
        const bool back = ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0 ||
                          (QFile::copy(copy, path) && QFile::remove(copy));
        if (!back) return Left(entry, QStringLiteral("the file there before cannot be put back"));
    }
    removed_.removeAll(QDir::cleanPath(path));
    out_ << (dryRun_ ? "would put back: " : "put back: ") << platform::ConsoleText(entry) << " (the file there before)\n";
}

// The record itself and the uninstaller beside it go last of the files, so
// their folder can go with the others, whether the setup listed them or not.
void Uninstaller::RemoveOwn(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || removed_.contains(QDir::cleanPath(path))) return;
    const std::string entry = platform::ToScriptText(QDir::toNativeSeparators(path));
    if (!dryRun_ && !QFile::remove(path)) return Left(entry, QStringLiteral("cannot be removed"));
    removed_ << QDir::cleanPath(path);
    Done("file", entry);
}

void Uninstaller::RemoveFolder(const std::string& entry)
{
    const QString path = host::LocalPath(entry);
    if (const QString why = Refusal(path); !why.isEmpty()) return Left(entry, why);
    if (plan_.vouched && !created_.contains(QDir::cleanPath(path)))
        return Left(entry, QStringLiteral("not made by the installation"));
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) return Left(entry, QStringLiteral("not a folder"));
    if (dryRun_) {
        // The files removed so far went first; only then can it be empty.
        for (const QFileInfo& child : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!removed_.contains(QDir::cleanPath(child.absoluteFilePath())))
                return Kept(entry, QStringLiteral("holds files the installation did not make"));
        removed_ << QDir::cleanPath(path);
    } else if (!QDir().rmdir(path)) {
        return QDir(path).isEmpty() ? Left(entry, QStringLiteral("cannot be removed"))
                                    : Kept(entry, QStringLiteral("holds files the installation did not make"));
    }
    Done("folder", entry);
}

void Uninstaller::RemoveKey(const std::string& entry)
{
    const std::size_t split = entry.find('\\');
    if (split == std::string::npos) return Left(entry, QStringLiteral("no key"));
    const std::string rootName = entry.substr(0, split), keyPath = entry.substr(split);
    int depth = 0;
    for (const QString& part : QString::fromStdString(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) depth += !part.isEmpty();
    if (depth < 2) return Left(entry, QStringLiteral("too near the root"));
    const auto root = rootName == "HKEY_LOCAL_MACHINE" ? platform::RegistryRoot::LocalMachine : platform::RegistryRoot::CurrentUser;
    if (!platform::Registry::KeyExists(root, keyPath)) return Gone(entry);
    if (plan_.vouched) return RemoveValues(entry, root, keyPath);
    if (!dryRun_ && !platform::Registry::DeleteKey(root, keyPath)) return Left(entry, QStringLiteral("cannot be removed"));
    Done("key", entry);
}

// The values the installation wrote go; the key goes with them when nothing
// else is left in it, and a value another program wrote there stays.
void Uninstaller::RemoveValues(const std::string& entry, platform::RegistryRoot root, const std::string& keyPath)
{
    const auto written = plan_.writtenValues.find(entry);
    if (written == plan_.writtenValues.end()) return Left(entry, QStringLiteral("no value of it was written by the installation"));
    for (const std::string& name : written->second) {
        std::string value;
        if (!platform::Registry::ReadString(root, keyPath, name, value)) continue;
        if (!dryRun_ && !platform::Registry::DeleteValue(root, keyPath, name)) {
            Left(entry + "\\" + name, QStringLiteral("cannot be removed"));
            continue;
        }
        Done("value", entry + "\\" + name);
    }
    QStringList others;
    for (const std::string& name : platform::Registry::NamesBelow(root, keyPath))
        if (dryRun_ ? std::find(written->second.begin(), written->second.end(), name) == written->second.end() : true)
            others << platform::FromWindows1252(name);
    if (!others.isEmpty()) return Kept(entry, others.join(QStringLiteral(", ")) + QStringLiteral(" written by another program"));
    Done("key", entry);
}

int Uninstaller::Run()
{
    for (const std::string& file : plan_.files) RemoveFile(file);
    RemoveOwn(record_);
    RemoveOwn(QFileInfo(record_).absoluteDir().filePath(QStringLiteral("uninstall")));
    for (const std::string& folder : plan_.folders) RemoveFolder(folder);
    std::vector<std::string> keys;  // each key once, however often the record lists it
    for (const std::string& key : plan_.registryKeys)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const std::string& key : keys) RemoveKey(key);
    for (const std::string& line : plan_.otherLines) out_ << "not for the uninstaller: " << platform::ConsoleText(line) << "\n";
    if (left_ > 0) out_ << left_ << (left_ == 1 ? " entry was" : " entries were") << " left; see above\n";
    return left_ == 0 ? 0 : 1;
}

}  // namespace

int Uninstall(const QString& fileName, bool dryRun, std::ostream& out, std::ostream& err)
{
    // The journal of a run that never ended: what it changed is undone.
    if (host::InstallJournal::IsJournal(fileName)) {
        if (dryRun) {
            out << "would undo the interrupted installation of " << fileName.toStdString() << "\n";
            return 0;
        }
        host::InstallJournal journal(fileName);
        QString reason;
        switch (journal.Claim(reason)) {
        case platform::HeldLock::State::Busy:
            err << "kosp: the installation that writes " << fileName.toStdString() << " is still running; nothing was undone\n";
            return 1;
        case platform::HeldLock::State::Failed:
            err << "kosp: " << reason.toStdString() << "; nothing was undone\n";
            return 1;
        case platform::HeldLock::State::Held: break;
        }
        int failed = 0;
        for (const QString& line : journal.Undo()) {
            out << "undone: " << line.toStdString() << "\n";
            failed += line.startsWith(QLatin1String("could not")) || line.startsWith(QLatin1String("refused"));
        }
        return failed == 0 ? 0 : 1;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "kosp: cannot read " << fileName.toStdString() << ": " << file.errorString().toStdString() << "\n";
        return 1;
    }
    const QByteArray bytes = file.read(LargestRecord + 1);
    const auto plan = bytes.size() > LargestRecord ? std::nullopt
                                                   : host::ReadUninstallPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!plan) {
        err << "kosp: " << fileName.toStdString() << " is no uninstall record; nothing was removed\n";
        return 1;
    }
    return Uninstaller(*plan, fileName, dryRun, out).Run();
}

}  // namespace kobold::uninstall
