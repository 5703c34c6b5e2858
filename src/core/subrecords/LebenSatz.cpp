/*
 * Loads, checks and saves the rows of Lebenslauf, each a period in a model's life with two dates,
 * texts and a picture. Dates travel as field texts and become stored dates only on writing. Insert
 * and update go through UnterZeile, which gets the fields or parts and a callback; the callback
 * stores the picture, because that needs a row to work on. After a successful update the loaded
 * record takes over the parts that were written. The rest proposes and checks dates and places the
 * picture in its area.
 */
#include "core/subrecords/LebenSatz.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/DialogPruefung.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <cmath>

namespace {

const QString LebenTabelle = QStringLiteral("Lebenslauf");
const QString Gruppe = QStringLiteral("Bild");

QString datum(const QString &text)
{
    return gb::DatumText(StringUtils::Text2Date(text));
}

// The columns that form the basis for a later save: those of the texts and dates, and the three
// picture columns. Geaendert is not among them.
const QStringList &lebenSpalten()
{
    static const QStringList s = {
        QStringLiteral("BisDatum"),  QStringLiteral("Dienststelle"), QStringLiteral("Einsatz"),
        QStringLiteral("Lackierung"), QStringLiteral("Textfeld"),    QStringLiteral("TextStyled"),
        QStringLiteral("Umbauten"),  QStringLiteral("VonDatum"),     QStringLiteral("BildPNG"),
        QStringLiteral("BildJPEG"),  QStringLiteral("BildPfad")};
    return s;
}

// Whether the date changed is decided on the two texts; only the value to write is converted. A
// respelled date therefore counts as changed.
Abgleich::Teil datumTeil(const QString &schluessel, const QString &spalte, const QString &geladen,
                         const QString &gezeigt)
{
    return {schluessel, {spalte}, geladen != gezeigt, {datum(gezeigt)}, false};
}

// The time comes from the caller, so that Geaendert and the picture's date in the same insert
// carry the same moment.
UnterZeile::Felder felder(const LebenSatz::Werte &w, const QString &jetzt)
{
    UnterZeile::Felder f = {{QStringLiteral("BisDatum"), datum(w.bis)},
                            {QStringLiteral("Dienststelle"), UnterSatz::Text(w.dienststelle)},
                            {QStringLiteral("Einsatz"), UnterSatz::Text(w.einsatz)},
                            {QStringLiteral("Geaendert"), jetzt},
                            {QStringLiteral("Lackierung"), UnterSatz::Text(w.lackierung)}};
    UnterZeile::NotizFelder(f, w.textPlain, w.textStyled);
    f.append({QStringLiteral("Umbauten"), UnterSatz::Text(w.umbauten)});
    f.append({QStringLiteral("VonDatum"), datum(w.von)});
    return f;
}

// The row must already exist, as the picture routines work on a row set standing on it; a missing
// row throws. The order of the cases counts: an empty picture clears the columns even if encoded
// data is present, and encoded data is preferred to the picture itself.
void speichereBild(gb::Datenbank &db, const QString &id, const LebenSatz::Bild &bild,
                   const QDateTime &jetzt)
{
    gb::RowSet rs = DBInterface::DBSelLebenID(db, id);
    if (rs.AfterLastRow())
        throw gb::DBFehler(0, LebenTabelle + QLatin1Char(' ') + id);
    if (bild.bild.isNull())
        Hilfsroutinen::BildLoeschen(db, rs, LebenTabelle, Gruppe, false);
    else if (bild.kodiert)
        Hilfsroutinen::BildSpeichern(db, rs, LebenTabelle, Gruppe, *bild.kodiert, bild.pfad,
                                     QString(), Hilfsroutinen::GetDatumUngueltig(), jetzt);
    else
        Hilfsroutinen::BildSpeichern(db, rs, LebenTabelle, Gruppe, bild.bild, bild.pfad, QString(),
                                     Hilfsroutinen::GetDatumUngueltig(), jetzt);
}

} // namespace

std::optional<LebenSatz::Geladen> LebenSatz::Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelLebenID(m_db, id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.modellID = rs.Text(QStringLiteral("ModellID"));
    Werte &w = g.werte;
    w.dienststelle = rs.Text(QStringLiteral("Dienststelle"));
    // Both dates are kept as text, so the comparisons in IstGeaendert and Aendern set text against
    // text.
    w.von = StringUtils::Date2Text(rs.Date(QStringLiteral("VonDatum")));
    w.bis = StringUtils::Date2Text(rs.Date(QStringLiteral("BisDatum")));
    w.lackierung = rs.Text(QStringLiteral("Lackierung"));
    w.einsatz = rs.Text(QStringLiteral("Einsatz"));
    w.umbauten = rs.Text(QStringLiteral("Umbauten"));
    w.textPlain = rs.Text(QStringLiteral("Textfeld"));
    w.textStyled = rs.Text(QStringLiteral("TextStyled"));
    g.bildPfad = rs.Text(QStringLiteral("BildPfad"));
    g.bild = Hilfsroutinen::BildLaden(rs, Gruppe, false);
    g.basis = {LebenTabelle, Abgleich::Lies(rs, LebenTabelle, lebenSpalten()), {}};
    return g;
}

QString LebenSatz::LetztDatum(const QString &modellID)
{
    gb::RowSet rs = DBInterface::DBSelLebenModellIDVonBis(m_db, modellID);
    QDateTime bis;
    bool gefunden = false;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        // Each pass overwrites the last value, so the final row in the query's order decides, even
        // if an earlier one ends later.
        bis = rs.Date(QStringLiteral("BisDatum"));
        gefunden = true;
    }
    // No rows, or a final row without a usable end date, give no proposal; earlier rows are not
    // tried instead.
    if (!gefunden || !bis.isValid() || !Hilfsroutinen::IstDatum(bis))
        return QString();
    // The next period starts on the day after the last one: an end on 31 December 1999 proposes 1
    // January 2000. An end on 31 December 9999 leads to the year 10000 and so to the empty text.
    const QDateTime von = bis.addDays(1);
    // A proposal the field would refuse helps nobody.
    return von.date().year() <= 9999 ? StringUtils::Date2Text(von) : QString();
}

bool LebenSatz::DatumGueltig(const QString &text)
{
    if (text.isEmpty())
        return true;
    QDateTime d;
    if (!ZeitUtils::ParseDatum(text, d))
        return false;
    // Both limits are included: 31 December 1715 is refused, 1 January 1716 accepted. The upper
    // limit is the one LetztDatum keeps to.
    return d.date().year() >= 1716 && d.date().year() <= 9999;
}

bool LebenSatz::IstGeaendert(const Geladen &g, const Werte &w, bool bildDirty,
                             const QString &styledGeladen)
{
    const Werte &v = g.werte;
    // A picture marked dirty counts as a change without being compared. The note comes last, so
    // its styled text is looked at only if all else is equal.
    return bildDirty || v.bis != w.bis || v.von != w.von || v.dienststelle != w.dienststelle
        || v.einsatz != w.einsatz || v.lackierung != w.lackierung || v.umbauten != w.umbauten
        || UnterZeile::NotizGeaendert(v.textPlain, v.textStyled, w.textPlain, w.textStyled,
                                      styledGeladen);
}

UnterZeile::Ergebnis LebenSatz::Einfuegen(const QString &id, const QString &modellID,
                                          const Werte &werte, const Bild &bild)
{
    // Taken once, so the row's and the picture's change dates agree.
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const QString ungueltig = UnterSatz::Ungueltig();
    UnterZeile::Felder f = {{QStringLiteral("Eingearbeitet"), ungueltig}};
    f += felder(werte, gb::DatumText(jetzt));
    // The picture columns start empty; speichereBild fills them if there is a picture. A path is
    // stored only along with a picture.
    f.append({QStringLiteral("BildPNG"), QVariant()});
    f.append({QStringLiteral("BildJPEG"), QVariant()});
    f.append(
        {QStringLiteral("BildPfad"), UnterSatz::Text(bild.bild.isNull() ? QString() : bild.pfad)});
    f.append({QStringLiteral("BildGeaendert"), gb::DatumText(jetzt)});
    f.append({QStringLiteral("BildEingearbeitet"), ungueltig});
    // The picture is saved from a callback since speichereBild looks the row up by its ID and
    // throws if the insert has not happened yet.
    const auto e = UnterZeile::Einfuegen(m_db, LebenTabelle, id, modellID, f, [&] {
        if (!bild.bild.isNull())
            speichereBild(m_db, id, bild, jetzt);
    });
    Debug::SchreibeDebug(QStringLiteral("Insert Lebenslauf bearbeiten"));
    return e;
}

UnterZeile::Ergebnis LebenSatz::Aendern(const QString &id, const QString &modellID,
                                        const Werte &werte, const Bild &bild, Geladen &g,
                                        const QString &styledGeladen,
                                        QVector<Abgleich::Konflikt> *konflikte)
{
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const Werte &v = g.werte;
    // The order is tied to the array feld below, where the note at index 4 has no member. A part
    // added or moved here needs the same change there.
    QVector<Abgleich::Teil> teile = {
        datumTeil(QStringLiteral("Bis"), QStringLiteral("BisDatum"), v.bis, werte.bis),
        UnterSatz::TextTeil(QStringLiteral("Dienststelle"), QStringLiteral("Dienststelle"),
                            v.dienststelle, werte.dienststelle),
        UnterSatz::TextTeil(QStringLiteral("Einsatz"), QStringLiteral("Einsatz"), v.einsatz,
                            werte.einsatz),
        UnterSatz::TextTeil(QStringLiteral("Lackierung"), QStringLiteral("Lackierung"),
                            v.lackierung, werte.lackierung),
        UnterSatz::NotizTeil(UnterZeile::NotizGeaendert(v.textPlain, v.textStyled,
                                                        werte.textPlain, werte.textStyled,
                                                        styledGeladen),
                             werte.textPlain, werte.textStyled),
        UnterSatz::TextTeil(QStringLiteral("Umbauten"), QStringLiteral("Umbauten"), v.umbauten,
                            werte.umbauten),
        datumTeil(QStringLiteral("Von"), QStringLiteral("VonDatum"), v.von, werte.von),
    };
    // An untouched picture is neither decoded nor encoded again, nor compared.
    if (bild.dirty) {
        // An emptied picture is the same as one another client emptied.
        const QVariantList leer = {QVariant(), QVariant(), QStringLiteral("")};
        // This part must stay last: the callback finds it at teile.size() - 1, index 7 after the
        // seven field parts. A new picture brings no values here, as speichereBild writes the
        // columns; an emptied one lists the values that stand for empty.
        teile.append({Gruppe,
                      {QStringLiteral("BildPNG"), QStringLiteral("BildJPEG"),
                       QStringLiteral("BildPfad")},
                      true,
                      bild.bild.isNull() ? leer : QVariantList(),
                      true});
    }
    Abgleich::Plan plan;
    const auto e = UnterZeile::Aendern(m_db, LebenTabelle, id, modellID,
                                       {{QStringLiteral("Geaendert"), gb::DatumText(jetzt)}}, teile,
                                       g.basis, konflikte, [&](const Abgleich::Plan &p) {
                                           // Copied because the plan is needed after the call, to
                                           // see which parts were written. The picture is stored
                                           // only if the plan lets its part be written.
                                           plan = p;
                                           if (bild.dirty && p.schreiben.value(teile.size() - 1))
                                               speichereBild(m_db, id, bild, jetzt);
                                       });
    Debug::SchreibeDebug(QStringLiteral("Modify Lebenslauf bearbeiten"));
    if (e != UnterZeile::Ergebnis::Geschrieben)
        return e;
    // Parallel to the parts; the note is the one without a member.
    QString Werte::*const feld[] = {&Werte::bis,        &Werte::dienststelle, &Werte::einsatz,
                                    &Werte::lackierung, nullptr,              &Werte::umbauten,
                                    &Werte::von};
    // Covers the seven field parts only; the picture part lies beyond the array. Parts that were
    // not written keep their loaded values in g.
    for (qsizetype i = 0; i < qsizetype(std::size(feld)); ++i) {
        if (!plan.schreiben.value(i))
            continue;
        if (feld[i]) {
            g.werte.*feld[i] = werte.*feld[i];
        } else {
            g.werte.textPlain = werte.textPlain;
            // The styled text as handed over for writing, the second value of the note part, not
            // the text the window gave.
            g.werte.textStyled = teile.at(i).werte.value(1).toString();
        }
    }
    return e;
}

// Fits the picture into the area with its proportions kept and sets it against the right and
// bottom edges. Smaller pictures are enlarged.
QRect LebenSatz::BildRechteck(double breite, double hoehe, const QSize &bild)
{
    if (breite <= 0 || hoehe <= 0)
        return QRect();
    const double rw = bild.width() / breite;
    const double rh = bild.height() / hoehe;
    // Catches a picture without width or height, which would lead to a division by zero below.
    // Written as a negation, it also turns away NaN.
    if (!(rw > 0 && rh > 0))
        return QRect();
    int b = 0;
    int h = 0;
    // The side with the larger ratio fills the area. A 400 x 100 picture in 200 x 100 has ratios 2
    // and 1: width 200, height 100 / 2 = 50, placed at (0, 50). A 50 x 50 picture has 0.25 and
    // 0.5: height 100, width 50 / 0.5 = 100, placed at (100, 0).
    if (rw > rh) {
        b = int(std::trunc(breite));
        h = int(std::trunc(bild.height() / rw));
    } else {
        h = int(std::trunc(hoehe));
        b = int(std::trunc(bild.width() / rh));
    }
    return QRect(int(breite) - b, int(hoehe) - h, b, h);
}

QString LebenSatz::BildTypen()
{
    return QStringLiteral(
        "Bild (jpeg);Bild (pict);Bild (macpict);Bild (bmp);Bild (gif);Bild (png)");
}
