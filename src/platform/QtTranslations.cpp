#include "platform/QtTranslations.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QtDebug>

namespace platform {

bool installQtTranslations()
{
    static QPointer<QTranslator> installed; // owned by the application, gone with it
    if (installed)
        return true;
    const QString catalogue = QStringLiteral("qtbase_ru");
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's own folder first: its catalogue matches the Qt the program runs on.
    for (const QString& folder :
        {QLibraryInfo::path(QLibraryInfo::TranslationsPath), programFolder() + QStringLiteral("/translations")}) {
        if (translator->load(catalogue, folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    }
    delete translator;
    qWarning().noquote() << QStringLiteral("%1.qm not found: Qt's own dialogs stay in English").arg(catalogue);
    return false;
}

} // namespace platform
