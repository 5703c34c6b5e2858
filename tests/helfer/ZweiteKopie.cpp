// A second copy of the program's database side in its own process, for the tests of two
// copies on one database. Waits for a line on stdin before it starts, so that both copies
// run at once, and reports on stdout.
//
//   sperre <file>          takes the file's lock file; "gesperrt" or "belegt"; holds it until
//                          stdin closes
//   halte <file> <art>     holds the file until stdin closes: "exklusiv" a transaction that
//                          locks out readers, "schreibend" one that has written, "lesend" a
//                          read in the middle of its result
//   ids <file> <n>         takes n record IDs on the file (past its lock) and stores each
//   ids-pg <name> <n>      the same on a database of the test server

#include "core/db/DBSperre.h"
#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"

#include <QCoreApplication>
#include <QLockFile>

#include <iostream>
#include <string>

namespace {

void warteAufEnde()
{
    std::string zeile;
    while (std::getline(std::cin, zeile)) { }
}

void melde(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

int ids(gb::DatenbankPtr db, int typ, int anzahl)
{
    GlobaleDaten::Datenbank = db;
    GlobaleDaten::DatenbankTyp = typ;
    Voreinstellungen vor(false);
    GlobaleDaten::VorEin = &vor;
    Hilfsroutinen::LadeUniqueID(true);
    melde(QStringLiteral("bereit"));
    std::string los;
    std::getline(std::cin, los);
    for (int i = 0; i < anzahl; ++i) {
        const QString id = Hilfsroutinen::GetUniqueID();
        db->InsertRecord(
            QStringLiteral("Probe"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("Wer"), QStringLiteral("b")}});
        melde(id);
    }
    GlobaleDaten::VorEin = nullptr;
    return 0;
}

} // namespace

int lauf(const QCoreApplication &app);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rc = lauf(app);
    // The connection goes before the application object, not among the static objects.
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    return rc;
}

int lauf(const QCoreApplication &app)
{
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    try {
        const QString art = a.at(1);
        if (art == QLatin1String("sperre")) {
            const auto sperre = DBSperre::Nimm(a.at(2));
            melde(sperre ? QStringLiteral("gesperrt") : QStringLiteral("belegt"));
            warteAufEnde();
            return 0;
        }
        if (art == QLatin1String("halte") && a.size() == 4) {
            auto db = gb::Datenbank::OeffneSQLite(a.at(2), false);
            const QString wie = a.at(3);
            gb::RowSet leser;
            if (wie == QLatin1String("exklusiv")) {
                db->SQLExecute(QStringLiteral("BEGIN EXCLUSIVE"));
            } else if (wie == QLatin1String("schreibend")) {
                db->SQLExecute(QStringLiteral("BEGIN"));
                db->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = Wert"));
            } else {
                db->SQLExecute(QStringLiteral("BEGIN"));
                leser = db->SQLSelect(QStringLiteral("SELECT Feld FROM Voreinstellung"));
            }
            melde(QStringLiteral("gehalten"));
            warteAufEnde();
            leser.Close();
            db->SQLExecute(QStringLiteral("ROLLBACK"));
            return 0;
        }
        if (art == QLatin1String("ids") && a.size() == 4)
            return ids(gb::Datenbank::OeffneSQLite(a.at(2), false), gb::DBTyp::SQLite,
                       a.at(3).toInt());
        if (art == QLatin1String("ids-pg") && a.size() == 4) {
            const QString host = qEnvironmentVariable("GB_TEST_PGHOST");
            const int port = qEnvironmentVariableIntValue("GB_TEST_PGPORT");
            QString user = qEnvironmentVariable("GB_TEST_PGUSER");
            if (user.isEmpty())
                user = QStringLiteral("postgres");
            return ids(
                gb::Datenbank::OeffnePostgreSQL(a.at(2), host, port ? port : 5432, user, QString()),
                gb::DBTyp::PostgreSQL, a.at(3).toInt());
        }
    } catch (const gb::DBFehler &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 2;
}
