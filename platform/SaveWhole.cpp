#include "platform/SaveWhole.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kobold::platform {

std::optional<QString> CommitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

QString LinkRefusal(const QString& path)
{
    if (!QFileInfo(path).isSymLink()) return {};
    return QStringLiteral("a link lies where this file belongs; it is not written through");
}

std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes, LinkAtPath link)
{
    // QSaveFile writes to the link's target; refused before it is opened,
    // the rename that ends the save replaces whatever lies at the path then
    // and never follows a link planted meanwhile.
    if (link == LinkAtPath::Refuse)
        if (QString why = LinkRefusal(path); !why.isEmpty()) return why;
    // Unbuffered, so that each write reaches the file at once and its error
    // is the system's own; a short write is followed by one that says why.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    return CommitWhole(file);
}

}  // namespace kobold::platform
