#include "core/schema/DBAktualisieren.h"
#include "core/dbbase/Dialekt.h"
#include "core/util/StringUtils.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/schema/DBAktualisierenBilder.h"
#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <vector>

namespace DBAktualisieren {

// ---------------------------------------------------------------------------------------------
// Shared by the upgrade's files

namespace Intern {

namespace {
bool reorganisationAusstehend = false;
}

gb::Datenbank &Offen(gb::Datenbank *db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    return *db;
}

void ErzwungenesEnde(const QString &text)
{
    Hooks::Message(Programm::MitName(text));
    GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

bool Beendet()
{
    return GlobaleDaten::ForceQuit || Hooks::QuitRequested();
}

void StrukturFehler(const gb::DBFehler &e)
{
    Debug::SchreibeDebug(e.message());
    ErzwungenesEnde(ResFehlerUpdateDB());
}

void FuellFehler(const gb::DBFehler &e)
{
    Debug::SchreibeDebug(e.message());
    Hooks::Message(ResFehlerUpdateDB());
}

void MerkeReorganisation()
{
    reorganisationAusstehend = true;
}

bool NimmReorganisation()
{
    const bool r = reorganisationAusstehend;
    reorganisationAusstehend = false;
    return r;
}

} // namespace Intern

using namespace Intern;

namespace {

constexpr qint64 AeltestesSchema = 17;

struct Schritt
{
    qint64 nummer;
    bool (*struktur)(gb::Datenbank *, int);
    void (*fuellung)(gb::Datenbank *, int);
};

const Schritt schritte[] = {
    {17, AktualisiereDB17, InitialisiereDB17},
    {18, AktualisiereDB18, InitialisiereDB18},
    {19, AktualisiereDB19, InitialisiereDB19},
    {20, AktualisiereDB20, InitialisiereDB20},
};

// From this step on, each step adds the columns of the fields that name it.
constexpr qint64 ErsterFeldSchritt = 21;

qint64 gespeichertesSchema(gb::Datenbank &db)
{
    // A database without a settings table has no schema row either.
    if (!db.Tabellen().contains(QStringLiteral("voreinstellung")))
        return SchemaUnbekannt;
    return GetDBSchema(&db);
}

QString sicherungsPfad(const QFileInfo &fi)
{
    const QString suffix = fi.suffix().isEmpty() ? QStringLiteral("rsd") : fi.suffix();
    const QString basis
        = fi.absoluteDir().filePath(fi.completeBaseName() + QLatin1Char('-')
                                    + Uhr::Jetzt().toString(QStringLiteral("yyMMddHHmm")));
    QString pfad = basis + QLatin1Char('.') + suffix;
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = basis + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + suffix;
    return pfad;
}

// Copies the file of a local database beside itself before the upgrade changes it. Runs inside
// the upgrade's transaction after its first read, so the shared lock keeps other writers out
// while the bytes are copied.
bool sichereDatei(gb::Datenbank &db)
{
    const QFileInfo fi(db.Pfad());
    const QString ziel = sicherungsPfad(fi);
    QFile quelle(fi.absoluteFilePath());
    QSaveFile kopie(ziel);
    bool ok = quelle.open(QIODevice::ReadOnly) && kopie.open(QIODevice::WriteOnly);
    while (ok && !quelle.atEnd()) {
        const QByteArray block = quelle.read(1 << 20);
        ok = !block.isEmpty() && kopie.write(block) == block.size();
    }
    ok = ok && quelle.error() == QFileDevice::NoError && Datei::Festschreiben(kopie);
    if (!ok) {
        kopie.cancelWriting();
        Debug::SchreibeDebug(QStringLiteral("Sicherung vor dem Update fehlgeschlagen: ") + ziel);
        ErzwungenesEnde(ResSicherungFehler().replace(QStringLiteral("^1"), ziel));
        return false;
    }
    Debug::SchreibeDebug(QStringLiteral("Sicherung vor dem Update: ") + ziel);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The driver

bool AktualisiereDB(gb::Datenbank *dbp, int typ)
{
    if (Beendet())
        return false;
    gb::Datenbank &db = Offen(dbp);
    NimmReorganisation();
    bool verdichten = false;
    {
        gb::Transaktion tx(db);
        const qint64 n = gespeichertesSchema(db);
        if (n < AeltestesSchema) {
            ErzwungenesEnde(ResKeinUpdate());
            return false;
        }
        const bool schritteNoetig = n < AktuellesSchema;
        // A file of the current schema made before the main list's layout is converted once,
        // under the same rules as an upgrade; a newer schema is not the driver's to touch.
        const bool umordnen = n <= AktuellesSchema && ListenLayoutFehlt(&db);
        if ((schritteNoetig || umordnen) && Dialekt::IstDatei(db) && !sichereDatei(db))
            return false;
        // The seed rows of the steps take their IDs above every ID the tables hold now.
        if (schritteNoetig || umordnen)
            Hilfsroutinen::LadeUniqueID(db, false);
        for (const Schritt &s : schritte) {
            if (n > s.nummer)
                continue;
            if (s.struktur(&db, typ) && !Beendet())
                s.fuellung(&db, typ);
            if (Beendet()) {
                NimmReorganisation();
                return false;
            }
        }
        for (qint64 s = ErsterFeldSchritt; s < AktuellesSchema; ++s) {
            if (n > s)
                continue;
            const std::vector<ModellFelder::Feld> felder = FelderDesSchritts(s);
            if (AktualisiereFelder(&db, typ, felder) && !Beendet())
                InitialisiereFelder(&db, felder);
            if (Beendet()) {
                NimmReorganisation();
                return false;
            }
        }
        // Steps 19 and later add their columns at the end, behind the pictures.
        verdichten = n <= AktuellesSchema && SetzeListenLayout(&db);
        if (schritteNoetig) {
            Hilfsroutinen::ErzeugeIDSequenz(db);
            SetDBSchema(&db);
            SetDBVersion(&db, StringUtils::GetProgVersion());
            if (Beendet())
                return false;
        }
        if (!tx.Commit()) {
            // Nothing of the upgrade was kept: the database is as it was before. A reader that
            // holds the file (another copy of the program) keeps the commit from writing.
            Debug::SchreibeDebug(QStringLiteral("Commit ohne aktive Transaktion: ")
                                 + db.ErrorMessage());
            NimmReorganisation();
            if (!Beendet())
                ErzwungenesEnde(db.ErrorCode() == gb::DBFehlerGesperrt ? ResSchreibGesperrt()
                                                                       : ResFehlerUpdateDB());
            return false;
        }
    }
    if (NimmReorganisation()) {
        verdichten = false;
        if (db.TransaktionsTiefe() == 0) {
            try {
                Hilfsroutinen::Reorganisieren(&db, true);
            } catch (const gb::DBFehler &e) {
                // The upgrade is committed; a failed compaction only costs space.
                Debug::SchreibeDebug(e.message());
            }
        } else {
            Debug::SchreibeDebug(
                QStringLiteral("Reorganisation nach dem Update übersprungen: Transaktion offen"));
        }
    }
    // A rebuild leaves the old rows' pages free: a file of pictures would keep twice its size.
    if (verdichten && db.TransaktionsTiefe() == 0) {
        try {
            Fortschritt::Sichtbar fenster(true);
            Fortschritt::Fortschritt().SetzeStart(Hilfsroutinen::ResReorgFortschritt(), 0);
            db.SQLExecute(QStringLiteral("VACUUM"));
        } catch (const gb::DBFehler &e) {
            // The rebuild is committed; a failed compaction only costs space.
            Debug::SchreibeDebug(e.message());
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Step 17: Modelle with the date type for Bild1Eingearbeitet

namespace {

// Modelle as step 17 builds it: the first column of each picture group still named "Pict",
// without the main list's covering index, which names later columns (the driver adds it).
DBSchema::Tabelle modelle17()
{
    DBSchema::Tabelle t = DBSchema::Tabelle_(QStringLiteral("Modelle"));
    t.indexe.removeIf([](const DBSchema::Index &i) { return i.nurLokal; });
    for (DBSchema::Spalte &s : t.spalten) {
        if (s.name.startsWith(QLatin1String("Bild")) && s.name.endsWith(QLatin1String("PNG")))
            s.name.replace(QStringLiteral("PNG"), QStringLiteral("Pict"));
    }
    return t;
}

QVariant datumWert(gb::Datenbank &db, const QVariant &alt)
{
    if (alt.isNull())
        return QVariant();
    switch (alt.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return gb::DatumText(gb::DatumAusWert(alt));
    case QMetaType::QString: {
        const QDateTime d = gb::DatumAusWert(alt);
        if (d.isValid())
            return gb::DatumText(d);
        // A text that is no date stays where the column can hold it.
        return Dialekt::SpaltenOhneTyp(db) ? alt : QVariant();
    }
    default:
        // Such as the flag that the old type of Bild1Eingearbeitet held: no date to carry.
        return QVariant();
    }
}

qint64 zeilen(gb::Datenbank &db, const QString &tabelle)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toLongLong();
}

} // namespace

bool AktualisiereDB17(gb::Datenbank *, int)
{
    return true;
}

bool IsFalschTyp(gb::Datenbank *db)
{
    const auto spalten = Offen(db).Spalten(QStringLiteral("Modelle"));
    for (const auto &[name, typ] : spalten) {
        if (name.compare(QLatin1String("Bild1Eingearbeitet"), Qt::CaseInsensitive) == 0)
            return typ == QLatin1String("bool");
    }
    return false;
}

void InitialisiereDB17(gb::Datenbank *dbp, int typ)
{
    gb::Datenbank &db = Offen(dbp);
    if (!IsFalschTyp(&db))
        return;
    const DBSchema::Tabelle neu = modelle17();
    const QString temp = QStringLiteral("ModelleTemp");

    db.SQLExecute(QStringLiteral("Alter table Modelle rename to ModelleTemp"));
    Debug::DBErrorDebug(&db);
    // The renamed table keeps its indexes under their names; free them for the new table.
    for (const DBSchema::Index &i : neu.indexe)
        db.SQLExecute(QStringLiteral("Drop Index if exists ") + i.name);
    db.SQLExecute(DBSchema::CreateTable(neu, typ, SpaltenAbSchema19()));
    for (const DBSchema::Index &i : neu.indexe)
        db.SQLExecute(DBSchema::CreateIndex(neu, i, typ));

    QVector<const DBSchema::Spalte *> spalten;
    for (const DBSchema::Spalte &s : neu.spalten) {
        if (!SpaltenAbSchema19().contains(s.name, Qt::CaseInsensitive))
            spalten << &s;
    }
    std::vector<std::pair<int, QString>> bildSpalten;
    for (int i = 0; i < spalten.size(); ++i) {
        if (spalten.at(i)->typ == QLatin1String("Blob"))
            bildSpalten.emplace_back(i, spalten.at(i)->name);
    }
    qint64 kopiert = 0;
    BildKopie bilder(db, std::move(bildSpalten), [&](const QVector<QVariant> &alt) {
        gb::DatabaseRow zeile;
        for (int i = 0; i < spalten.size(); ++i) {
            const DBSchema::Spalte &s = *spalten.at(i);
            QVariant v = alt.at(i);
            if (s.typ == QLatin1String("Date"))
                v = datumWert(db, v);
            zeile.append({s.name, v});
        }
        db.InsertRecord(QStringLiteral("Modelle"), zeile);
        Debug::DBErrorDebug(&db);
        ++kopiert;
    });

    // The server hands a result over row by row and drops it when another statement runs, so
    // there the rows (which hold only the IDs of their pictures) are read first. A local file
    // streams them, pictures and all.
    QVector<QVector<QVariant>> gelesen;
    gb::RowSet rs = db.SQLSelect(QStringLiteral("Select * from ModelleTemp"));
    QVector<int> quelle;
    for (const DBSchema::Spalte *s : std::as_const(spalten))
        quelle << rs.ColumnIndex(s->name);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        QVector<QVariant> alt;
        alt.reserve(quelle.size());
        for (const int i : std::as_const(quelle))
            alt << (i < 0 ? QVariant() : rs.Value(i));
        if (Dialekt::ErgebnisVorSchreibenLesen(db))
            gelesen << alt;
        else
            bilder.Kopiere(alt);
    }
    rs.Close();
    for (const QVector<QVariant> &alt : std::as_const(gelesen))
        bilder.Kopiere(alt);
    bilder.Ende();

    // The old table goes only when every row arrived.
    if (zeilen(db, temp) != kopiert || zeilen(db, QStringLiteral("Modelle")) != kopiert)
        throw gb::DBFehler(-1, QStringLiteral("Modelle: nicht alle Zeilen kopiert"));
    bilder.AlteFreigeben();
    db.SQLExecute(QStringLiteral("drop table ModelleTemp"));
    Debug::DBErrorDebug(&db);

    if (db.TransaktionsTiefe() > 0)
        MerkeReorganisation();
    else
        Hilfsroutinen::Reorganisieren(&db, true);
}

// ---------------------------------------------------------------------------------------------
// Texts

QString ResSchreibGeschuetzt(const QString &)
{
    return QCoreApplication::translate("DBAktualisieren",
                                       "The database is write protected.\r\r^P cannot use it "
                                       "therefore. Please remove the write protection and start "
                                       "^P again.",
                                       "ResSchreibGeschuetzt");
}

QString ResSchreibGesperrt(const QString &)
{
    return QCoreApplication::translate("DBAktualisieren",
                                       "The database is locked.\r\r^P cannot use it therefore. "
                                       "Please remove the write protection and start ^P again.",
                                       "ResSchreibGesperrt");
}

QString ResFehlerNeuer(const QString &)
{
    return QCoreApplication::translate("DBAktualisieren",
                                       "You used a newer Version of ^P the last time.\r\rThe "
                                       "selected database can't be used with this version of ^P.",
                                       "ResFehlerNeuer");
}

QString ResBackupAusgewaehlt(const QString &)
{
    return QCoreApplication::translate(
        "DBAktualisieren",
        "You selected a backup file of ^P.\r\rPlease select a valid database file or remove the "
        "date (Format: -YYMMDDHHMM) from the file.",
        "ResBackupAusgewählt");
}

QString ResKeineDatenbank(const QString &)
{
    return QCoreApplication::translate(
        "DBAktualisieren",
        "The file ^1 cannot be used as a database of ^P: it is not a database or it is "
        "damaged.\r\r^P has not changed the file.",
        "ResKeineDatenbank");
}

QString ResSicherungFehler(const QString &)
{
    return QCoreApplication::translate(
        "DBAktualisieren",
        "The database must be updated, but it could not be backed up first to the file "
        "^1.\r\r^P has not changed the database.",
        "ResSicherungFehler");
}

} // namespace DBAktualisieren
