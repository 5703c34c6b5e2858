/*
 * Loads and stores the rows of the table ListenAusgabe and saves a whole settings order as one
 * unit. Speichere takes the order through fixed stages: the checks of Pruefe, the preparation of
 * two files, one database transaction for pages, lists and further steps, and the completion of
 * the files after the commit. SchreibeListen runs inside that transaction and reports failure by
 * throwing, which Speichere turns into its error text.
 */
#include "core/opening/VoreinSpeichern.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QCoreApplication>

#include <algorithm>

namespace VoreinSpeichern {

std::vector<VoreinListen::Zeile> LadeListen(gb::Datenbank &db)
{
    std::vector<VoreinListen::Zeile> zeilen;
    gb::RowSet rs = DBInterface::DBSelListenAusgabe(db);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        VoreinListen::Zeile z;
        z.nummer = rs.Integer(QStringLiteral("Nummer"));
        z.bereich = rs.Integer(QStringLiteral("Bereich"));
        z.inModellListe = rs.Boolean(QStringLiteral("InModellListe"));
        z.feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        z.feldEnglisch = rs.Text(QStringLiteral("FeldEnglisch"));
        // Without inModellListe the stored flag is not even read and counts as false;
        // SchreibeListen applies the same rule when writing.
        z.modellListe = z.inModellListe && rs.Boolean(QStringLiteral("ModellListe"));
        z.steckbrief = rs.Boolean(QStringLiteral("Steckbrief"));
        z.exportHTML = rs.Boolean(QStringLiteral("ExportHTML"));
        zeilen.push_back(std::move(z));
    }
    rs.Close();
    return zeilen;
}

// Replaces the whole table: an empty list just leaves it empty. Row i takes the i-th of the IDs
// fetched up front, across all groups.
void SchreibeListen(gb::Datenbank &db, const std::vector<VoreinListen::Zeile> &zeilen)
{
    // A failed insert must not leave the table half empty.
    gb::Transaktion t(db);
    DBInterface::DBDelListenAusgabe(db);
    const QStringList ids = Hilfsroutinen::GetUniqueIDs(db, int(zeilen.size()));
    // The rows go in groups of one statement each: a server answers each statement once.
    constexpr size_t Gruppe = 100;
    // With 250 rows the groups are 0-99, 100-199 and 200-249; at nine values a row, one statement
    // binds at most 900.
    for (size_t anfang = 0; anfang < zeilen.size(); anfang += Gruppe) {
        const size_t ende = std::min(zeilen.size(), anfang + Gruppe);
        QStringList marken;
        QVariantList werte;
        for (size_t i = anfang; i < ende; ++i) {
            const VoreinListen::Zeile &z = zeilen[i];
            marken << QStringLiteral("(?,?,?,?,?,?,?,?,?)");
            werte << ids.at(qsizetype(i)) << z.nummer << z.feldDeutsch << z.feldEnglisch
                  << z.bereich << z.inModellListe << (z.inModellListe && z.modellListe)
                  << z.steckbrief << z.exportHTML;
        }
        db.SQLExecute(QStringLiteral("INSERT INTO ListenAusgabe (ID, Nummer, FeldDeutsch, "
                                     "FeldEnglisch, Bereich, InModellListe, ModellListe, "
                                     "Steckbrief, ExportHTML) VALUES ")
                          + marken.join(QLatin1Char(',')),
                      werte);
    }
    // Thrown, not returned, so that a refused commit reaches the caller the same way as a refused
    // statement.
    if (!t.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

// Returns the first complaint in the order general, export, sync, or an empty string when there is
// none. A page missing from the order is skipped.
QString Pruefe(const Auftrag &a)
{
    QString f;
    if (a.allgemein && !(f = VoreinSeiten::PruefeAllgemein(*a.allgemein)).isEmpty())
        return f;
    if (a.exportSeite && !(f = VoreinSeiten::PruefeExport(*a.exportSeite)).isEmpty())
        return f;
    if (a.sync && !(f = VoreinSeiten::PruefeSync(*a.sync)).isEmpty())
        return f;
    return QString();
}

bool Speichere(gb::Datenbank &db, const Auftrag &a, QString &fehler, QString *details)
{
    fehler = Pruefe(a);
    if (!fehler.isEmpty())
        return false;

    // The files are written beside the old ones first, so that a file that cannot be written
    // stops OK before anything is stored.
    SemaDatei::Schreiber sema;
    SyncEinstellungen::Schreiber telefon;
    if (a.sync
        && (!sema.Vorbereite(a.semaPfad, a.sync->sema, fehler)
            || !telefon.Vorbereite(a.sync->direkt, a.sync->port, fehler)))
        return false;

    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // A refused settings write may only be counted, not thrown, so success is judged by whether
    // this count has moved.
    const qint64 fehlerVorher = vor ? vor->Schreibfehler() : 0;
    QString grund;
    int code = 0;
    bool ok = false;
    try {
        gb::Transaktion t(db);
        if (vor) {
            if (a.allgemein)
                VoreinSeiten::SchreibeAllgemein(*vor, *a.allgemein);
            if (a.ausgabe)
                VoreinSeiten::SchreibeAusgabe(*vor, *a.ausgabe);
            if (a.exportSeite)
                VoreinSeiten::SchreibeExport(*vor, *a.exportSeite);
        }
        // Without a settings object the pages are skipped, but lists and further steps still run.
        ok = !vor || vor->Schreibfehler() == fehlerVorher;
        if (ok && a.listen)
            SchreibeListen(db, *a.listen);
        // After the first step that returns false no later one is called.
        for (const auto &schritt : a.weitere)
            ok = ok && schritt();
        // Counted again, since the further steps may have written settings too.
        ok = ok && (!vor || vor->Schreibfehler() == fehlerVorher);
        if (ok)
            ok = t.Commit();
        // Nothing was thrown here, so the reason has to come from the connection.
        if (!ok) {
            grund = db.ErrorMessage();
            code = db.ErrorCode();
        }
    } catch (const gb::DBFehler &e) {
        grund = e.message();
        code = e.code();
        ok = false;
    }
    if (!ok) {
        sema.Verwerfen();
        telefon.Verwerfen();
        Debug::SchreibeDebug(QStringLiteral("Einstellungen nicht gespeichert: ") + grund);
        fehler = StringUtils::ErsetzeText(ResNichtGespeichert(),
                                          DBStoerung::Text(gb::DBFehler(code, grund)));
        if (details)
            *details = grund;
        return false;
    }
    // By now the database is committed: false from here concerns the files alone, and the second
    // is not completed if the first fails.
    return !a.sync || (sema.Abschliessen(fehler) && telefon.Abschliessen(fehler));
}

QString ResNichtGespeichert()
{
    return QCoreApplication::translate(
        "VoreinSpeichern",
        "The settings could not be saved. Nothing was changed.\r\r^1",
        "ResNichtGespeichert");
}

} // namespace VoreinSpeichern
