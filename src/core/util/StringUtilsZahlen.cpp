/*
 * Reads and checks numbers and money texts and writes them back. Amounts are whole minor units in
 * 64 bits: with two decimal places, 12,50 is 1250. On the way in, Zerlege splits a text into whole
 * part and decimals, LeseGanzzahl reads both, and Text2Betrag scales and joins them, saturating
 * instead of wrapping; IstBetrag runs the same steps to validate. Betrag2Text is the way back.
 * Overloads without a Waehrung fetch the current settings first.
 */
#include "core/util/StringUtils.h"

#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace StringUtils {

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading "-" and digits of a text as a whole number, saturated at the 64-bit limits;
// returns false when it had to saturate. Equals the number reading truncated toward zero.
bool LeseGanzzahl(QStringView s, qint64 &wert)
{
    qsizetype i = 0;
    const bool negativ = !s.isEmpty() && s.at(0) == QLatin1Char('-');
    if (negativ)
        ++i;
    qint64 v = 0;
    bool ok = true;
    for (; i < s.size() && IstZiffer(s.at(i)); ++i) {
        const int z = s.at(i).unicode() - '0';
        // After the first overflow ok stops further arithmetic, and the loop merely runs past the
        // remaining digits.
        if (ok && (__builtin_mul_overflow(v, 10, &v) || __builtin_sub_overflow(v, z, &v)))
            ok = false;
    }
    // Collected as a negative number so that the minimum fits.
    if (!ok) {
        wert = negativ ? kMin : kMax;
        return false;
    }
    if (negativ) {
        wert = v;
        return true;
    }
    // Here the digits mean 2^63, one more than the maximum, so negating v would overflow.
    if (v == kMin) {
        wert = kMax;
        return false;
    }
    wert = -v;
    return true;
}

// Betrag2Text takes the factors for 0, 1 and 2 places to be 1, 10 and 100 when it chooses the
// number of digits.
qint64 Faktor(qint64 stellen)
{
    return Hilfsroutinen::Faktorisieren(stellen);
}

// Settings outside 0 to 2 places come only from a table changed by other means; the money
// texts know 0, 1 and 2 places, and larger factors would overflow.
qint64 Stellen(const Waehrung &w)
{
    return std::clamp<qint64>(w.stellen, 0, 2);
}

struct Betragsteile
{
    // Keeps the sign of the text: "-0,50" splits into "-0" and "50".
    QString ganz;
    QString bruch;
    QString bereinigt; // the text without thousands separators
};

// With "'" and "," as separators, "1'234,5" gives the whole part "1234" and the decimals "5". A
// plain "." also separates decimals, whatever the settings say, unless it is the thousands
// separator. Grouping must go first: where "." groups thousands, "1.234,50" would otherwise split
// after the 1.
Betragsteile Zerlege(const QString &text, const Waehrung &w)
{
    Betragsteile t;
    t.bereinigt = text;
    if (!w.tausender.isEmpty())
        t.bereinigt.remove(w.tausender);
    QString s = t.bereinigt;
    if (!w.trenn.isEmpty()) {
        const qsizetype p = s.indexOf(w.trenn);
        if (p >= 0)
            s.replace(p, w.trenn.size(), QLatin1Char('.'));
    }
    const qsizetype punkt = s.indexOf(QLatin1Char('.'));
    if (punkt < 0) {
        t.ganz = s;
    } else {
        t.ganz = s.left(punkt);
        t.bruch = s.mid(punkt + 1);
    }
    return t;
}

} // namespace

double Val(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    const qsizetype ganzAnfang = i;
    while (i < n && IstZiffer(text.at(i)))
        ++i;
    const qsizetype ganzEnde = i;
    qsizetype ende = i;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < n && IstZiffer(text.at(j)))
            ++j;
        // A dot counts when there is a digit on either side of it: ".5" reads as 0.5 and "12." as
        // 12, but "." alone as 0.
        if (j > i + 1 || ganzEnde > ganzAnfang)
            ende = j;
    }
    if (ende == ganzEnde && ganzEnde == ganzAnfang)
        return 0.0;
    // Only the stretch found above is converted, so from_chars never sees an exponent: "1e5" reads
    // as 1. It takes "." as the decimal sign in every locale.
    const std::string zahl = text.left(ende).toStdString();
    double wert = 0.0;
    const auto r = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity when the whole part has a digit other
        // than 0, else the tiny value reads as 0.
        bool gross = false;
        for (qsizetype k = ganzAnfang; k < ganzEnde; ++k)
            gross = gross || text.at(k) != QLatin1Char('0');
        if (!gross)
            return 0.0;
        return text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::infinity();
    }
    if (r.ec != std::errc())
        return 0.0;
    return wert;
}

Waehrung AktuelleWaehrung()
{
    Waehrung w;
    w.trenn = Einstellungen::WaehrungTrenn();
    w.tausender = Einstellungen::WaehrungTausender();
    // Passed on as stored; Stellen limits it to 0 to 2 wherever it is used.
    w.stellen = Einstellungen::WaehrungNachstellen();
    return w;
}

// Looks at the characters only, so the empty text passes. IstBetrag needs that for amounts without
// decimals.
bool IstZahl(const QString &text)
{
    for (QChar c : text) {
        if (!IstZiffer(c) && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

bool IstPositivZahl(const QString &text)
{
    for (QChar c : text) {
        if (!IstZiffer(c))
            return false;
    }
    return true;
}

bool IstFlieskomma(const QString &text)
{
    if (text.isEmpty())
        return false;
    int marken = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++marken;
        else if (!IstZiffer(c) && c != QLatin1Char('-'))
            return false;
    }
    // Both signs share one count: "1.5" and "1,5" pass, "1.234,5" does not.
    return marken <= 1;
}

bool IstBetrag(const QString &text, bool leerVerweigern, bool nullVerweigern)
{
    return IstBetrag(text, leerVerweigern, nullVerweigern, AktuelleWaehrung());
}

bool IstBetrag(const QString &text, bool leerVerweigern, bool nullVerweigern, const Waehrung &w)
{
    if (text.isEmpty())
        return !leerVerweigern;
    const Betragsteile t = Zerlege(text, w);
    // With two places "1,234" is refused rather than rounded. This also keeps the exponent n -
    // t.bruch.size() in Text2Betrag from going below 0 in the call further down.
    if (t.bruch.size() > Stellen(w))
        return false;
    if (!IstZahl(t.ganz) || !IstZahl(t.bruch))
        return false;
    bool ok = true;
    // Converted for the range check and for the zero test, which goes by value, so "0,00" counts
    // as zero too.
    const qint64 betrag = Text2Betrag(text, w, &ok);
    if (!ok)
        return false;
    if (nullVerweigern && betrag == 0)
        return false;
    return true;
}

qint64 Text2Betrag(const QString &text, bool *ok)
{
    return Text2Betrag(text, AktuelleWaehrung(), ok);
}

// Does not check the characters: a text without digits gives 0 and leaves ok true, so input has to
// pass IstBetrag first. ok reports range only.
qint64 Text2Betrag(const QString &text, const Waehrung &w, bool *ok)
{
    if (ok)
        *ok = true;
    if (text.isEmpty())
        return 0;
    const Betragsteile t = Zerlege(text, w);
    const qint64 n = Stellen(w);
    bool passt = true;

    qint64 ganz = 0;
    passt = LeseGanzzahl(t.ganz, ganz) && passt;
    qint64 ganzMinor = 0;
    if (__builtin_mul_overflow(ganz, Faktor(n), &ganzMinor)) {
        ganzMinor = ganz < 0 ? kMin : kMax;
        passt = false;
    }

    qint64 bruchWert = 0;
    // The call stands before passt on purpose: the other way round, && would skip the reading
    // after an earlier overflow and bruchWert would stay 0.
    passt = LeseGanzzahl(t.bruch, bruchWert) && passt;
    qint64 bruch = 0;
    // Fills up missing places: with two places, the "5" of "1,5" is multiplied by 10 and gives 50.
    if (__builtin_mul_overflow(Faktor(n - t.bruch.size()), bruchWert, &bruch)) {
        bruch = bruchWert < 0 ? kMin : kMax;
        passt = false;
    }

    qint64 ergebnis = 0;
    if (ganzMinor == 0) {
        ergebnis = bruch;
        // A whole part of 0 has lost its sign, so it is taken from the text: "-0,50" gives -50.
        if (t.bereinigt.startsWith(QLatin1Char('-'))) {
            if (bruch == kMin) {
                ergebnis = kMax;
                passt = false;
            } else {
                ergebnis = -bruch;
            }
        }
    } else if (ganzMinor < 0) {
        // The decimals move the amount away from zero, so they are subtracted here: "-1,50" gives
        // -100 - 50 = -150.
        if (__builtin_sub_overflow(ganzMinor, bruch, &ergebnis)) {
            ergebnis = bruch > 0 ? kMin : kMax;
            passt = false;
        }
    } else if (__builtin_add_overflow(ganzMinor, bruch, &ergebnis)) {
        ergebnis = bruch > 0 ? kMax : kMin;
        passt = false;
    }
    if (ok)
        *ok = passt;
    return ergebnis;
}

qint64 FixText2Betrag(const QString &text)
{
    return Text2Betrag(text);
}

QString Betrag2Text(qint64 betrag, bool nullZeigen, bool gruppieren)
{
    return Betrag2Text(betrag, nullZeigen, gruppieren, AktuelleWaehrung());
}

QString Betrag2Text(qint64 betrag, bool nullZeigen, bool gruppieren, const Waehrung &w)
{
    const qint64 f = Faktor(Stellen(w));
    // Division truncates toward zero, so rest has the sign of betrag: -1234 with two places gives
    // -12 and -34.
    const qint64 einheiten = betrag / f;
    const qint64 rest = betrag - einheiten * f;
    if (betrag == 0 && !nullZeigen)
        return QString();
    QString kopf;
    // An integer 0 has no sign, so -50 would otherwise come out as "0,50".
    if (einheiten == 0 && betrag < 0)
        kopf = QStringLiteral("-0");
    else
        kopf = SetzeTausenderZeichen(QString::number(einheiten), gruppieren, w.tausender);
    if (f == 1)
        return kopf;
    const qint64 betragRest = rest < 0 ? -rest : rest;
    const int ziffern = f == 10 ? 1 : 2;
    // Padded with zeros to the number of places: 1205 gives "12,05", not "12,5".
    return kopf + w.trenn + QStringLiteral("%1").arg(betragRest, ziffern, 10, QLatin1Char('0'));
}

QString SetzeTausenderZeichen(const QString &text, bool gruppieren, const QString &trenner)
{
    if (!gruppieren || trenner.isEmpty() || text.size() <= 3)
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size() + (text.size() / 3) * trenner.size());
    // Length of the first group, which may be short so that the rest divides by three: "1234567"
    // starts with one character and gives "1'234'567".
    qsizetype erstes = text.size() % 3;
    if (erstes == 0)
        erstes = 3;
    ergebnis += text.left(erstes);
    for (qsizetype i = erstes; i < text.size(); i += 3) {
        ergebnis += trenner;
        ergebnis += text.mid(i, 3);
    }
    // The minus was counted as a character: "-123456" first becomes "-'123'456", and the separator
    // behind the sign is taken out again.
    if (ergebnis.startsWith(QLatin1Char('-')) && QStringView(ergebnis).mid(1).startsWith(trenner))
        ergebnis.remove(1, trenner.size());
    return ergebnis;
}

QString Double2Text(double wert, bool nullZeigen)
{
    const QString trenn = Einstellungen::WaehrungTrenn();
    const QChar komma = trenn == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    return Double2Text(wert, nullZeigen, komma);
}

QString Double2Text(double wert, bool nullZeigen, QChar komma)
{
    // Tests the value before rounding, so 0.000001 still shows as "0" when nullZeigen is false.
    if (wert == 0.0 && !nullZeigen)
        return QString();
    if (!std::isfinite(wert))
        return QString();
    QString s = QString::number(wert, 'f', 5);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // Small negative values round to "-0.00000", which the trimming above leaves as "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), komma);
    return s;
}

double Text2Double(const QString &text)
{
    const QString komma = GetKommaZeichen();
    QString s = text;
    // Either sign may separate decimals; both are turned into the one that Val reads.
    s.replace(QLatin1Char(','), komma);
    s.replace(QLatin1Char('.'), komma);
    return Val(s);
}

QString GetKommaZeichen()
{
    // Asks Val itself which sign it reads. Val stops at the comma and returns 1, so the answer is
    // ".".
    return Val(QStringLiteral("1,2")) == 1.2 ? QStringLiteral(",") : QStringLiteral(".");
}

QString Integer2Text(qint64 wert, bool nullZeigen)
{
    if (wert == 0 && !nullZeigen)
        return QString();
    return QString::number(wert);
}

} // namespace StringUtils
