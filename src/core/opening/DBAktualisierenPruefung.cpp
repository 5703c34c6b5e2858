#include "core/opening/DBAktualisierenPruefung.h"

#include "core/dbbase/Dialekt.h"
#include "core/opening/DBPruefung.h"
#include "core/rescue/Rettung.h"
#include "core/rescue/RettungsOrdner.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <utility>

namespace DBAktualisieren {

using namespace Intern;

namespace {

bool ohneSchreibrecht(const QFileInfo &fi)
{
    // Root may write anything, so the permission bits tell what the user meant.
    return !fi.isWritable() || !(fi.permissions() & QFileDevice::WriteOwner);
}

void meldeKeineDatenbank(const QString &datei, const QString &grund)
{
    Debug::SchreibeDebug(grund);
    Hooks::Message(Programm::MitName(
        ResKeineDatenbank().replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei))));
}

// A file that the library refuses as no database or a damaged one (e), read by the rescue's
// own reading of its pages: a database of this program whose header is damaged (its page size,
// its count of pages) is a damaged file like any other, to be opened read-only or rescued, as
// seiten then says. nullopt where it is no file of this program of the current schema, or e
// tells no damage: the refusal stands.
std::optional<bool> eigeneBeschaedigte(const QString &datei, Seiten *seiten, const gb::DBFehler &e)
{
    if (!seiten || !Dialekt::IstSchaden(e.code()))
        return std::nullopt;
    const Rettung::Erkennung erkannt = Rettung::Erkenne(datei);
    if (!erkannt.programm)
        return std::nullopt;
    Debug::SchreibeDebug(QStringLiteral("Datei des Programms, beschädigt: ") + e.message());
    if (!TesteNeuer(erkannt.schema) || !TesteBackup(datei))
        return false;
    // Read-only use needs the current schema, as for any damaged file.
    if (erkannt.schema != AktuellesSchema && erkannt.schema != SchemaUnbekannt)
        return std::nullopt;
    *seiten = Seiten::Beschaedigt;
    return !Beendet();
}

enum class Zugriff { Frei, Gesperrt, NurLesen };

// Whether this connection could write now: another connection holding a write transaction
// makes an immediate transaction wait and then fail as busy.
Zugriff schreibZugriff(gb::Datenbank &db)
{
    if (db.TryExecute(QStringLiteral("BEGIN IMMEDIATE"))) {
        db.TryExecute(QStringLiteral("ROLLBACK"));
        return Zugriff::Frei;
    }
    if (Dialekt::IstSperre(db.ErrorCode()))
        return Zugriff::Gesperrt;
    if (Dialekt::IstNurLesen(db.ErrorCode()))
        return Zugriff::NurLesen;
    throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

// Reads every page once, so that a damaged file is found before anything is written into it.
// A read that fails for another reason (the file is busy) raises.
Seiten liesSeiten(gb::Datenbank &db)
{
    QString text;
    switch (DBPruefung::Pruefe(db, &text)) {
    case DBPruefung::Befund::Heil:
        return Seiten::Heil;
    case DBPruefung::Befund::Beschaedigt:
        return Seiten::Beschaedigt;
    case DBPruefung::Befund::Ungeprueft:
        break;
    }
    throw gb::DBFehler(db.ErrorCode() ? db.ErrorCode() : -1, text);
}

// A damaged file that had a journal or write-ahead log beside it, and the copy made with them,
// which the library played into: its connection reads the copy in the file's place, and the
// copy's folder goes with that connection.
struct Gespielt
{
    QString datei;
    QString kopie;
    std::shared_ptr<RettungsOrdner::Ordner> ordner;
};

Gespielt &gespielt()
{
    static Gespielt g;
    return g;
}

quint32 grossEndian(const QByteArray &b, int von, int laenge)
{
    quint32 n = 0;
    for (int i = von; i < von + laenge; ++i)
        n = (n << 8) | static_cast<unsigned char>(b.at(i));
    return n;
}

// A file cut short: damaged, of this schema, or refused.
bool gekuerzt(const QString &datei, Seiten *seiten)
{
    if (!seiten) {
        meldeKeineDatenbank(datei, QStringLiteral("Datei kürzer als ihre Seiten"));
        return false;
    }
    qint64 schema = SchemaUnbekannt;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei, true);
        try {
            schema = GetDBSchema(db.get(), true);
        } catch (const gb::DBFehler &e) {
            // The settings' page may lie past the cut.
            if (!Dialekt::IstSchaden(e.code()))
                throw;
        }
        if (schema == SchemaUnbekannt && DBSchema::HatAufbau(*db))
            schema = AktuellesSchema;
        db->Close();
    } catch (const gb::DBFehler &e) {
        if (const std::optional<bool> eigen = eigeneBeschaedigte(datei, seiten, e))
            return *eigen;
        meldeKeineDatenbank(datei, e.message());
        return false;
    }
    if (!TesteNeuer(schema) || !TesteBackup(datei))
        return false;
    // Read-only use needs the current schema, as for any damaged file.
    if (schema != AktuellesSchema) {
        meldeKeineDatenbank(datei, QStringLiteral("Datei kürzer als ihre Seiten"));
        return false;
    }
    *seiten = Seiten::Beschaedigt;
    return !Beendet();
}

} // namespace

gb::DatenbankPtr OeffneGeprueft(const QString &datei, Seiten seiten)
{
    if (seiten == Seiten::Beschaedigt && gespielt().ordner
        && gespielt().datei == QFileInfo(datei).absoluteFilePath()) {
        const Gespielt g = std::exchange(gespielt(), Gespielt());
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(g.kopie);
        db->HalteSperre(g.ordner);
        return db;
    }
    if (seiten == Seiten::Beschaedigt && !IstVollstaendig(datei))
        return gb::Datenbank::OeffneSQLiteLesend(datei, true);
    try {
        return gb::Datenbank::OeffneSQLite(datei, false);
    } catch (const gb::DBFehler &e) {
        // A damaged header keeps the library from its list of tables: the file is opened as far
        // as the library reads it, and read by the rescue's own reading.
        if (seiten != Seiten::Beschaedigt || !Dialekt::IstSchaden(e.code()))
            throw;
        return gb::Datenbank::OeffneSQLiteLesend(datei, true);
    }
}

bool IstVollstaendig(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(100);
    if (kopf.size() < 100)
        return false;
    quint64 seite = grossEndian(kopf, 16, 2);
    if (seite == 1)
        seite = 65536;
    const quint32 seiten = grossEndian(kopf, 28, 4);
    // The page count is only kept up by SQLite 3.7 and later, which marks it valid by copying
    // the change counter beside it; without the mark there is nothing to hold the size to.
    if (seiten == 0 || grossEndian(kopf, 24, 4) != grossEndian(kopf, 92, 4))
        return true;
    return quint64(f.size()) >= seite * seiten;
}

bool IstSchreibgeschuetzt(const QString &datei)
{
    const QFileInfo fi(datei);
    // SQLite puts its journal beside the file, so the folder must take new files as well.
    const QFileInfo ordner(fi.absolutePath());
    return ohneSchreibrecht(fi) || ohneSchreibrecht(ordner);
}

bool IstBackupName(const QString &dateiName, const QDate &geaendert)
{
    const int strich = dateiName.indexOf(QLatin1Char('-'));
    if (strich < 0 || !geaendert.isValid())
        return false;
    const QString teil = dateiName.mid(strich + 1, 6);
    const QString datum
        = QStringLiteral("%1").arg(geaendert.year(), 4, 10, QLatin1Char('0')).right(2)
        + QStringLiteral("%1").arg(geaendert.month(), 2, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(geaendert.day(), 2, 10, QLatin1Char('0'));
    return teil == datum;
}

bool TesteNeuer(qint64 schema)
{
    if (schema <= AktuellesSchema)
        return true;
    ErzwungenesEnde(ResFehlerNeuer());
    return false;
}

bool TesteBackup(const QString &datei)
{
    const QFileInfo fi(datei);
    if (!IstBackupName(fi.fileName(), fi.lastModified().date()))
        return true;
    ErzwungenesEnde(ResBackupAusgewaehlt());
    return false;
}

bool Versionspruefung(gb::Datenbank *db)
{
    if (Beendet())
        return false;
    gb::Datenbank &d = Offen(db);
    if (!d.Tabellen().contains(QStringLiteral("voreinstellung")))
        return true; // no schema row: the driver refuses it as too old
    return TesteNeuer(GetDBSchema(&d));
}

bool Versionspruefung(const QString &datei, Seiten *seiten)
{
    gespielt() = Gespielt();
    if (datei.isEmpty() || Beendet() || !QFileInfo(datei).isFile())
        return false;
    if (IstSchreibgeschuetzt(datei)) {
        ErzwungenesEnde(ResSchreibGeschuetzt());
        return false;
    }

    // A file cut short (an interrupted copy, a full disk) is damaged where the cut lies: it may
    // be read as far as it goes, read-only, when it is of this schema.
    if (!IstVollstaendig(datei))
        return gekuerzt(datei, seiten);

    // A journal beside the file means a run ended in the middle of a write: then every page
    // is read before the file is used. SQLite rolls the journal back when the file opens.
    const bool unsauber = QFileInfo::exists(datei + QStringLiteral("-journal"))
        || Hilfsroutinen::NimmJournalGefunden(datei);

    // What SQLite would play into the file (a journal, or another program's write-ahead log) is
    // played into a copy, which is read whole first: a damaged file and its journal stay as
    // they are, and only the copy is read in its place; a sound one is opened as ever.
    std::unique_ptr<RettungsOrdner::Ordner> ordner;
    QString kopie;
    Seiten vorab = Seiten::Ungelesen;
    if (RettungsOrdner::HatJournal(datei)) {
        QString warum;
        try {
            ordner = RettungsOrdner::MitJournal(datei, kopie, warum);
            if (ordner) {
                const gb::DatenbankPtr k = gb::Datenbank::OeffneSQLite(kopie, false);
                vorab = liesSeiten(*k);
                k->Close();
            }
        } catch (const gb::DBFehler &e) {
            meldeKeineDatenbank(datei, e.message());
            return false;
        }
        if (!ordner)
            Debug::SchreibeDebug(QStringLiteral("Journal ohne Kopie in die Datei gespielt: ")
                                 + warum);
        if (vorab != Seiten::Beschaedigt)
            ordner.reset();
    }

    // The check's own connection closes with its last owner on every way out.
    gb::DatenbankPtr verbindung;
    try {
        verbindung = gb::Datenbank::OeffneSQLite(ordner ? kopie : datei, false);
    } catch (const gb::DBFehler &e) {
        if (Dialekt::IstSperre(e.code())) {
            ErzwungenesEnde(ResSchreibGesperrt());
            return false;
        }
        if (const std::optional<bool> eigen = eigeneBeschaedigte(datei, seiten, e))
            return *eigen;
        meldeKeineDatenbank(datei, e.message());
        return false;
    }
    gb::Datenbank &db = *verbindung;

    qint64 schema = 0;
    Seiten gelesen = vorab;
    bool stempeln = false;
    try {
        switch (schreibZugriff(db)) {
        case Zugriff::Frei:
            break;
        case Zugriff::Gesperrt:
            ErzwungenesEnde(ResSchreibGesperrt());
            return false;
        case Zugriff::NurLesen:
            ErzwungenesEnde(ResSchreibGeschuetzt());
            return false;
        }
        // Reading every page here would cost seconds on every start of a file full of
        // pictures: the pages are read here where they may have been left half-written (a
        // journal was found) and before anything is written into the file; otherwise beside
        // the work on it (DBPruefung::Begleite).
        if (unsauber && gelesen == Seiten::Ungelesen)
            gelesen = liesSeiten(db);
        if (!db.Tabellen().contains(QStringLiteral("voreinstellung"))) {
            meldeKeineDatenbank(datei, QStringLiteral("Tabelle Voreinstellung fehlt"));
            return false;
        }
        try {
            schema = GetDBSchema(&db);
        } catch (const gb::DBFehler &e) {
            // The settings' own key index may be what is damaged: once every page has been read
            // and found damaged, the row is read without it, for the read-only run.
            if (!seiten || !Dialekt::IstSchaden(e.code()))
                throw;
            if (gelesen == Seiten::Ungelesen)
                gelesen = liesSeiten(db);
            if (gelesen != Seiten::Beschaedigt)
                throw;
            try {
                schema = GetDBSchema(&db, true);
            } catch (const gb::DBFehler &f) {
                // The row itself is lost: a file with exactly this program's tables is one of
                // its schema, which its rescue holds to.
                if (!Dialekt::IstSchaden(f.code()) || !DBSchema::HatAufbau(db))
                    throw;
                schema = AktuellesSchema;
            }
        }
        const bool umbau
            = schema < AktuellesSchema || (schema == AktuellesSchema && ListenLayoutFehlt(&db));
        // A damaged file is never stamped.
        stempeln = umbau || (gelesen != Seiten::Beschaedigt && !StempelAktuell(&db));
        if (gelesen == Seiten::Ungelesen && stempeln)
            gelesen = liesSeiten(db);
        // Read-only use needs the current schema: a damaged older file cannot be used at all.
        if (gelesen == Seiten::Beschaedigt && (!seiten || umbau)) {
            meldeKeineDatenbank(datei, QStringLiteral("quick_check meldet Fehler"));
            return false;
        }
    } catch (const gb::DBFehler &e) {
        if (Dialekt::IstSperre(e.code())) {
            ErzwungenesEnde(ResSchreibGesperrt());
            return false;
        }
        if (const std::optional<bool> eigen = eigeneBeschaedigte(datei, seiten, e))
            return *eigen;
        meldeKeineDatenbank(datei, e.message());
        return false;
    }

    // A newer schema and a backup copy are refused before anything is written to the file.
    if (!TesteNeuer(schema) || !TesteBackup(datei))
        return false;
    if (gelesen == Seiten::Beschaedigt) {
        *seiten = gelesen;
        if (ordner)
            gespielt() = {QFileInfo(datei).absoluteFilePath(), kopie, std::move(ordner)};
        return !Beendet();
    }

    try {
        if (!AktualisiereDB(&db, gb::DBTyp::SQLite))
            return false;
        if (seiten)
            *seiten = gelesen;
        // A file stamped so already is not written: a start writes nothing into it.
        if (!stempeln)
            return !Beendet();
        // The stamp replaces two rows by delete and insert: both or neither.
        gb::Transaktion tx(db);
        SetDBVersion(&db, StringUtils::GetProgVersion());
        SetDBSchema(&db);
        if (!tx.Commit()) {
            // Neither row was written: the file is as it was, and unstamped it is not used.
            Debug::SchreibeDebug(QStringLiteral("Stempel nicht geschrieben: ") + db.ErrorMessage());
            if (!Beendet())
                ErzwungenesEnde(Dialekt::IstSperre(db.ErrorCode()) ? ResSchreibGesperrt()
                                                                   : ResFehlerUpdateDB());
            return false;
        }
    } catch (const gb::DBFehler &e) {
        // Rolled back already: the file is as it was.
        Debug::SchreibeDebug(e.message());
        if (!Beendet())
            ErzwungenesEnde(Dialekt::IstSperre(e.code()) ? ResSchreibGesperrt()
                                                         : ResFehlerUpdateDB());
        return false;
    }
    return !Beendet();
}

} // namespace DBAktualisieren
