/*
 * Turns the rows of ModellFelder into the form's field map and its list of checks, converts values
 * between database and field text, and decides whether a typed text may be saved. Felder and
 * Pruefungen are each built on first use and shared afterwards; both skip rows without a part of
 * the form. LadeText and SpeicherWert switch over the same kinds and have to stay in step. Gueltig
 * refuses whole numbers out of range, which SpeicherWert would otherwise clamp without a word.
 */
#include "core/modeleditor/ModellSatz.h"
#include "core/modeleditor/ModellSatzIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/ModellFelder.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ModellSatzIntern {

QString textWert(const QString &s)
{
    // A null QString would bind as NULL; the columns hold the empty text.
    return s.isNull() ? QStringLiteral("") : s;
}

// Date fields and the stamps that Einfuegen and Aendern bind all pass through here, so they are
// stored in one form.
QString datumText(const QDateTime &d)
{
    return gb::DatumText(d);
}

} // namespace ModellSatzIntern

namespace {

using Feld = ModellSatz::Feld;
using Pruefung = ModellSatz::Pruefung;

// The limits of a 32-bit column, held in 64 bits so that wider values are compared with them
// without narrowing.
constexpr qint64 IntMin = std::numeric_limits<qint32>::min();

constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

ModellSatz::Art artVon(ModellFelder::Art art)
{
    using A = ModellSatz::Art;
    using M = ModellFelder::Art;
    switch (art) {
    case M::Vorgabe:
        return A::Vorgabe;
    case M::Kategorie:
        return A::Kategorie;
    case M::Betrag:
        return A::Betrag;
    case M::Ganzzahl:
    // Both whole-number kinds become one here. They differ only in the checks, where Anzahl must
    // not be empty, which is why bauePruefungen works from ModellFelder and not from this result.
    case M::Anzahl:
        return A::Anzahl;
    case M::Mass:
        return A::Messwert;
    case M::Jahr:
        return A::Jahr;
    case M::Datum:
        return A::Datum;
    case M::Flagge:
        return A::Schalter;
    // These kinds are listed without a default label, so the compiler can warn when ModellFelder
    // gains a kind that is not handled here.
    case M::Text:
    case M::Bild:
    case M::Notiz:
        break;
    }
    return A::Text;
}

ModellSatz::Bereich bereichVon(ModellFelder::Teil teil)
{
    using B = ModellSatz::Bereich;
    using T = ModellFelder::Teil;
    switch (teil) {
    // Keiner does not arrive from baueFelder, which skips such rows first; it stands here to
    // complete the switch.
    case T::Keiner:
    case T::Allgemein:
        break;
    case T::Modell:
        return B::Modell;
    case T::Digital:
        return B::Digital;
    case T::Original:
        return B::Original;
    }
    return B::Allgemein;
}

// The rows of ModellFelder that have a part of the form, in their order: the categories first.
QVector<Feld> baueFelder()
{
    QVector<Feld> f;
    for (const ModellFelder::Feld &m : ModellFelder::Alle()) {
        if (m.teil == ModellFelder::Teil::Keiner)
            continue;
        const ModellSatz::Art art = artVon(m.art);
        f.append(
            {QString::fromLatin1(m.spalte), QString::fromLatin1(m.Element()), m.index, art,
             bereichVon(m.teil),
             art == ModellSatz::Art::Vorgabe ? QString::fromLatin1(m.VorgabeArt()) : QString()});
    }
    return f;
}

// The checked fields and how each is checked, by kind: a date, a year, an amount (which may be
// a formula), a whole number, a measured value (a formula too); the quantity must not be empty.
QVector<Pruefung> bauePruefungen()
{
    using P = ModellSatz::Pruefart;
    using K = ModellSatz::Markierung;
    using M = ModellFelder::Art;
    QVector<Pruefung> p;
    for (const ModellFelder::Feld &m : ModellFelder::Alle()) {
        if (m.teil == ModellFelder::Teil::Keiner)
            continue;
        // The column is stored with each check because Gueltig needs it to find the field and its
        // kind.
        const auto add = [&](P art, bool leer, K mark) {
            p.append({QString::fromLatin1(m.Element()), m.index, art, leer, mark,
                      QString::fromLatin1(m.spalte)});
        };
        switch (m.art) {
        case M::Datum:
            add(P::Datum, true, K::Fehler);
            break;
        case M::Jahr:
            add(P::Jahr, true, K::Fehler);
            break;
        case M::Betrag:
            add(P::Betrag, true, K::Formel);
            break;
        case M::Ganzzahl:
            add(P::Zahl, true, K::Fehler);
            break;
        case M::Anzahl:
            add(P::Zahl, false, K::Fehler);
            break;
        case M::Mass:
            add(P::Zahl, true, K::Formel);
            break;
        case M::Text:
        case M::Vorgabe:
        case M::Kategorie:
        case M::Flagge:
        case M::Bild:
        case M::Notiz:
            break;
        }
    }
    return p;
}

} // namespace

const QVector<Feld> &ModellSatz::Felder()
{
    // The vector is not changed once built, so the pointers that FeldVonSpalte returns and that a
    // save collects stay valid.
    static const QVector<Feld> felder = baueFelder();
    return felder;
}

const Feld *ModellSatz::FeldVonSpalte(const QString &spalte)
{
    for (const Feld &f : Felder())
        if (f.spalte.compare(spalte, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool ModellSatz::Aenderungen::Bereich(ModellSatz::Bereich b) const
{
    switch (b) {
    case ModellSatz::Bereich::Allgemein:
        return allgemein;
    case ModellSatz::Bereich::Modell:
        return modell;
    case ModellSatz::Bereich::Digital:
        return digital;
    case ModellSatz::Bereich::Original:
        return original;
    }
    return false;
}

QString ModellSatz::LadeText(Art art, const QVariant &wert)
{
    // A NULL check box gives an empty text here, not "0"; anzeige takes anything but "1" as off,
    // so it still shows as off.
    if (wert.isNull() || !wert.isValid())
        return art == Art::Anzahl ? QStringLiteral("0") : QString();
    switch (art) {
    case Art::Text:
    case Art::Vorgabe:
    case Art::Kategorie:
        return wert.toString();
    case Art::Betrag:
        return StringUtils::Betrag2Text(wert.toLongLong(), false, false);
    case Art::Anzahl:
        // A zero count shows as "0": the quantity must not look empty, which is invalid.
        return QString::number(wert.toLongLong());
    case Art::Jahr:
        return StringUtils::Jahr2Text(wert.toLongLong());
    case Art::Datum:
        return StringUtils::Date2Text(gb::DatumAusWert(wert));
    case Art::Messwert:
        return StringUtils::Double2Text(wert.toDouble(), false);
    case Art::Schalter:
        return wert.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString();
}

QVariant ModellSatz::SpeicherWert(Art art, const QString &text)
{
    using namespace ModellSatzIntern;
    switch (art) {
    case Art::Text:
    case Art::Vorgabe:
    case Art::Kategorie:
        return textWert(text);
    case Art::Betrag:
        return StringUtils::Text2Betrag(text);
    case Art::Anzahl: {
        // Decimals are cut toward zero: 3.9 becomes 3 and -3.9 becomes -3. Infinity and NaN become
        // 0, as converting them to an integer is undefined.
        const double v = std::trunc(StringUtils::Text2Double(text));
        if (!std::isfinite(v))
            return qint64(0);
        // The clamp comes before the conversion, since a double beyond the integer's range must
        // not be cast: 3000000000 is stored as 2147483647.
        return qint64(std::clamp(v, double(IntMin), double(IntMax)));
    }
    case Art::Jahr:
        return StringUtils::Text2Jahr(text);
    case Art::Datum:
        return datumText(StringUtils::Text2Date(text));
    case Art::Messwert:
        return StringUtils::Text2Double(text);
    case Art::Schalter:
        // Saving a row does not come this way for check boxes; schreibWert takes them from their
        // own table.
        return text == QLatin1String("1");
    }
    return QVariant();
}

// ---- Checks ----------------------------------------------------------------------------------

const QVector<Pruefung> &ModellSatz::Pruefungen()
{
    static const QVector<Pruefung> p = bauePruefungen();
    return p;
}

bool ModellSatz::Gueltig(Pruefart art, const QString &text, bool leerErlaubt)
{
    // The empty text is settled here for all kinds, so the parsers below see only texts with
    // content.
    if (text.isEmpty())
        return leerErlaubt;
    switch (art) {
    case Pruefart::Datum: {
        QDateTime d;
        if (!ZeitUtils::ParseDatum(text, d))
            return false;
        // An earlier date would be stored but shown as no date, a later one not read back.
        return d.date().year() >= 1716 && d.date().year() <= 9999;
    }
    case Pruefart::Jahr: {
        if (!StringUtils::IstPositivZahl(text))
            return false;
        bool ok = false;
        // The number must fit 64 bits for ok to stay true, and then the 32-bit limit as well.
        const qint64 v = text.toLongLong(&ok);
        // 10000 is what "no year" is stored as.
        return ok && v <= IntMax && v != 10000;
    }
    case Pruefart::Zahl: {
        if (!StringUtils::IstFlieskomma(text))
            return false;
        // A text of the right form must also give a finite number; infinity and NaN are refused.
        return std::isfinite(StringUtils::Text2Double(text));
    }
    case Pruefart::Betrag: {
        if (!StringUtils::IstBetrag(text, false, false))
            return false;
        bool ok = true;
        // Two separate refusals: ok turns false when the text cannot be converted, and
        // BetragImBereich rejects an amount that converts but lies outside the permitted range.
        const qint64 v = StringUtils::Text2Betrag(text, &ok);
        return ok && Hilfsroutinen::BetragImBereich(v);
    }
    }
    return false;
}

bool ModellSatz::Gueltig(const Pruefung &p, const QString &text)
{
    if (!Gueltig(p.art, text, p.leerErlaubt))
        return false;
    // Pruefart::Zahl covers whole numbers and measured values alike, so the field behind the
    // column tells them apart: only Art::Anzahl gets the 32-bit limit, a measured value may be
    // larger.
    const Feld *f = FeldVonSpalte(p.spalte);
    if (f && f->art == Art::Anzahl && !text.isEmpty()) {
        // Cut off before comparing, just as SpeicherWert does: 2147483647.9 passes and is stored
        // as 2147483647, while 2147483648 is refused.
        const double v = std::trunc(StringUtils::Text2Double(text));
        return v >= double(IntMin) && v <= double(IntMax);
    }
    return true;
}

// Hoechst with index 2 gives "Hoechst2"; index 0 gives the name alone.
QString ModellSatz::Schluessel(const QString &element, int index)
{
    return index > 0 ? element + QString::number(index) : element;
}
