#include "framework/SqliteBibliothek.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <dlfcn.h>
#include <sqlite3.h>

namespace gb {

namespace {

// seine: the version the driver's library reaches, "?" for none.
QString meldung(const QString &treiber, const QString &seine)
{
    return QCoreApplication::translate(
               "Datenbank",
               "Local databases cannot be opened: Qt's SQLite driver (%1) works with SQLite %2, "
               "the program with SQLite %3 at another place.",
               "SqliteBibliothek")
        .arg(treiber, seine, QString::fromLatin1(sqlite3_libversion()));
}

} // namespace

namespace detail {

QString SqliteBibliothekFehler(const QString &pfad)
{
    using Version = const char *(*)();
    const QByteArray datei = QFile::encodeName(pfad);
    // The driver's object is loaded already; a library of a test may not be yet.
    void *h = dlopen(datei.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!h)
        h = dlopen(datei.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!h)
        return meldung(pfad, QStringLiteral("?"));
    // Looked up in the object and in what it was linked against, in that order: the library
    // its calls reach.
    const auto seine = reinterpret_cast<Version>(dlsym(h, "sqlite3_libversion"));
    const auto eigene = &sqlite3_libversion;
    QString fehler;
    if (seine != eigene)
        fehler = meldung(pfad, seine ? QString::fromLatin1(seine()) : QStringLiteral("?"));
    dlclose(h);
    return fehler;
}

} // namespace detail

QString SqliteBibliothekFehler()
{
    static const QString fehler = [] {
        const QString name = QStringLiteral("gb_sqlite_bibliothek");
        QString pfad;
        {
            const QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // The driver's virtual table lies in the object that holds its code.
            Dl_info info {};
            if (db.isValid() && db.driver()
                && dladdr(*reinterpret_cast<void *const *>(db.driver()), &info) && info.dli_fname)
                pfad = QFile::decodeName(info.dli_fname);
        }
        QSqlDatabase::removeDatabase(name);
        // Without the driver the opening itself says so.
        return pfad.isEmpty() ? QString() : detail::SqliteBibliothekFehler(pfad);
    }();
    return fehler;
}

} // namespace gb
