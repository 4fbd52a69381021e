// Host functions that install: files, folders, shortcuts, settings, programs,
// the standard folders and the uninstall record.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <future>
#include <unistd.h>
#include <utility>

#include "installer/host/functions/HostFamilies.h"
#include "installer/host/functions/InstallerTexts.h"
#include "installer/host/system/DesktopLink.h"
#include "installer/host/system/InstallFile.h"
#include "installer/host/system/InstallJournal.h"
#include "installer/host/system/ScriptPaths.h"
#include "installer/host/tables/SystemRows.h"
#include "installer/script/RuntimeError.h"
#include "platform/FileDigest.h"
#include "platform/PreviewRoot.h"
#include "platform/Registry.h"
#include "platform/SaveWhole.h"
#include "platform/ShellOpen.h"
#include "platform/Text1252.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

const char* const NoPackageValue = "Das Paket enth\xE4lt keinen Wert '%1' f\xFCr die Datei '%2'";
const char* const NotWritten = "Datei kann nicht geschrieben werden: %1 (%2)";
const char* const SettingNotWritten = "Registrierungswert kann nicht geschrieben werden: %1 (%2)";
const char* const NotDeleted = "Datei kann nicht gel\xF6scht werden: %1 (%2)";
const char* const OwnSection = "Der Abschnitt '%1' der Deinstallationsdaten geh\xF6rt dem Installer: '%2' wurde nicht eingetragen";
const char* const ProgramFilesKey = "\\Software\\Microsoft\\Windows\\CurrentVersion";

std::string Filled(std::string text, const std::string& first, const std::string& second = {})
{
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
    if (const auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
}

// Why deleteFile does not take a path: a file is named by its full path,
// and never the root, the home folder or a folder right below the root.
QString DeletionRefusal(const std::string& path)
{
    const QString named = NamedPath(path);
    if (!named.startsWith(QLatin1Char('/'))) return QStringLiteral("not a full path");
    const QString clean = QDir::cleanPath(named);
    if (clean.count(QLatin1Char('/')) < 2 || clean == QDir::cleanPath(QDir::homePath())) return QStringLiteral("too near the root");
    return {};
}

// A script path with its "." and ".." steps resolved by the letter (no link
// is followed), with "/" between its folders; a path without such steps
// stays as the script spelled it.
std::string NormalPath(const std::string& path)
{
    bool steps = false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::string_view step(path.data() + start, end - start);
        steps |= step == "." || step == "..";
        start = end + 1;
    }
    if (!steps) return path;
    QString clean = QDir::cleanPath(LocalPath(path));
    if (IsSeparator(path.back()) && !clean.endsWith(QLatin1Char('/'))) clean += QLatin1Char('/');
    return platform::ToScriptText(clean);
}

// The folder part of a script path with its separator, "" when it has none.
std::string FolderOf(const std::string& path)
{
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return path.substr(0, i);
    return {};
}

// Two setups changing the system at once could mix their files in one
// folder and their records: a run takes the installer's lock at its first
// change and keeps it to its end, and another run waits here for it, its
// windows painted and its Cancel heard.
void WaitForOtherRuns(HostContext& context)
{
    constexpr useconds_t Pause = 50 * 1000;
    bool told = false;
    for (QString reason;;) {
        switch (context.journal->TakeChanges(reason)) {
        case platform::HeldLock::State::Held: return;
        case platform::HeldLock::State::Failed: Raise(platform::ToScriptText(reason).insert(0, "Journal: "));
        case platform::HeldLock::State::Busy: break;
        }
        if (!std::exchange(told, true)) std::fprintf(stderr, "%s\n", Said(InstallerText::WaitingForAnotherRun).toLocal8Bit().constData());
        if (context.keepAlive) context.keepAlive();
        ::usleep(Pause);
    }
}

// Writes the change down before it is made; a journal that cannot be
// written ends the run (what it does not know, it could not undo).
template <typename Note>
void Journal(HostContext& context, Note note)
{
    if (!context.journal) return;
    if (!context.journal->holdsChanges()) WaitForOtherRuns(context);
    QString reason;
    if (!note(*context.journal, reason)) Raise(platform::ToScriptText(reason).insert(0, "Journal: "));
}

void MakingFolder(HostContext& context, const std::string& folder)
{
    Journal(context, [&](InstallJournal& j, QString& why) { return j.Folder(LocalPath(folder), why); });
}

// Section "ordner" as scripts know it, and the installer's own "angelegt",
// which tells the uninstaller which folders are really the installation's.
void MadeFolder(HostContext& context, const std::string& made)
{
    context.uninstallData.AddUninstallEntry("ordner", made);
    context.uninstallData.AddUninstallEntry(MadeFoldersSection, made);
}

// What a file held when the installation wrote it, so that an uninstall can
// keep a file the user changed since: section "pruefsummen", DIGEST SIZE PATH.
void RecordContent(HostContext& context, const std::string& path, const std::string& digest, std::size_t size)
{
    context.uninstallData.AddUninstallEntry("pruefsummen", digest + " " + std::to_string(size) + " " + path);
}

// The digest of a package value: read from the package file where it lies
// in it, so the mapping's pages are not touched.
std::string DigestOf(const package::TXML& package, std::string_view value)
{
    if (const auto offset = package.OffsetOf(value))
        if (auto digest = platform::FileRangeDigest(package.FileDescriptor(), *offset, value.size())) return *digest;
    return platform::ContentDigest(value);
}

// Where the file really lies (through any link on its way): an uninstall
// removes it only while its path still leads there. Section "ziele", PATH TAB PLACE.
void RecordPlace(HostContext& context, const std::string& path)
{
    const QString place = QFileInfo(LocalPath(path)).canonicalFilePath();
    if (!place.isEmpty()) context.uninstallData.AddUninstallEntry("ziele", path + "\t" + platform::ToScriptText(place));
}

// A file that was there before the installation replaces it is kept, and
// the uninstall puts it back: section "vorher", PATH TAB COPY. The copy
// lives in the user's data folder, apart from the installation.
void KeepEarlier(HostContext& context, const std::string& path)
{
    const QFileInfo earlier(LocalPath(path));
    if (!earlier.isFile()) return;
    const QString folder =
        platform::UnderPreviewRoot(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kobold/kept"));
    static int made = 0;
    const QString copy = QDir(folder).filePath(QStringLiteral("%1-%2-%3")
                                                   .arg(QDateTime::currentMSecsSinceEpoch())
                                                   .arg(::getpid())
                                                   .arg(++made));
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(copy, why); });  // an undone run takes it away
    // A link in place of the folder would carry the user's files elsewhere.
    for (const QString& own : {QFileInfo(folder).absolutePath(), folder})
        if (QFileInfo(own).isSymLink()) Raise(Filled(NotWritten, platform::ToScriptText(copy), platform::ToScriptText(own) + " is a link, which is not followed"));
    if (!QDir().mkpath(folder) || (::link(QFile::encodeName(earlier.filePath()).constData(), QFile::encodeName(copy).constData()) != 0 &&
                                   !QFile::copy(earlier.filePath(), copy)))
        Raise(Filled(NotWritten, platform::ToScriptText(copy), "no copy of the file there before could be kept"));
    context.uninstallData.AddUninstallEntry("vorher", path + "\t" + platform::ToScriptText(copy));
}

// Without a trailing separator, as the system gives them.
std::string Folder(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return platform::ToScriptText(path);
}

struct RegistryPath {
    std::string rootName, keyPath, valueName;
};

RegistryPath SplitRegistryPath(const std::string& path)
{
    std::vector<std::string> parts{""};
    for (const char c : path) {
        if (c == '\\') parts.emplace_back();
        else parts.back() += c;
    }
    RegistryPath r{parts.front(), "\\", parts.size() > 1 ? parts.back() : std::string()};
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) r.keyPath += (i > 1 ? "\\" : "") + parts[i];
    return r;
}

platform::RegistryRoot RootOf(const RegistryPath& path)
{
    return path.rootName == "HKEY_LOCAL_MACHINE" ? platform::RegistryRoot::LocalMachine : platform::RegistryRoot::CurrentUser;
}

}  // namespace

void fn::installFile::Run(HostContext& context, const std::string& s1, const std::string& s2)
{
    // "sub/../x" is written, made and recorded as "x": what the record names is what an uninstall finds.
    const std::string from = s1, to = NormalPath(s2);
    const auto value = context.package.FindValue(context.package.Root(), from);
    if (!value) Raise(Filled(NoPackageValue, from, to));
    CreateFolders(FolderOf(to), [&](const std::string& folder) { MakingFolder(context, folder); },
                  [&](const std::string& made) { MadeFolder(context, made); });
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(LocalPath(to), why); });
    KeepEarlier(context, to);
    if (context.keepAlive) context.keepAlive();
    const QString temporary = TemporaryFor(LocalPath(to));
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(temporary, why); });
    // The digest is read from the package on the other core while the bytes are copied.
    std::future<std::string> digest = std::async(std::launch::async, [&context, value] { return DigestOf(context.package, *value); });
    QString error;
    if (!WritePackageValue(context.package, *value, LocalPath(to), error)) Raise(Filled(NotWritten, to, platform::ToScriptText(error)));
    const std::string written = digest.get();
    Journal(context, [&](InstallJournal& j, QString& why) { return j.Wrote(LocalPath(to), written, why); });
    context.uninstallData.AddUninstallEntry("dateien", to);
    RecordContent(context, to, written, value->size());
    RecordPlace(context, to);
}

void fn::createLink::Run(HostContext& context, const std::string& s1, const std::string& s2)
{
    const std::string link = s1, target = s2;
    if (const QString why = platform::LinkRefusal(LocalPath(link)); !why.isEmpty()) {
        context.ui.ErrorBox(platform::ToScriptText(Said(InstallerText::MinorErrorCaption)),
                           Filled(NotWritten, link, platform::ToScriptText(why)));
        return;
    }
    CreateFolders(link, [&](const std::string& folder) { MakingFolder(context, folder); },
                  [&](const std::string& made) { MadeFolder(context, made); });
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(LocalPath(link), why); });
    QString error;
    if (!WriteDesktopLink(LocalPath(link), NamedPath(target), error)) {
        // A full disk ends the run, so what it made so far can be undone;
        // any other failure passes without a sign, as it always did.
        if (error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) Raise(Filled(NotWritten, link, platform::ToScriptText(error)));
        return;
    }
    context.uninstallData.AddUninstallEntry("dateien", link);
    if (const auto digest = platform::FileDigest(LocalPath(link))) {
        Journal(context, [&](InstallJournal& j, QString& why) { return j.Wrote(LocalPath(link), *digest, why); });
        RecordContent(context, link, *digest, static_cast<std::size_t>(QFileInfo(LocalPath(link)).size()));
    }
}

// An upgrade removes what it no longer ships: kept first (an undo puts it
// back), then named in the record, so the uninstall does not look for it.
void fn::deleteFile::Run(HostContext& context, const std::string& file)
{
    const std::string path = NormalPath(file);
    const QString local = LocalPath(path);
    if (const QString why = DeletionRefusal(path); !why.isEmpty())
        Raise(Filled(NotDeleted, path, platform::ToScriptText(why)));
    const QFileInfo info(local);
    if (!info.exists() && !info.isSymLink()) return;
    if (info.isDir() && !info.isSymLink()) Raise(Filled(NotDeleted, path, "a folder"));
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(local, why); });
    if (!QFile::remove(local)) Raise(Filled(NotDeleted, path, "it cannot be removed"));
    context.uninstallData.AddUninstallEntry(RemovedSection, path);
}

// A preview sees the system as the run has changed it so far: what it made, and what was there.
bool fn::directoryExists::Run(HostContext&, const std::string& dir)
{
    const QString local = LocalPath(dir), named = NamedPath(dir);
    return !local.isEmpty() && (QFileInfo(local).isDir() || QFileInfo(named).isDir());
}

bool fn::fileExists::Run(HostContext&, const std::string& file)
{
    const QString local = LocalPath(file), named = NamedPath(file);
    return !local.isEmpty() && (QFileInfo(local).isFile() || QFileInfo(named).isFile());
}

std::int32_t fn::getFreeSpace::Run(HostContext&, const std::string& folder)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(LocalPath(folder)));
    while (!QFileInfo(existing).isDir() && existing != QStringLiteral("/")) existing = QFileInfo(existing).absolutePath();
    const QStorageInfo volume(existing);
    if (!volume.isValid() || !volume.isReady()) return -1;
    return static_cast<std::int32_t>(std::min<qint64>(volume.bytesAvailable() / 1024, INT32_MAX));
}

// Drives belong to Windows paths: "C:" of "C:\...", "\\server\share" of a network path.
std::string fn::extractFileDrive::Run(HostContext&, const std::string& name)
{
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return name.substr(0, 2);
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) {
        std::size_t end = 2;
        for (int parts = 0; end < name.size(); ++end)
            if (IsSeparator(name[end]) && ++parts == 2) break;
        return name.substr(0, end);
    }
    return {};
}

void fn::shellExecute::Run(HostContext&, const std::string& file, const std::string& parameters, const std::string& directory)
{
    if (!platform::PreviewRoot().isEmpty()) {  // a preview starts nothing
        std::printf("[preview] not started: %s\n", NamedPath(file).toUtf8().constData());
        return;
    }
    platform::ShellOpen(LocalPath(file), platform::FromWindows1252(parameters),
                        LocalPath(directory));
}

// The machine's setting first; then where programs go on this system.
std::string fn::getProgramFilesDir::Run(HostContext&)
{
    std::string value;
    if (platform::Registry::ReadString(platform::RegistryRoot::LocalMachine, ProgramFilesKey, "ProgramFilesDir", value))
        return value;
    if (::geteuid() == 0) return "/opt";
    return Folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

bool fn::isAdmin::Run(HostContext&) { return ::geteuid() == 0; }

std::string fn::getCommonStartmenuDir::Run(HostContext&) { return "/usr/local/share/applications"; }

std::string fn::getStartmenuDir::Run(HostContext&)
{
    return Folder(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
}

std::string fn::getDesktopDir::Run(HostContext&)
{
    return Folder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

script::TVar fn::getStartmenuItems::Run(HostContext&)
{
    const QDir menu(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    const QStringList folders = menu.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    TVar array = NewVariable("array", tkString, true);
    array.ResetElements(std::max<std::size_t>(DeclaredArraySize + 1, static_cast<std::size_t>(folders.size()) + 1));
    for (qsizetype i = 0; i < folders.size(); ++i) array.strings[static_cast<std::size_t>(i) + 1] = CutString(platform::ToScriptText(folders[i]));
    array.size = static_cast<std::int32_t>(folders.size());
    return array;
}

void fn::writeRegistryString::Run(HostContext& context, const std::string& s1, const std::string& s2)
{
    const RegistryPath path = SplitRegistryPath(s1);
    const auto root = RootOf(path);
    // A store the user may not write is the message of old; a store that
    // could not be written whole (a full disk) stays as it was and ends the run.
    if (!platform::Registry::CreateKey(root, path.keyPath)) {
        // On Linux the store is a file: the message names it and why.
        const QString store = QString::fromStdString(platform::Registry::StoreFile(root));
        const QString why = QFileInfo::exists(store) ? QStringLiteral("cannot be written") : QStringLiteral("cannot be made");
        context.ui.ErrorBox(platform::ToScriptText(Said(InstallerText::MinorErrorCaption)),
                           platform::ToScriptText(Said(InstallerText::RegistryFailed) + QLatin1Char('\r') + store + QStringLiteral(": ") + why));
        return;
    }
    Journal(context, [&](InstallJournal& j, QString& why) { return j.Setting(root, path.keyPath, path.valueName, why); });
    QString reason;
    if (!platform::Registry::WriteString(root, path.keyPath, path.valueName, s2, &reason))
        Raise(Filled(SettingNotWritten, path.rootName + "\\" + path.keyPath + "\\" + path.valueName, platform::ToScriptText(reason)));
    context.uninstallData.AddUninstallEntry("registry", path.rootName + "\\" + path.keyPath);
    // The value itself: the uninstall removes it and leaves what others wrote into the key.
    context.uninstallData.AddUninstallEntry(WrittenValuesSection, path.rootName + "\\" + path.keyPath + "\t" + path.valueName);
}

std::string fn::readRegistryString::Run(HostContext&, const std::string& s1)
{
    const RegistryPath path = SplitRegistryPath(s1);
    std::string value;
    if (!platform::Registry::ReadString(RootOf(path), path.keyPath, path.valueName, value)) value.clear();
    return value;
}

void fn::addToUninstallData::Run(HostContext& context, const std::string& s1, const std::string& s2)
{
    if (IsInstallersOwnSection(s1)) Raise(Filled(OwnSection, s1, s2));
    context.uninstallData.AddUninstallEntry(s1, s2);
}

// Whole or not at all: the record of an installation must not be cut short.
void fn::saveUninstallData::Run(HostContext& context, const std::string& s1)
{
    const std::string to = s1;
    // The record is the installer's own: a link planted in its place is neither read nor written through.
    if (const QString why = platform::LinkRefusal(LocalPath(to)); !why.isEmpty())
        Raise(Filled(NotWritten, to, platform::ToScriptText(why)));
    QFile earlier(LocalPath(to));
    const QByteArray before = earlier.open(QIODevice::ReadOnly) ? earlier.read(LargestRecord) : QByteArray();
    std::vector<std::string> notTheUsers;  // copies of files an earlier run of this setup installed
    const std::string bytes =
        context.uninstallData.SavedBytes(std::string_view(before.constData(), static_cast<std::size_t>(before.size())), &notTheUsers);
    Journal(context, [&](InstallJournal& j, QString& why) { return j.File(LocalPath(to), why); });
    if (const auto failed = platform::SaveWhole(LocalPath(to), QByteArray::fromStdString(bytes), platform::LinkAtPath::Refuse))
        Raise(Filled(NotWritten, to, platform::ToScriptText(*failed)));
    for (const std::string& copy : notTheUsers) QFile::remove(LocalPath(copy));
}

void AddSystemFunctions(HostFunctionSet& set, HostContext& context) { set.Bind<SystemFamily>(context); }

}  // namespace kobold::host
