/*
 * Turns the texts of dates and amounts into the values stored in the database, and shows the form
 * in which they are expected. Without a Dateiformat the user's settings decide; after
 * SetzeDateiformat the file's own details go first and the settings fill the gaps. Settings are
 * read on first use and kept in Daten, so that one run applies the same rules throughout.
 */
#include "core/exchange/ImportIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Einstellungen.h"
#include "core/util/ZeitUtils.h"

#include <algorithm>

namespace Import {

using detail::ohneWaehrung;

// Remembers the outcome by text alone, failures included, so the entries hold only as long as the
// format stays the same. The reference points into the hash; use or copy it before another text is
// read, as an insertion can move the entries.
const Lauf::Daten::Datum &Lauf::Daten::datum(const QString &t, const QString &ungueltigerWert)
{
    const auto it = daten.constFind(t);
    if (it != daten.constEnd())
        return *it;
    if (!datumFormat) {
        datumFormat = Einstellungen::DatumFormat();
        heute = Hilfsroutinen::GetDatumHeute().date();
    }
    QDateTime wert;
    const qint64 format = datei && datei->datum ? *datei->datum : *datumFormat;
    bool ok = !t.isEmpty() && ZeitUtils::ParseDatum(t, format, heute, wert);
    // A file that names no format was written in one: only the day-month order of the two
    // formats with "/" cannot be told from the text.
    if (!ok && !t.isEmpty() && datei && !datei->datum) {
        // A "/" at index 4 means that the year comes first: YYYY/MM/DD is tried as format 3, a
        // text with a dot as format 0. DD/MM/YYYY gives -1 and stays invalid.
        const bool mitJahr = t.size() > 4 && t.at(4) == QLatin1Char('/');
        const qint64 anderes = t.contains(QLatin1Char('.')) ? 0 : mitJahr ? 3 : -1;
        ok = anderes >= 0 && ZeitUtils::ParseDatum(t, anderes, heute, wert);
    }
    return *daten.insert(t, {ok, ok ? gb::DatumText(wert) : ungueltigerWert});
}

void Lauf::SetzeDateiformat(const Dateiformat &format)
{
    d->datei = format;
    // Dates read so far were read under the former format.
    d->daten.clear();
}

bool Lauf::IstDatei() const
{
    return d->datei.has_value();
}

QString Lauf::DatumErwartet()
{
    if (d->datei && d->datei->datum)
        return DatumMuster(*d->datei->datum);
    return DatumMuster(d->datumFormat ? *d->datumFormat : Einstellungen::DatumFormat());
}

namespace {

// The parts of an amount as an exchange file writes it: "-", digits and, after a separator,
// decimals; no grouping, so that any one of the separators is the decimal mark. A file whose
// separator is empty writes its decimal places as the last digits.
bool zerlegeDatei(QString s, const QStringList &trenner, qint64 leerStellen, bool &minus,
                  QString &ganz, QString &bruch)
{
    minus = s.startsWith(QLatin1Char('-'));
    if (minus)
        s.remove(0, 1);
    // A separator that leaves anything but digits around it is passed over for the next. "12,50"
    // has no ".", but "," splits it into 12 and 50; "1.234,50" fails with both and is refused.
    for (const QString &tr : trenner) {
        const qsizetype p = tr.isEmpty() ? -1 : s.indexOf(tr);
        if (p < 0)
            continue;
        ganz = s.left(p);
        bruch = s.mid(p + tr.size());
        if (StringUtils::IstPositivZahl(ganz) && StringUtils::IstPositivZahl(bruch)
            && !(ganz.isEmpty() && bruch.isEmpty()))
            return true;
    }
    if (s.isEmpty() || !StringUtils::IstPositivZahl(s))
        return false;
    if (leerStellen > 0) {
        // With two places "1234" becomes 12 and 34, while "34" has no digit left for the whole
        // part and is refused.
        if (s.size() <= leerStellen)
            return false;
        ganz = s.left(s.size() - leerStellen);
        bruch = s.right(leerStellen);
    } else {
        ganz = s;
        bruch.clear();
    }
    return true;
}

} // namespace

QString Lauf::BetragErwartet()
{
    StringUtils::Waehrung w = Waehrung();
    if (d->datei) {
        // Amounts in a file carry no grouping, so the sample must not show any.
        w.tausender.clear();
        if (d->datei->trenn)
            w.trenn = *d->datei->trenn;
        if (d->datei->stellen)
            w.stellen = *d->datei->stellen;
    }
    w.stellen = std::clamp<qint64>(w.stellen, 0, 2);
    return StringUtils::Betrag2Text(123456 / Hilfsroutinen::Faktorisieren(2 - w.stellen), false,
                                    false, w);
}

// An empty text counts as 0. With no value returned, bereich tells the reasons apart: false for an
// amount that is too large, true for a text that is no amount.
std::optional<qint64> Lauf::Betrag(const QString &t, bool *bereich)
{
    if (bereich)
        *bereich = true;
    const QString s = ohneWaehrung(t, WaehrungVor());
    if (s.isEmpty())
        return 0;
    const StringUtils::Waehrung &w = Waehrung();
    qint64 wert = 0;
    if (!d->datei) {
        if (!StringUtils::IstBetrag(s, false, false, w))
            return std::nullopt;
        wert = StringUtils::Text2Betrag(s, w);
    } else {
        // Read in hundredths whatever the writer's places, then rounded to the database's.
        QStringList trenner;
        trenner << (d->datei->trenn ? *d->datei->trenn : w.trenn) << QStringLiteral(",")
                << QStringLiteral(".");
        // Above 0 only if the file names an empty separator; a file that names none is read with
        // the separator of the settings.
        const qint64 leer = d->datei->trenn && d->datei->trenn->isEmpty()
            ? std::clamp<qint64>(d->datei->stellen.value_or(w.stellen), 0, 2)
            : 0;
        bool minus = false;
        QString ganz;
        QString bruch;
        // More than two decimals are refused, not rounded, so "1.234" does not pass as an amount
        // of about one.
        if (!zerlegeDatei(s, trenner, leer, minus, ganz, bruch) || bruch.size() > 2)
            return std::nullopt;
        // Leading zeros go first, so that they do not count towards the 15 digits. Fifteen digits
        // times 100 still fit in a qint64.
        while (ganz.size() > 1 && ganz.startsWith(QLatin1Char('0')))
            ganz.remove(0, 1);
        if (ganz.size() > 15) {
            if (bereich)
                *bereich = false;
            return std::nullopt;
        }
        // A single decimal is filled up on the right: "12,5" gives 1200 + 50 = 1250.
        const qint64 hundertstel
            = ganz.toLongLong() * 100 + bruch.leftJustified(2, QLatin1Char('0')).toLongLong();
        const qint64 f = Hilfsroutinen::Faktorisieren(2 - std::clamp<qint64>(w.stellen, 0, 2));
        // Adding half the divisor rounds to the nearest: for a currency without decimals 1250
        // becomes (1250 + 50) / 100 = 13. The sign follows afterwards, so that -12,5 becomes -13
        // in the same way.
        wert = (hundertstel + f / 2) / f;
        if (minus)
            wert = -wert;
    }
    if (!Hilfsroutinen::BetragImBereich(wert)) {
        if (bereich)
            *bereich = false;
        return std::nullopt;
    }
    return wert;
}

const QString &Lauf::Jetzt()
{
    // Set once, so that all rows of a run carry the same time.
    if (d->jetzt.isEmpty())
        d->jetzt = gb::DatumText(Hilfsroutinen::GetDatumHeute());
    return d->jetzt;
}

const QString &Lauf::Ungueltig()
{
    if (d->ungueltig.isEmpty())
        d->ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    return d->ungueltig;
}

const StringUtils::Waehrung &Lauf::Waehrung()
{
    if (!d->waehrung)
        d->waehrung = StringUtils::AktuelleWaehrung();
    return *d->waehrung;
}

const QString &Lauf::WaehrungVor()
{
    if (!d->waehrungVor)
        d->waehrungVor = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : QString();
    return *d->waehrungVor;
}

bool Lauf::AutoNummer(ImportFelder::Pruefung p)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    // Any check other than Serie is treated as the collection number. Without preferences the
    // numbering counts as off.
    std::optional<bool> &a = p == ImportFelder::Pruefung::Serie ? d->autoSerie : d->autoSammlung;
    if (!a)
        a = v
            && (p == ImportFelder::Pruefung::Serie ? v->GetAutoSeriennummer()
                                                   : v->GetAutoSammlungsnummer());
    return *a;
}

bool Lauf::IstDatum(const QString &t)
{
    return d->datum(t, Ungueltig()).ok;
}

const QString &Lauf::DatumWert(const QString &t)
{
    // Shares the entry with IstDatum, so checking a text and then writing it parses it once. A
    // text that is no date yields the value of Ungueltig().
    return d->datum(t, Ungueltig()).wert;
}

} // namespace Import
