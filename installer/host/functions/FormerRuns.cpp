/*
 * Settles what interrupted or failed runs left behind, either by undoing their journals or by
 * keeping their changes as an uninstall record. Both paths work through InstallJournal and hand
 * problems back as text.
 */
#include "installer/host/functions/FormerRuns.h"

#include <QFile>

#include "platform/SaveWhole.h"

namespace kobold::host {

std::vector<QString> UndoFormerRuns(InstallJournal& journal)
{
    std::vector<QString> done;
    if (journal.Exists()) done = journal.Undo();
    for (const QString& path : journal.SetAsideJournals()) {
        InstallJournal former(path);
        QString reason;
        // Only a journal whose lock this run gets is undone; one held elsewhere is reported and
        // skipped, and the loop goes on with the rest.
        if (former.Claim(reason) != platform::HeldLock::State::Held) {
            done.push_back(QStringLiteral("could not undo: %1 (%2)").arg(path, reason.isEmpty() ? QStringLiteral("in use") : reason));
            continue;
        }
        for (QString& line : former.Undo()) done.push_back(std::move(line));
    }
    return done;
}

std::optional<QString> KeepAsRecord(InstallJournal& journal, const UninstallData& made, QString& reason)
{
    const QString record = journal.RecordBeside();
    QFile earlier(record);
    // A record that is absent or cannot be opened counts as empty, so the merge then starts from
    // nothing.
    const QByteArray before = earlier.open(QIODevice::ReadOnly) ? earlier.read(LargestRecord) : QByteArray();
    const std::string bytes = made.SavedBytes(std::string_view(before.constData(), static_cast<std::size_t>(before.size())));
    if (const auto failed = platform::SaveWhole(record, QByteArray::fromStdString(bytes), platform::LinkAtPath::Refuse)) {
        reason = *failed;
        QString why;
        journal.SetAside(why);
        return std::nullopt;
    }
    // The journal is finished only after the record is saved, so the changes are accounted for by
    // one or the other throughout.
    journal.Finish();
    return record;
}

}  // namespace kobold::host
