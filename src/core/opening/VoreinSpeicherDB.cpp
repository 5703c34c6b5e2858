#include "core/opening/VoreinSpeicherDB.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBStart.h"
#include "core/prefs/EinstellungenVorein.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/queries/DBInterface.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

namespace {

const QString tabelle = QStringLiteral("Voreinstellung");

// Numbers from 0 to 999 are cached (and, harmlessly, negative ones down to -999); the key is
// the number in three digits followed by the field name, so no two keys can meet.
bool cachebar(qint64 nummer)
{
    return nummer >= -999 && nummer <= 999;
}

QString schluessel(const QString &feld, qint64 nummer)
{
    const QString ziffern = QStringLiteral("%1").arg(qAbs(nummer), 3, 10, QLatin1Char('0'));
    return (nummer < 0 ? QStringLiteral("-") : QString()) + ziffern + feld;
}

// Replaces the row of one key. Runs inside the caller's savepoint, so that a refused statement
// undoes the whole replacement, the delete included.
void schreibeZeile(gb::Datenbank &db, const QString &feld, qint64 nummer, const QString &wert)
{
    const QVariantList key {feld, nummer};
    if (Dialekt::ErsetzeDurchLoeschen(db)) {
        db.SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"),
                      key);
    } else {
        int zeilen = 0;
        {
            gb::RowSet rs = db.SQLSelect(
                QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"),
                key);
            for (; !rs.AfterLastRow() && zeilen < 2; rs.MoveNext())
                ++zeilen;
            rs.Close();
        }
        if (zeilen == 1) {
            Debug::SchreibeDebug(QStringLiteral("Schreibe SpeichereFeld(") + feld + ')');
            db.SQLExecute(
                QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = ? AND Nummer = ?"),
                {wert, feld, nummer});
            return;
        }
        // Duplicates would make every later read fall back to the default: the write leaves
        // exactly one row.
        if (zeilen > 1)
            db.SQLExecute(
                QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"), key);
    }
    Debug::SchreibeDebug(QStringLiteral("Insert SpeichereFeld(") + feld + ')');
    db.InsertRecord(tabelle,
                    {{QStringLiteral("Feld"), feld},
                     {QStringLiteral("Nummer"), nummer},
                     {QStringLiteral("Wert"), wert}});
}

// Replaces the rows of several keys of one number: on a server, where each statement waits
// for an answer, in one delete and one insert; the result is that of schreibeZeile for each.
void schreibeZeilen(gb::Datenbank &db, const QList<std::pair<QString, QString>> &felder,
                    qint64 nummer)
{
    if (!Dialekt::ErsetzeDurchLoeschen(db) || felder.size() == 1) {
        for (const auto &[feld, wert] : felder)
            schreibeZeile(db, feld, nummer, wert);
        return;
    }
    QStringList marken;
    QStringList zeilen;
    QVariantList schluessel {nummer};
    QVariantList neu;
    for (const auto &[feld, wert] : felder) {
        marken << QStringLiteral("?");
        zeilen << QStringLiteral("(?, ?, ?)");
        schluessel << feld;
        neu << feld << nummer << wert;
    }
    db.SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Nummer = ? AND Feld IN (%1)")
                      .arg(marken.join(QStringLiteral(", "))),
                  schluessel);
    db.SQLExecute(QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) VALUES ")
                      + zeilen.join(QStringLiteral(", ")),
                  neu);
}

} // namespace

void VoreinSpeicherDB::Installiere(const gb::DatenbankPtr &ort)
{
    VoreinSpeicher::Installiere([o = &ort] { return std::make_unique<VoreinSpeicherDB>(*o); },
                                &DBStart::OeffneDB);
    EinstellungenVorein::Installiere();
}

gb::Datenbank *VoreinSpeicherDB::offeneDB() const
{
    gb::Datenbank *db = m_ort->get();
    return db && db->IsOpen() ? db : nullptr;
}

bool VoreinSpeicherDB::LadeFeld(const QString &feld, qint64 nummer, QString &wert)
{
    PufferAbgleichen();
    const QString k = schluessel(feld, nummer);
    const bool offen = m_offeneSchluessel.contains(k);
    gb::Datenbank *db = offeneDB();
    if (db && !offen && cachebar(nummer) && !Ganz(db) && db->TransaktionsTiefe() == 0)
        LadeAlle(*db);
    QString gepuffert;
    if (!offen && PufferLese(feld, nummer, gepuffert)) {
        if (gepuffert == GlobaleDaten::KeinEintrag())
            return false;
        wert = gepuffert;
        return true;
    }
    if (!db)
        return false;
    if (!offen && cachebar(nummer) && Ganz(db) && !m_einzeln.contains(k))
        return false;

    const QVariantList key {feld, nummer};
    int zeilen = 0;
    QString gelesen;
    {
        gb::RowSet rs
            = db->SQLSelect(QStringLiteral("SELECT Wert FROM ") + Dialekt::Einstellungen(*db)
                                + QStringLiteral(" WHERE Feld = ? AND Nummer = ?"),
                            key);
        for (; !rs.AfterLastRow() && zeilen < 2; rs.MoveNext()) {
            if (zeilen == 0)
                gelesen = rs.Text(QStringLiteral("Wert"));
            ++zeilen;
        }
        rs.Close();
    }

    if (zeilen == 0) {
        if (!offen)
            PufferSchreibe(feld, nummer, GlobaleDaten::KeinEintrag());
        return false;
    }
    if (zeilen > 1) {
        // Which of them is meant cannot be told: drop them all, so the default applies until
        // the setting is written again. Nothing is cached; the next read caches the missing row.
        db->SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"),
                       key);
        return false;
    }
    if (gelesen == GlobaleDaten::LeerEintrag())
        gelesen.clear();
    if (!offen)
        PufferSchreibe(feld, nummer, gelesen);
    wert = gelesen;
    return true;
}

bool VoreinSpeicherDB::SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert)
{
    return SpeichereFelder({{feld, wert}}, nummer);
}

bool VoreinSpeicherDB::SpeichereFelder(const QList<std::pair<QString, QString>> &felder,
                                       qint64 nummer)
{
    PufferAbgleichen();
    if (felder.isEmpty())
        return true;
    gb::Datenbank *db = offeneDB();
    if (!db) {
        // Without a database the cache alone holds the value until the program ends.
        for (const auto &[feld, wert] : felder)
            PufferSchreibe(feld, nummer, wert);
        return true;
    }
    // A file open read-only (it is damaged) keeps this run's settings in memory only.
    if (Schreibschutz::Aktiv()) {
        for (const auto &[feld, wert] : felder)
            PufferSchreibe(feld, nummer, wert);
        return true;
    }

    // Each key once: the last value given for it.
    QList<std::pair<QString, QString>> gespeichert;
    QHash<QString, qsizetype> stelle;
    for (const auto &[feld, wert] : felder) {
        const QString w = wert.isEmpty() ? GlobaleDaten::LeerEintrag() : wert;
        const auto it = stelle.constFind(feld);
        if (it != stelle.constEnd()) {
            gespeichert[it.value()].second = w;
        } else {
            stelle.insert(feld, gespeichert.size());
            gespeichert.append({feld, w});
        }
    }
    const int tiefeVorher = db->TransaktionsTiefe();
    // A local file is this copy's alone, so what it read is what the file holds: a key that
    // holds its value already is not written again. A start then writes nothing into a file
    // used before (the window flags), and so never waits for the check of its pages.
    if (Dialekt::IstDatei(*db) && tiefeVorher == 0 && cachebar(nummer)) {
        gespeichert.removeIf([&](const std::pair<QString, QString> &f) {
            QString alt;
            const QString wert = f.second == GlobaleDaten::LeerEintrag() ? QString() : f.second;
            try {
                return LadeFeld(f.first, nummer, alt) && alt == wert;
            } catch (const gb::DBFehler &) {
                return false; // the write tells the failure
            }
        });
        if (gespeichert.isEmpty()) {
            for (const auto &[feld, wert] : felder)
                PufferSchreibe(feld, nummer, wert);
            return true;
        }
    }
    // The check of the file decides first, as at any write: found damaged, the file is kept
    // read-only, or another database takes its place, and the settings stay in memory as they
    // do read-only, instead of a write that the file refuses.
    if (db->SchreibenGehalten()) {
        db->Entscheide();
        if (offeneDB() != db || Schreibschutz::Aktiv(*db)) {
            for (const auto &[feld, wert] : felder)
                PufferSchreibe(feld, nummer, wert);
            return true;
        }
    }
    bool ok = false;
    try {
        if (!DBInterface::DBTransactionBegin(db)) {
            // Without a bracket a PostgreSQL delete could not be undone: write nothing.
            Debug::DBErrorDebug(db);
            ++m_schreibfehler;
            return false;
        }
        ok = db->Tolerant([&] { schreibeZeilen(*db, gespeichert, nummer); });
        if (!ok)
            Debug::DBErrorDebug(db);
        const bool abgeschlossen = DBInterface::DBTransactionCommit(db);
        ok = ok && abgeschlossen;
    } catch (const gb::DBFehler &) {
        // The savepoint itself was refused: the bracket cannot be trusted any more.
        if (db->TransaktionsTiefe() > tiefeVorher)
            DBInterface::DBTransactionRollback(db);
        Debug::DBErrorDebug(db);
        ok = false;
    }
    if (!ok) {
        ++m_schreibfehler;
        return false;
    }

    for (const auto &[feld, wert] : felder) {
        if (tiefeVorher > 0 && cachebar(nummer)) {
            // The caller's transaction may still be rolled back: until it has ended, the key
            // is read from the table, which on this connection shows the value written so far.
            const QString k = schluessel(feld, nummer);
            VorEinPuffer.remove(k);
            m_offeneSchluessel.insert(k);
            m_einzeln.insert(k);
            m_offeneDB = db;
        } else {
            PufferSchreibe(feld, nummer, wert);
        }
    }
    return true;
}

void VoreinSpeicherDB::LadeAlle(gb::Datenbank &db)
{
    gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT Feld, Nummer, Wert FROM ")
                                     + Dialekt::Einstellungen(db)
                                     + QStringLiteral(" WHERE Nummer >= ? AND Nummer <= ?"),
                                 {qint64(-999), qint64(999)});
    QHash<QString, QString> gelesen;
    QSet<QString> doppelt;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString k
            = schluessel(rs.Text(QStringLiteral("Feld")), rs.Integer(QStringLiteral("Nummer")));
        QString w = rs.Text(QStringLiteral("Wert"));
        if (w == GlobaleDaten::LeerEintrag())
            w.clear();
        if (gelesen.contains(k))
            doppelt.insert(k);
        gelesen.insert(k, w);
    }
    rs.Close();
    // Which of a key's rows is meant cannot be told here: its own read drops them.
    for (const QString &k : std::as_const(doppelt))
        gelesen.remove(k);
    // What this store read or wrote before stays as it was.
    for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it) {
        if (!VorEinPuffer.contains(it.key()))
            VorEinPuffer.insert(it.key(), it.value());
    }
    m_einzeln = doppelt;
    m_ganz = &db;
}

void VoreinSpeicherDB::ResetPuffer()
{
    VorEinPuffer.clear();
    m_offeneSchluessel.clear();
    m_offeneDB = nullptr;
    m_ganz = nullptr;
    m_einzeln.clear();
}

void VoreinSpeicherDB::VergissFeld(const QString &feld, qint64 nummer)
{
    const QString k = schluessel(feld, nummer);
    VorEinPuffer.remove(k);
    m_einzeln.insert(k);
}

bool VoreinSpeicherDB::PufferLese(const QString &feld, qint64 nummer, QString &wert) const
{
    if (!cachebar(nummer))
        return false;
    const auto it = VorEinPuffer.constFind(schluessel(feld, nummer));
    if (it == VorEinPuffer.constEnd())
        return false;
    wert = it.value();
    return true;
}

void VoreinSpeicherDB::PufferSchreibe(const QString &feld, qint64 nummer, const QString &wert)
{
    if (!cachebar(nummer))
        return;
    VorEinPuffer.insert(schluessel(feld, nummer), wert);
}

void VoreinSpeicherDB::PufferAbgleichen()
{
    if (m_offeneSchluessel.isEmpty())
        return;
    gb::Datenbank *db = offeneDB();
    if (db == m_offeneDB && db && db->TransaktionsTiefe() > 0)
        return;
    m_offeneSchluessel.clear();
    m_offeneDB = nullptr;
}
