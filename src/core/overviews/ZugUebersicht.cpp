/*
 * Builds the rows of the train list and, for one train, the rows of its models with their preview
 * pictures. Zuege and Mitglieder lay out their cells alike, with the shown columns first and two
 * hidden cells at the end. Pictures travel beside the cells as decoded images, and BildGroesse
 * works out the size at which one fits a cell.
 */
#include "core/overviews/ZugUebersicht.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

#include <QFile>
#include <QHash>

namespace ZugUebersicht {

Uebersicht::Zeilen Zuege(gb::Datenbank &db, const DBInterface::UebersichtFilter &f, bool mitLaenge)
{
    // The lengths come from a query of their own and are joined to the trains by ID.
    QHash<QString, double> laengen;
    if (mitLaenge) {
        gb::RowSet rs = DBInterface::DBSumZugLaenge(db, f);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            laengen.insert(rs.Text(QStringLiteral("Zug")), rs.Double(QStringLiteral("Laenge")));
    }
    Uebersicht::Zeilen zeilen;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(db, QStringLiteral("Zugbildung"));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString id = rs.Text(QStringLiteral("ID"));
        QStringList z;
        z.reserve(Spalten + 2);
        z << rs.Text(QStringLiteral("Wert"));
        // Fills every shown column, so that the length can be set by index and the ID lands behind
        // them.
        for (int i = 1; i < Spalten; ++i)
            z << QString();
        // A train without a summed length shows the text for 0; without mitLaenge the cell stays
        // empty.
        if (mitLaenge)
            z[SpalteLaenge] = StringUtils::Double2Text(laengen.value(id), false);
        z << id << QString();
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

namespace {

// A stored picture, else the file at its path, decoded no larger than the cell needs.
QImage vorschau(const gb::RowSet &rs, int n, const QSize &groesse)
{
    if (!Hilfsroutinen::IsPictureAvailable(rs, n))
        return {};
    const QString prefix = QStringLiteral("Bild%1").arg(n);
    for (const char *art : {"PNG", "JPEG"}) {
        const QByteArray daten = Hilfsroutinen::BildSpalteDaten(rs, prefix + QLatin1String(art));
        if (!daten.isEmpty()) {
            const QImage bild = Hilfsroutinen::BildAusDaten(daten, groesse);
            // Data that cannot be decoded does not end the search: the JPEG column and then the
            // file are still tried.
            if (!bild.isNull())
                return bild;
        }
    }
    QFile datei(rs.Text(prefix + QStringLiteral("Pfad")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return Hilfsroutinen::BildAusDaten(datei.readAll(), groesse);
}

} // namespace

std::vector<Mitglied> Mitglieder(gb::Datenbank &db, const QString &zugID,
                                 const DBInterface::UebersichtFilter &f, const QSize &bildGroesse)
{
    const auto ID2Vorgabe = [&db](const QString &id) { return Hilfsroutinen::ID2Vorgabe(db, id); };
    const auto Nummer2Kategorie
        = [&db](const QString &nummer) { return Hilfsroutinen::Nummer2Kategorie(db, nummer); };
    std::vector<Mitglied> r;
    gb::RowSet rs = DBInterface::DBSelZugbildungZugModelle(db, zugID, f);
    // Holds rs by reference, so it reads whichever row the loop has reached.
    const auto t = [&rs](const char *spalte) { return rs.Text(QLatin1String(spalte)); };
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        Mitglied m;
        QStringList &z = m.zellen;
        z.reserve(Spalten + 2);
        for (const char *k : {"Kategorie1", "Kategorie2", "Kategorie3", "Kategorie4", "Kategorie5"})
            z << Nummer2Kategorie(t(k));
        // The order here is the column order. Cells 8 to 11 stay empty, and the four pictures go
        // into bilder instead. Of the two hidden cells the first is empty and the second takes the
        // ID, the reverse of a row from Zuege.
        z << ID2Vorgabe(t("Gesellschaft")) << t("Baureihe") << t("BetriebsNr") << QString()
          << QString() << QString() << QString() << t("ZugWagenNr") << t("Gattung")
          << ID2Vorgabe(t("Hersteller")) << ID2Vorgabe(t("Epoche")) << ID2Vorgabe(t("Ort"))
          << t("SerienNummer") << ID2Vorgabe(t("Lackierung"))
          << StringUtils::Double2Text(rs.Double(QStringLiteral("Laenge")), false)
          << t("ArtikelNummer") << ID2Vorgabe(t("Decoder")) << ID2Vorgabe(t("BeleuchtArt"))
          << t("Textfeld") << QString() << t("ID");
        for (int n = 1; n <= 4; ++n)
            m.bilder[size_t(n - 1)] = vorschau(rs, n, bildGroesse);
        r.push_back(std::move(m));
    }
    return r;
}

// Keeps the proportions and fills the cell in one direction, enlarging small pictures too. A 400 x
// 200 picture in a 100 x 100 cell has the ratios 4 and 2; the larger one decides, which gives 100
// x 50.
QSize BildGroesse(const QSize &bild, const QSize &zelle)
{
    // Keeps zero out of the divisions below; the result is then an invalid QSize.
    if (bild.width() <= 0 || bild.height() <= 0 || zelle.width() <= 0 || zelle.height() <= 0)
        return {};
    const double rw = double(bild.width()) / zelle.width();
    const double rh = double(bild.height()) / zelle.height();
    if (rh < rw)
        return QSize(zelle.width(), int(bild.height() / rw));
    return QSize(int(bild.width() / rh), zelle.height());
}

} // namespace ZugUebersicht
