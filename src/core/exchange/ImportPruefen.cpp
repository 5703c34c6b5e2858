/*
 * Decides cell by cell whether an imported text may go into its field, and writes a message for
 * the user when it may not. TesteFeld picks the check from the field's description, and several
 * checks look things up through the shared Lauf. A true result leaves meldung as it was, so it has
 * a meaning just after a false one. Where a message still holds ^1, the caller puts the cell's
 * text there.
 */
#include "core/exchange/ImportIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/Voreinstellungen.h"

namespace Import {

using detail::fuehrendeZiffern;
using detail::GanzMax;
using detail::GanzMin;

// ---- Checks

bool TesteKategorie(Lauf &lauf, const QString &t, int x, QString &meldung)
{
    // The level indexes testKategorien, so a number outside 0 to 4 passes here before the array is
    // touched.
    if (x < 0 || x > 4)
        return true;
    lauf.testKategorien[size_t(x)] = t;
    QString mutter = QStringLiteral("Top");
    // Walks from Top down to level x, the entry found on one level being the parent for the next.
    // With "Autos", "", "Sport" and x = 2 the empty level is skipped: Sport is looked up under
    // Autos but still has to be on level 3. Names beyond x, perhaps left by an earlier row, are
    // not read.
    for (int y = 0; y <= x; ++y) {
        const QString &u = lauf.testKategorien[size_t(y)];
        if (u.isEmpty())
            continue;
        const QStringList gefunden = lauf.KategorienUnter(mutter, u);
        if (!lauf.KategorieAufEbene(u, y + 1) || gefunden.size() != 1) {
            meldung = ResFehlerKategorie();
            return false;
        }
        mutter = gefunden.first();
    }
    return true;
}

bool TesteVorgabewerte(Lauf &lauf, const QString &t, const QString &art, bool ergaenzen,
                       QString &meldung)
{
    if (t.isEmpty() || ergaenzen || lauf.VorgabeDa(t, art))
        return true;
    meldung = ResFehlerVorgabe();
    return false;
}

// A text has at least as many UTF-16 units as characters, so one whose units fit passes without
// the conversion. Two emoji of 2 units each take 4 units but count as 2, and pass a maximum of 3.
bool TesteTextLaenge(const QString &t, int maximum, QString &meldung)
{
    // Characters, not UTF-16 units.
    if (t.size() <= maximum || t.toUcs4().size() <= maximum)
        return true;
    meldung = StringUtils::ErsetzeText(ResFehlerTextLaenge(), QString::number(maximum));
    return false;
}

bool TesteZahl(const QString &t, bool jedeZahl, QString &meldung)
{
    bool gut = StringUtils::IstZahl(t);
    if (gut && !t.isEmpty()) {
        // What Ganzzahl reads must be what the text says: a leading number beyond the
        // columns' range would be stored as another number.
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        // A text toLongLong cannot read is judged by its leading digits: up to nine stay below one
        // billion, while a number of 20 digits overflows qint64 and is refused for its length.
        if (ok)
            gut = v >= GanzMin && v <= GanzMax;
        else
            gut = fuehrendeZiffern(t).size() < 10 && !t.startsWith(QLatin1String("--"));
        if (gut && !jedeZahl)
            gut = Ganzzahl(t) > 0;
    } else if (gut && !jedeZahl) {
        gut = false;
    }
    if (!gut)
        meldung = ResFehlerZahl();
    return gut;
}

bool TesteBoolean(const QString &t, QString &meldung)
{
    // Length decides, not meaning: nothing or one character of any kind passes, "ja" fails.
    if (t.isEmpty() || t.toUcs4().size() == 1)
        return true;
    meldung = ResFehlerBoolean();
    return false;
}

bool TesteFlieskomma(const QString &t, QString &meldung)
{
    if (t.isEmpty() || StringUtils::IstFlieskomma(t))
        return true;
    meldung = ResFehlerFlieskomma();
    return false;
}

bool TesteDatum(Lauf &lauf, const QString &t, QString &meldung)
{
    if (t.isEmpty() || lauf.IstDatum(t))
        return true;
    meldung = lauf.IstDatei() ? QString(ResFehlerDatumFormat())
                                    .replace(QLatin1String("^2"), lauf.DatumErwartet())
                              : ResFehlerDatum();
    return false;
}

bool TesteBetrag(Lauf &lauf, const QString &t, QString &meldung)
{
    // Stays true unless Betrag reports the range, which separates an amount beyond the limits from
    // a text that is no amount.
    bool bereich = true;
    if (lauf.Betrag(t, &bereich))
        return true;
    if (!bereich) {
        const StringUtils::Waehrung &w = lauf.Waehrung();
        meldung = QString(ResFehlerBetragBereich())
                      .replace(QLatin1String("^2"), StringUtils::Betrag2Text(
                                                        Hilfsroutinen::BetragMin, true, true, w))
                      .replace(QLatin1String("^3"), StringUtils::Betrag2Text(
                                                        Hilfsroutinen::BetragMax, true, true, w));
    } else if (lauf.IstDatei()) {
        meldung = QString(ResFehlerBetragFormat())
                      .replace(QLatin1String("^2"), lauf.BetragErwartet());
    } else {
        meldung = ResFehlerBetrag();
    }
    return false;
}

bool TesteBild(const QString &t, const QString &ordner, QString &meldung)
{
    if (t.isEmpty() || !FindeBild(t, ordner).isEmpty())
        return true;
    meldung = ResFehlerBild();
    return false;
}

bool TesteFeld(Lauf &lauf, const ImportFelder::Feld &f, const QString &t, bool ergaenzen,
               const QString &ordner, QString &meldung)
{
    using P = ImportFelder::Pruefung;
    switch (f.pruefung) {
    case P::Keine:
        return true;
    case P::Kategorie:
        return TesteKategorie(lauf, t, f.index - 1, meldung);
    case P::Vorgabe:
        return TesteVorgabewerte(lauf, t, QString::fromLatin1(f.vorgabeArt), ergaenzen, meldung);
    case P::Text:
        return TesteTextLaenge(t, ImportFelder::TextGrenze, meldung);
    case P::Zahl:
        return TesteZahl(t, true, meldung);
    case P::Flieskomma:
        return TesteFlieskomma(t, meldung);
    case P::Boolean:
        return TesteBoolean(t, meldung);
    case P::Betrag:
        return TesteBetrag(lauf, t, meldung);
    case P::Datum:
        return TesteDatum(lauf, t, meldung);
    case P::Bild:
        return TesteBild(t, ordner, meldung);
    case P::Serie:
    case P::Sammlung:
        // AutoNummer decides whether the same field is held to a number or to the text limit.
        return lauf.AutoNummer(f.pruefung) ? TesteZahl(t, true, meldung)
                                           : TesteTextLaenge(t, ImportFelder::TextGrenze, meldung);
    }
    return true;
}
} // namespace Import
