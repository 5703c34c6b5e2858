/*
 * Turns the rows of a model's sub-record tables into text cells for display, and copies or deletes
 * such records. The list methods share one loop, which lets a lambda per list fill the cells, then
 * adds the record ID. A single copy reads its source row, has neu write the new ID and the target
 * model into it, and inserts it. Single copies and deletes do their work inside a Klammer and call
 * Fertig last, so an exception on the way skips Fertig. The database reference is the only state,
 * so the list methods read afresh on each call.
 */
#include "core/modeleditor/UnterListen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <cmath>

namespace {

using ModelleAktionen::Intern::Klammer;
using ModelleAktionen::Intern::LiesAlle;
// Preset texts read once per list build.
using Vorgaben = UnterSatz::VorgabeTexte;

// Expects rs to stand on its first row already, since the loop tests for the end before it moves.
// The ID is read after fuelle has run, so a lambda only has to set the cells and any hidden
// values; an ID it set itself would be overwritten. A select without rows gives an empty vector.
template<typename Fn> std::vector<UnterListen::Zeile> zeilen(gb::RowSet rs, Fn fuelle)
{
    std::vector<UnterListen::Zeile> ergebnis;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        UnterListen::Zeile z;
        fuelle(rs, z);
        z.id = rs.Text(QStringLiteral("ID"));
        ergebnis.push_back(std::move(z));
    }
    rs.Close();
    return ergebnis;
}

// A NULL date becomes an empty cell; the column is tested first, so Date is only called on a
// column that holds a value.
QString datum(const gb::RowSet &rs, const char *spalte)
{
    const QString name = QLatin1String(spalte);
    return rs.IsNull(name) ? QString() : StringUtils::Date2Text(rs.Date(name));
}

// The first row of a select, or nothing.
std::optional<ModelleAktionen::Intern::Zeile> quelle(const char *tabelle, gb::RowSet rs)
{
    // Einfuegen is later called with the database alone, so the table name is handed over here,
    // together with the rows.
    QVector<ModelleAktionen::Intern::Zeile> alle = LiesAlle(QLatin1String(tabelle), std::move(rs));
    if (alle.isEmpty())
        return std::nullopt;
    return alle.first();
}

// Gives the row a new ID of db under the model, with the record dates of a row made here.
QString neu(gb::Datenbank &db, ModelleAktionen::Intern::Zeile &z, const QString &modellID,
            bool datumsSpalten)
{
    // The ID is both written into the row and returned, because callers need it after the insert:
    // to hang spare parts on the copy, to select it again for its picture, or to hand it to their
    // own caller.
    const QString id = Hilfsroutinen::GetUniqueID(db);
    z.Setze(QStringLiteral("ID"), id);
    z.Setze(QStringLiteral("ModellID"), modellID);
    // Zugbildung rows are copied with false here, so these two columns are not touched for them.
    if (datumsSpalten) {
        z.Setze(QStringLiteral("Eingearbeitet"), gb::DatumText(Hilfsroutinen::GetDatumUngueltig()));
        z.Setze(QStringLiteral("Geaendert"), gb::DatumText(Hilfsroutinen::GetDatumHeute()));
    }
    return id;
}

// Copies a record that has nothing attached to it. The select is passed as a function pointer, so
// one body serves several tables. An empty quellID skips the database altogether; an ID without a
// row still ends the Klammer with Fertig but inserts nothing. In both cases the returned ID stays
// empty, which is how the caller learns that there is no copy.
QString kopiereEinfach(gb::Datenbank &db, const char *tabelle,
                       gb::RowSet (*auswahl)(gb::Datenbank &, const QString &),
                       const QString &quellID, const QString &modellID, bool datumsSpalten,
                       const char *anfang, const char *ende)
{
    Debug::SchreibeDebug(QLatin1String(anfang));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k(db);
        if (auto z = quelle(tabelle, auswahl(db, quellID))) {
            id = neu(db, *z, modellID, datumsSpalten);
            z->Einfuegen(db);
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QLatin1String(ende));
    return id;
}

// One Klammer spans the whole list, so the deletes stand or fall together: if fn throws on the
// third ID, Fertig is not reached for the first two either. An empty list deletes nothing.
template<typename Loesche> void loesche(gb::Datenbank &db, const QStringList &ids, Loesche fn)
{
    Klammer k(db);
    for (const QString &id : ids)
        fn(db, id);
    k.Fertig();
}

} // namespace

std::vector<UnterListen::Zeile> UnterListen::HistorieZeilen(const QString &modellID)
{
    Vorgaben v(m_db);
    return zeilen(
        DBInterface::DBSelHistorieModellID(m_db, modellID), [&](const gb::RowSet &rs, Zeile &z) {
            // Aktion is looked up through the preset texts, the other columns are shown as they
            // are stored. The order here is the column order of the list.
            z.zellen = {v.Text(rs.Text(QStringLiteral("Aktion"))), datum(rs, "Datum"),
                        rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<UnterListen::Zeile> UnterListen::FunktionZeilen(const QString &modellID)
{
    Vorgaben v(m_db);
    return zeilen(
        DBInterface::DBSelFunktionenModellID(m_db, modellID), [&](const gb::RowSet &rs, Zeile &z) {
            z.zellen
                = {v.Text(rs.Text(QStringLiteral("Funktion"))), rs.Text(QStringLiteral("Nummer")),
                   rs.Text(QStringLiteral("Wert")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<UnterListen::Zeile> UnterListen::LebenZeilen(const QString &modellID)
{
    Vorgaben v(m_db);
    return zeilen(DBInterface::DBSelLebenModellID(m_db, modellID),
                  [&](const gb::RowSet &rs, Zeile &z) {
                      // Either date may be NULL, which leaves its cell empty but keeps its place,
                      // so the cells after it do not shift.
                      z.zellen = {rs.Text(QStringLiteral("Dienststelle")),
                                  datum(rs, "VonDatum"),
                                  datum(rs, "BisDatum"),
                                  v.Text(rs.Text(QStringLiteral("Lackierung"))),
                                  rs.Text(QStringLiteral("Einsatz")),
                                  rs.Text(QStringLiteral("Umbauten")),
                                  rs.Text(QStringLiteral("Textfeld"))};
                  });
}

std::vector<UnterListen::Zeile> UnterListen::ZugZeilen(const QString &modellID)
{
    Vorgaben v(m_db);
    return zeilen(
        DBInterface::DBSelZugbildungModellID(m_db, modellID), [&](const gb::RowSet &rs, Zeile &z) {
            z.zellen = {v.Text(rs.Text(QStringLiteral("Zug"))), rs.Text(QStringLiteral("WagenNr")),
                        rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<UnterListen::Zeile> UnterListen::DokuZeilen(const QString &modellID)
{
    // The kinds are one text separated by semicolons, and Art counts them from 1.
    const QStringList arten = GlobaleDaten::DokumentenArten().split(QLatin1Char(';'));
    return zeilen(DBInterface::DBSelDokuModellID(m_db, modellID),
                  [&](const gb::RowSet &rs, Zeile &z) {
                      const qint64 art = rs.Integer(QStringLiteral("Art"));
                      // With three kinds, Art 2 shows arten.at(1), the second name, while Art 0 or
                      // 4 shows an empty cell. The range test must stay in front of at, which does
                      // not accept an index outside the list.
                      z.zellen
                          = {art >= 1 && art <= arten.size() ? arten.at(art - 1) : QString(),
                             rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
                      // The number itself goes along, so a kind without a name in the list is
                      // still known to whoever reads the row.
                      z.weitere = {QString::number(art), rs.Text(QStringLiteral("URL")),
                                   rs.Text(QStringLiteral("TextStyled"))};
                  });
}

// Does not use kopiereEinfach, because the spare parts have to follow inside the same Klammer.
// They are copied after the entry is inserted, as they need its new ID.
QString UnterListen::KopiereHistorie(const QString &quellID, const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Historie kopieren"));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k(m_db);
        if (auto z = quelle("Historie", DBInterface::DBSelHistorieID(m_db, quellID))) {
            id = neu(m_db, *z, modellID, true);
            z->Einfuegen(m_db);
            ModelleAktionen::KopiereErsatz(m_db, quellID, id);
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QStringLiteral("Historie kopieren beendet"));
    return id;
}

QString UnterListen::KopiereFunktion(const QString &quellID, const QString &modellID)
{
    return kopiereEinfach(m_db, "Funktionen", DBInterface::DBSelFunktionenID, quellID, modellID,
                          true, "Funktion kopieren", "Funktion kopieren beendet");
}

QString UnterListen::KopiereZug(const QString &quellID, const QString &modellID)
{
    return kopiereEinfach(m_db, "Zugbildung", DBInterface::DBSelZugbildungID, quellID, modellID,
                          false, "Zug kopieren", "Zug kopieren beendet");
}

// Example: an entry from 1 January 1995 to 31 December 1999 gives a copy from 1 January 2000 with
// GetDatumUngueltig as its end. The old start only has to be valid; its value is dropped. An end
// in the year 1715 or before counts as no end, and both dates then come back unchanged.
std::pair<QDateTime, QDateTime> UnterListen::LebenKopieZeitraum(const QDateTime &von,
                                                                const QDateTime &bis)
{
    if (bis.isValid() && bis.date().year() > 1715 && von.isValid())
        return {bis.addDays(1), Hilfsroutinen::GetDatumUngueltig()};
    return {von, bis};
}

QString UnterListen::KopiereLeben(const QString &quellID, const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Lebenslauf kopieren"));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k(m_db);
        // The record is read twice: first as a row set, which BildLaden needs for the picture,
        // then as a row that can be changed and inserted. Picture and path must be taken before rs
        // is closed.
        gb::RowSet rs = DBInterface::DBSelLebenID(m_db, quellID);
        if (!rs.AfterLastRow()) {
            // The source's picture as it shows: stored, or on a local database from its file.
            const QImage bild = Hilfsroutinen::BildLaden(rs, QStringLiteral("Bild"), false);
            const QString pfad = rs.Text(QStringLiteral("BildPfad"));
            rs.Close();
            auto z = quelle("Lebenslauf", DBInterface::DBSelLebenID(m_db, quellID));
            if (z) {
                id = neu(m_db, *z, modellID, true);
                // Both stored dates are read here before the Setze calls below overwrite them.
                const auto [von, bis]
                    = LebenKopieZeitraum(gb::DatumAusWert(z->Wert(QStringLiteral("VonDatum"))),
                                         gb::DatumAusWert(z->Wert(QStringLiteral("BisDatum"))));
                // An invalid date is written as a null value, not as a text made from it, so a
                // missing start or end stays missing in the copy.
                const auto wert = [](const QDateTime &d) {
                    return d.isValid() ? QVariant(gb::DatumText(d)) : QVariant();
                };
                z->Setze(QStringLiteral("VonDatum"), wert(von));
                z->Setze(QStringLiteral("BisDatum"), wert(bis));
                // The copy gets a picture of its own below, never the source's stored one.
                z->Setze(QStringLiteral("BildEingearbeitet"), QVariant());
                z->Setze(QStringLiteral("BildGeaendert"), QVariant());
                // The insert has to come before the picture, because BildSpeichern gets a row set
                // that selects the copy by its new ID.
                z->Einfuegen(m_db);
                // Without a picture the copy stays as inserted, with both picture dates empty.
                if (!bild.isNull()) {
                    gb::RowSet neuRs = DBInterface::DBSelLebenID(m_db, id);
                    Hilfsroutinen::BildSpeichern(m_db, neuRs, QStringLiteral("Lebenslauf"),
                                                 QStringLiteral("Bild"), bild, pfad, QString(),
                                                 Hilfsroutinen::GetDatumUngueltig(),
                                                 Hilfsroutinen::GetDatumHeute());
                    neuRs.Close();
                }
            }
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QStringLiteral("Lebenslauf kopieren beendet"));
    return id;
}

// The number copied is the difference of two counts on the target: with 3 functions before and 7
// after, the result is 4. The first count must therefore be taken before the copy runs. The lambda
// serves for both counts, despite its name.
int UnterListen::KopiereFunktionen(const QString &quellModell, const QString &zielModell)
{
    const auto vorher = [this](const QString &modell) {
        return m_db
            .SelectWert(QStringLiteral("select count(*) from Funktionen where ModellID = ?"),
                        {modell})
            .toInt();
    };
    const int anzahl = vorher(zielModell);
    ModelleAktionen::KopiereFunktion(m_db, quellModell, zielModell);
    return vorher(zielModell) - anzahl;
}

std::optional<std::array<QString, 4>> UnterListen::FunkDaten(const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Funktion einsetzen"));
    gb::RowSet rs = DBInterface::DBSelModellID(m_db, modellID);
    // Stays empty when no model has the ID, which differs from a model whose four references are
    // all empty texts. The values are read before the row set is closed.
    std::optional<std::array<QString, 4>> daten;
    if (!rs.AfterLastRow())
        daten = std::array<QString, 4> {
            rs.Text(QStringLiteral("Decoder")), rs.Text(QStringLiteral("DigitalSchnittstelle")),
            rs.Text(QStringLiteral("Anschluss")), rs.Text(QStringLiteral("Protokoll"))};
    rs.Close();
    Debug::SchreibeDebug(QStringLiteral("Funktion einsetzen beendet"));
    return daten;
}

void UnterListen::LoescheHistorien(const QStringList &ids)
{
    // Spare parts are deleted by the ID of their history entry, and before the entry itself. Both
    // deletes lie in the Klammer of loesche, so neither is kept without the other.
    loesche(m_db, ids, [](gb::Datenbank &db, const QString &id) {
        DBInterface::DBDelErsatzteilHistorieID(db, id);
        DBInterface::DBDelHistorieID(db, id);
    });
}

void UnterListen::LoescheFunktionen(const QStringList &ids)
{
    // The delete function already takes a database and an ID, so it is passed on without a lambda,
    // as in the deletes below.
    loesche(m_db, ids, DBInterface::DBDelFunktionenID);
}

void UnterListen::LoescheLeben(const QStringList &ids)
{
    loesche(m_db, ids, DBInterface::DBDelLebenID);
}

void UnterListen::LoescheZuege(const QStringList &ids)
{
    loesche(m_db, ids, DBInterface::DBDelZugbildungID);
}

void UnterListen::LoescheDokus(const QStringList &ids)
{
    loesche(m_db, ids, DBInterface::DBDelDokuID);
}
