#include "tests/support/testlocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <clocale>

bool TestLocale::Set(const char *name)
{
    if (std::setlocale(LC_ALL, name))
        return true;
    // The build names a folder where a locale, once made, stays for later runs (ZMR_TEST_LOCALES);
    // without it, a folder for this run. The C library looks into it on every later setlocale.
    static QTemporaryDir temporary;
    const QString folder = qEnvironmentVariableIsEmpty("ZMR_TEST_LOCALES") ? temporary.path()
                                                                           : qEnvironmentVariable("ZMR_TEST_LOCALES");
    // A folder of its own for each locale: the C library remembers a locale it did not find in a
    // folder it looked in.
    const QString locale = QString::fromLatin1(name);
    const QString own = folder + QLatin1Char('/') + locale;
    if (!QFileInfo::exists(own)) {
        // Made beside it and then renamed, so that a test running at the same time never reads
        // it half made.
        const QString making = own + QStringLiteral(".making-") + QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(making);
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), locale.section(QLatin1Char('.'), 0, 0), QStringLiteral("-f"),
                         locale.section(QLatin1Char('.'), 1), making + QLatin1Char('/') + locale});
        // localedef also fails for mere warnings about its sources; setlocale tells below whether
        // it made the locale.
        localedef.waitForFinished(120000);
        if (!QDir().rename(making, own))
            QDir(making).removeRecursively();
    }
    QByteArray path = own.toLocal8Bit();
    if (!qEnvironmentVariableIsEmpty("LOCPATH"))
        path += ':' + qgetenv("LOCPATH");
    qputenv("LOCPATH", path);
    if (std::setlocale(LC_ALL, name))
        return true;
    // Made wrong: the next run tries again.
    QDir(own).removeRecursively();
    return false;
}
