#include "platform/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kobold::platform {

void UseQtTranslations(QtLanguage language)
{
    static QTranslator* installed = nullptr;
    if (!QCoreApplication::instance()) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (language == QtLanguage::English) return;
    auto* translator = new QTranslator;
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

}  // namespace kobold::platform
