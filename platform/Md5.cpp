#include "platform/Md5.h"

#include <QCryptographicHash>

namespace kobold::platform {

std::string Md5Hex(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toUpper().toStdString();
}

}  // namespace kobold::platform
