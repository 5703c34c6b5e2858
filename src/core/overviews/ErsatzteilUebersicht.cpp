/*
 * Builds the rows of the spare-part list on two levels, each from its own query. Gruppen makes the
 * folder rows and stores the raw key of each group in hidden cells; Verwendungen takes such a row
 * back and reads the single uses for that key. Both fill the same 19 cells by position, so a cell
 * added or moved in one has to be matched in the other and in the column constants.
 */
#include "core/overviews/ErsatzteilUebersicht.h"

#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

namespace ErsatzteilUebersicht {

namespace {

constexpr int Zellen = 19;

// Totals and single uses both get their price text here, so the two levels look alike.
QString betrag(qint64 wert)
{
    return StringUtils::Betrag2Text(wert, false, true);
}

} // namespace

Uebersicht::Zeilen Gruppen(gb::Datenbank &db, const Filter &f)
{
    Uebersicht::Zeilen zeilen;
    gb::RowSet rs
        = DBInterface::DBCountErsatzteile(db, f.art, f.hersteller, f.kategorie[0], f.kategorie[1],
                                          f.kategorie[2], f.kategorie[3], f.kategorie[4]);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        QStringList z;
        z.reserve(Zellen);
        const QString art = rs.Text(QStringLiteral("ErsatzArt"));
        const QString hersteller = rs.Text(QStringLiteral("ErsatzHersteller"));
        const QString nummer = rs.Text(QStringLiteral("ErsatzArtikelnummer"));
        z << Hilfsroutinen::ID2Vorgabe(db, art) << Hilfsroutinen::ID2Vorgabe(db, hersteller)
          << nummer << rs.Text(QStringLiteral("ErsatzTextfeld"))
          << StringUtils::Double2Text(double(rs.Integer(QStringLiteral("ErsatzAnzahl"))), true)
          << betrag(rs.Integer(QStringLiteral("ErsatzPreis")));
        // Cells 0 to 5 are filled above; these ten blanks cover 6 to 15, which puts the key at 16
        // to 18. The blank model ID in cell 15 marks the row as a folder.
        for (int i = 6; i <= SpalteModellID; ++i)
            z << QString();
        // The stored IDs go in, not the names shown in cells 0 and 1, because Verwendungen passes
        // them to its query.
        z << art << hersteller << nummer;
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

Uebersicht::Zeilen Verwendungen(gb::Datenbank &db, const QStringList &ordner,
                                const std::array<QString, 5> &kategorie)
{
    Uebersicht::Zeilen zeilen;
    // value() gives an empty string for a cell that is not there, so a short row does not read
    // past its end.
    gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieModell(
        db, ordner.value(16), ordner.value(17), ordner.value(18), kategorie[0], kategorie[1],
        kategorie[2], kategorie[3], kategorie[4]);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        QStringList z;
        z.reserve(Zellen);
        const QDateTime datum = rs.Date(QStringLiteral("Datum"));
        // The four blanks leave the group's own columns empty, so count and price fall in cells 4
        // and 5 under the folder's totals. The date lands in cell 7 and stays empty when invalid
        // or not later than the year 1715; the model's ID lands in cell 15.
        z << QString() << QString() << QString() << QString()
          << StringUtils::Double2Text(rs.Double(QStringLiteral("ErsatzAnzahl")), true)
          << betrag(rs.Integer(QStringLiteral("Preis")))
          << Hilfsroutinen::ID2Vorgabe(db, rs.Text(QStringLiteral("Aktion")))
          << (datum.isValid() && datum.date().year() > 1715 ? StringUtils::Date2Text(datum)
                                                            : QString())
          << rs.Text(QStringLiteral("Titel")) << rs.Text(QStringLiteral("HistorieTextfeld"))
          << rs.Text(QStringLiteral("Baureihe")) << rs.Text(QStringLiteral("BetriebsNr"))
          << Hilfsroutinen::ID2Vorgabe(db, rs.Text(QStringLiteral("Hersteller")))
          << rs.Text(QStringLiteral("SerienNummer")) << rs.Text(QStringLiteral("ModelleTextfeld"))
          << rs.Text(QStringLiteral("ID")) << QString() << QString() << QString();
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

} // namespace ErsatzteilUebersicht
