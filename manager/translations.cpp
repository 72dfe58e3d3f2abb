// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace manager {

// Swaps the application's two translators for a new pair, so a second call changes the language
// instead of stacking another. One that finds no texts stays allocated but uninstalled until the
// next call.
void loadTranslations(const QLocale& locale)
{
    static QTranslator* own = nullptr;
    static QTranslator* qt = nullptr;
    for (QTranslator* loaded : {own, qt})
        if (loaded) {
            QCoreApplication::removeTranslator(loaded);
            delete loaded;
        }
    // English is a translation too: it holds the plural forms ("1 picture ready").
    own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, QStringLiteral("manager"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        own->load(QStringLiteral("manager_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
    // Installed after the manager's own, so Qt searches this one first and the other for what it
    // lacks.
    qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace manager
