#include "tests/support/testlocale.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <clocale>

bool TestLocale::Set(const char *name)
{
    if (std::setlocale(LC_ALL, name))
        return true;
    // Kept for the program's life: the C library looks in it on every later setlocale.
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    // A folder of its own for each locale: the C library remembers a locale it did not find in
    // a folder it looked in.
    const QString locale = QString::fromLatin1(name);
    const QString own = folder.filePath(locale);
    QDir().mkpath(own);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), locale.section(QLatin1Char('.'), 0, 0),
                                                  QStringLiteral("-f"), locale.section(QLatin1Char('.'), 1),
                                                  own + QLatin1Char('/') + locale});
    // localedef also fails for mere warnings about its sources; setlocale tells whether it made
    // the locale.
    localedef.waitForFinished(60000);
    QByteArray path = own.toLocal8Bit();
    if (!qEnvironmentVariableIsEmpty("LOCPATH"))
        path += ':' + qgetenv("LOCPATH");
    qputenv("LOCPATH", path);
    return std::setlocale(LC_ALL, name) != nullptr;
}
