// A second copy of the program's database side in its own process, for the tests of two
// copies on one database. Waits for a line on stdin before it starts, so that both copies
// run at once, and reports on stdout.
//
//   oeffne <file>          opens (or makes) a local file: "offen", or the refusal on stderr
//   sperre <file>          takes the file's lock file; "gesperrt" or "belegt"; holds it until
//                          stdin closes
//   halte <file> <art>     holds the file until stdin closes: "exklusiv" a transaction that
//                          locks out readers, "schreibend" one that has written, "lesend" a
//                          read in the middle of its result
//   ids <file> <n>         takes n record IDs on the file (past its lock) and stores each
//   ids-pg <name> <n>      the same on a database of the test server
//   xml-lesen <xml>        reads an exchange file; "ok" or "fehler", then the peak resident
//                          memory in kB before and after reading
//   start <folder>         the program's start on that preference folder with the desktop's
//                          credential store: each message as "meldung " and its text (line
//                          breaks as "|"), "login" when it asks for the server password
//                          (read from the next input line), "chooser" for the chooser (which
//                          quits), "offen <name>" or "zu"; then the quit's write of the
//                          connection file and "ende"
//   xml-import <file> <xml> <halt>
//   xml-import-pg <name> <xml> <halt>
//                          imports an exchange file; after model <halt> (0: never) it says
//                          "halt" and waits for stdin to close, else it says "fertig <n>"
//   xml-speicher <file> <xml>
//   xml-speicher-pg <name> <xml>
//                          imports an exchange file; "fertig <n>" and how far its peak
//                          resident memory grew meanwhile, in kB, or "not read"
//   sync-datei <file> <mml> <voll>
//                          makes a new database at <file> and writes its sync file, the full
//                          export (voll 1) or the changes (0): "fertig", or "fehler"

#include "core/dbbase/DBSperre.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/exchange/ImportXML.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/opening/VoreinSpeicherDB.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"
#include "core/sync/SyncDatei.h"
#include "framework/Datenbank.h"
#include "framework/Hooks.h"
#include "support/Speicher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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
    GlobaleDaten::SetzeOffeneDatenbank(db);
    GlobaleDaten::DatenbankTyp = typ;
    Voreinstellungen vor(false);
    GlobaleDaten::VorEin = &vor;
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    melde(QStringLiteral("bereit"));
    std::string los;
    std::getline(std::cin, los);
    for (int i = 0; i < anzahl; ++i) {
        const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
        db->InsertRecord(
            QStringLiteral("Probe"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("Wer"), QStringLiteral("b")}});
        melde(id);
    }
    GlobaleDaten::VorEin = nullptr;
    return 0;
}

int xmlLesen(const QString &pfad)
{
    const qint64 vorher = Speicher::Spitze();
    const ImportXML::Datei d = ImportXML::Lies(pfad);
    const qint64 nachher = Speicher::Spitze();
    melde(QStringLiteral("%1 %2 %3")
              .arg(d.ok ? QStringLiteral("ok") : QStringLiteral("fehler"))
              .arg(vorher)
              .arg(nachher));
    return 0;
}

int xmlImport(gb::DatenbankPtr db, int typ, const QString &pfad, int halt)
{
    GlobaleDaten::SetzeOffeneDatenbank(db);
    GlobaleDaten::DatenbankTyp = typ;
    Voreinstellungen vor(false);
    GlobaleDaten::VorEin = &vor;
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    int n = 0;
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), pfad, false, QFileInfo(pfad).absolutePath(), [&](qint64) {
            if (++n == halt) {
                melde(QStringLiteral("halt"));
                warteAufEnde();
            }
        });
    if (!e.gelesen) {
        melde(QStringLiteral("not read"));
        return 1;
    }
    melde(QStringLiteral("fertig %1").arg(e.geschrieben));
    GlobaleDaten::VorEin = nullptr;
    return 0;
}

int start(const QString &ordner)
{
    GlobaleDaten::PrefOrdner = ordner;
    Hooks::SetMessage([](const QString &text, const QString &) {
        QString t = text;
        melde(QStringLiteral("meldung ")
              + t.replace(QLatin1Char('\r'), QLatin1Char('|'))
                    .replace(QLatin1Char('\n'), QLatin1Char('|')));
    });
    DBWechsel::Oberflaeche o;
    o.ServerEingabe = [] {
        melde(QStringLiteral("login"));
        std::string passwort;
        if (!std::getline(std::cin, passwort))
            return false;
        const DBWechsel::ServerDaten d = DBWechsel::LoginVorschlag();
        DBWechsel::UebernehmeLogin(d.name, d.host, QString::number(d.port), d.user,
                                   QString::fromStdString(passwort));
        return true;
    };
    o.WaehleDB = [] {
        melde(QStringLiteral("chooser"));
        DBWechsel::WaehleBeenden();
        return true;
    };
    DBWechsel::SetzeOberflaeche(std::move(o));
    {
        Voreinstellungen vor;
        const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
        melde(db && db->IsOpen() ? QStringLiteral("offen ") + db->DatenbankName()
                                 : QStringLiteral("zu"));
        Voreinstellungen::Speichern();
    }
    melde(QStringLiteral("ende"));
    return 0;
}

int xmlSpeicher(gb::DatenbankPtr db, int typ, const QString &pfad)
{
    GlobaleDaten::SetzeOffeneDatenbank(db);
    GlobaleDaten::DatenbankTyp = typ;
    Voreinstellungen vor(false);
    GlobaleDaten::VorEin = &vor;
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    const qint64 vorher = Speicher::Neubeginn();
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false,
                                                               QFileInfo(pfad).absolutePath());
    const qint64 gewachsen = Speicher::Spitze() - vorher;
    GlobaleDaten::VorEin = nullptr;
    if (!e.gelesen) {
        melde(QStringLiteral("not read"));
        return 1;
    }
    melde(QStringLiteral("fertig %1 %2").arg(e.geschrieben).arg(gewachsen));
    return 0;
}

int syncDatei(const QString &pfad, const QString &mml, bool voll)
{
    if (!DBAnlegen::DBAnlegen(pfad, gb::DBTyp::SQLite)) {
        melde(QStringLiteral("fehler"));
        return 1;
    }
    GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(pfad, false));
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    Voreinstellungen vor(false);
    GlobaleDaten::VorEin = &vor;
    const bool ok = SyncDatei::Exportiere(GlobaleDaten::DB(), mml, voll);
    GlobaleDaten::VorEin = nullptr;
    melde(ok ? QStringLiteral("fertig") : QStringLiteral("fehler"));
    return ok ? 0 : 1;
}

gb::DatenbankPtr testServer(const QString &name)
{
    const QString host = qEnvironmentVariable("GB_TEST_PGHOST");
    const int port = qEnvironmentVariableIntValue("GB_TEST_PGPORT");
    QString user = qEnvironmentVariable("GB_TEST_PGUSER");
    if (user.isEmpty())
        user = QStringLiteral("postgres");
    return gb::Datenbank::OeffnePostgreSQL(name, host, port ? port : 5432, user, QString());
}

} // namespace

int lauf(const QCoreApplication &app);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank());
    Hilfsroutinen::SetzeBildGrenze();
    const int rc = lauf(app);
    // The connection goes before the application object, not among the static objects.
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    return rc;
}

int lauf(const QCoreApplication &app)
{
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    try {
        const QString art = a.at(1);
        if (art == QLatin1String("oeffne")) {
            gb::Datenbank::OeffneSQLite(a.at(2), true);
            melde(QStringLiteral("offen"));
            return 0;
        }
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
        if (art == QLatin1String("ids-pg") && a.size() == 4)
            return ids(testServer(a.at(2)), gb::DBTyp::PostgreSQL, a.at(3).toInt());
        if (art == QLatin1String("start"))
            return start(a.at(2));
        if (art == QLatin1String("xml-lesen"))
            return xmlLesen(a.at(2));
        if (art == QLatin1String("xml-import") && a.size() == 5)
            return xmlImport(gb::Datenbank::OeffneSQLite(a.at(2), false), gb::DBTyp::SQLite,
                             a.at(3), a.at(4).toInt());
        if (art == QLatin1String("xml-speicher") && a.size() == 4)
            return xmlSpeicher(gb::Datenbank::OeffneSQLite(a.at(2), false), gb::DBTyp::SQLite,
                               a.at(3));
        if (art == QLatin1String("xml-speicher-pg") && a.size() == 4)
            return xmlSpeicher(testServer(a.at(2)), gb::DBTyp::PostgreSQL, a.at(3));
        if (art == QLatin1String("sync-datei") && a.size() == 5)
            return syncDatei(a.at(2), a.at(3), a.at(4) == QLatin1String("1"));
        if (art == QLatin1String("xml-import-pg") && a.size() == 5)
            return xmlImport(testServer(a.at(2)), gb::DBTyp::PostgreSQL, a.at(3), a.at(4).toInt());
    } catch (const gb::DBFehler &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 2;
}
