/*
 * Turns texts from an import into typed column values and puts them into a database row. SetzeWert
 * picks the conversion by the field's kind; the overload with a Lauf reads dates and amounts
 * through the run and hands the other kinds to the plain one. Ganzzahl, Flag and DekodierHex
 * report no bad input but fall back to 0, false or an empty text. Automatisch depends on the run's
 * state: a given number is noted there, a missing one is drawn from it.
 */
#include "core/exchange/ImportIntern.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"

#include <algorithm>
#include <cmath>

namespace Import {

namespace detail {

// Keeps the digits at the start without leading zeros: "007a" gives "7", "000" gives "0", while
// "-5" and "a7" give an empty text.
QString fuehrendeZiffern(const QString &t)
{
    const QString s = t.trimmed();
    if (s.startsWith(QLatin1Char('-')))
        return QString();
    qsizetype i = 0;
    // isDigit also accepts digits of other scripts; the bound of 128 leaves 0 to 9.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
        ++i;
    QString z = s.left(i);
    while (z.size() > 1 && z.startsWith(QLatin1Char('0')))
        z.remove(0, 1);
    return z;
}

QString ohneWaehrung(const QString &t, const QString &vor)
{
    QString s = t;
    // The preset text goes first: with "US$" set, removing the dollar sign earlier would leave
    // "US" behind.
    if (!vor.isEmpty())
        s.remove(vor);
    s.remove(QChar(0x20AC));
    s.remove(QLatin1Char('$'));
    return s.trimmed();
}

} // namespace detail

using detail::GanzMax;
using detail::GanzMin;
using detail::ohneWaehrung;

QString EntferneWaehrung(const QString &t)
{
    return ohneWaehrung(t,
                        GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : QString());
}

// ---- Conversions

qint64 Ganzzahl(const QString &t)
{
    const QString s = t.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        minus = s.at(i) == QLatin1Char('-');
        ++i;
    }
    // Summed as a double, so a long run of digits is clamped at the end instead of overflowing an
    // integer. Reading stops at the first other character: "-12,5" gives -12.
    double v = 0;
    bool ziffer = false;
    while (i < s.size() && s.at(i).unicode() >= '0' && s.at(i).unicode() <= '9') {
        v = v * 10 + (s.at(i).unicode() - '0');
        ziffer = true;
        ++i;
    }
    if (!ziffer)
        return 0;
    v = std::trunc(minus ? -v : v);
    return qint64(std::clamp(v, double(GanzMin), double(GanzMax)));
}

bool Flag(const QString &t)
{
    // Exactly one character other than "0" or a blank counts as set: "x" and "1" do, "10" and an
    // empty text do not.
    return t.size() == 1 && t != QLatin1String("0") && t != QLatin1String(" ");
}

QString DekodierHex(const QString &text)
{
    const auto ziffer = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return int(u - '0');
        if (u >= 'a' && u <= 'f')
            return int(u - 'a' + 10);
        if (u >= 'A' && u <= 'F')
            return int(u - 'A' + 10);
        return -1;
    };
    const qsizetype n = text.size() / 2;
    QString out(n, Qt::Uninitialized);
    qsizetype m = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const int hoch = ziffer(text.at(2 * k));
        const int tief = ziffer(text.at(2 * k + 1));
        if (hoch >= 0 && tief >= 0) {
            out[m++] = QChar(char16_t(hoch * 16 + tief));
            continue;
        }
        // What is no pair of digits reads as the number parser reads it (a blank beside one
        // digit is that digit), as such files were always read.
        bool ok = false;
        const uint code = QStringView(text).mid(2 * k, 2).toUInt(&ok, 16);
        // toUInt would read "+4" as 4, so a pair that begins with a sign is dropped.
        if (ok && text.at(2 * k) != QLatin1Char('+') && text.at(2 * k) != QLatin1Char('-'))
            out[m++] = QChar(char16_t(code));
    }
    if (m == 0)
        return QStringLiteral(""); // empty, never null: a null text would store NULL
    // Dropped pairs leave m below n, and the tail past m was never initialized.
    out.truncate(m);
    return out;
}

bool SetzeWert(gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text)
{
    using A = ImportFelder::Art;
    switch (art) {
    case A::Text:
        Setze(zeile, spalte, text.isNull() ? QStringLiteral("") : text);
        return true;
    case A::Hex:
    case A::Styled: {
        const QString out = DekodierHex(text);
        Setze(zeile, spalte, out.isNull() ? QStringLiteral("") : out);
        return true;
    }
    case A::Anzahl:
        Setze(zeile, spalte, Ganzzahl(text));
        return true;
    case A::Double:
        Setze(zeile, spalte, StringUtils::Text2Double(text));
        return true;
    case A::Jahr:
        Setze(zeile, spalte, StringUtils::Text2Jahr(text));
        return true;
    case A::Datum:
        Setze(zeile, spalte, gb::DatumText(StringUtils::Text2Date(text)));
        return true;
    case A::Betrag:
        Setze(zeile, spalte, StringUtils::Text2Betrag(EntferneWaehrung(text)));
        return true;
    case A::Flag:
        Setze(zeile, spalte, Flag(text));
        return true;
    // For these kinds the row stays untouched, and false tells the caller so.
    case A::Kategorie:
    case A::Vorgabe:
    case A::Bild:
        return false;
    }
    return false;
}

bool SetzeWert(Lauf &lauf, gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text)
{
    using A = ImportFelder::Art;
    switch (art) {
    case A::Datum:
        Setze(zeile, spalte, lauf.DatumWert(text));
        return true;
    case A::Betrag:
        // An amount for which the run gives no value is stored as 0, not left out.
        Setze(zeile, spalte, lauf.Betrag(text).value_or(0));
        return true;
    default:
        return SetzeWert(zeile, spalte, art, text);
    }
}

void Automatisch(Lauf &lauf, gb::DatabaseRow &zeile, const QString &serie, const QString &sammlung)
{
    const auto eins
        = [&](const QString &wert, ImportFelder::Schluessel welche, const QString &spalte) {
              if (!wert.isEmpty()) {
                  // A given number is only noted in the run here, not written to the row.
                  lauf.Merke(welche, wert);
                  return;
              }
              const QString n = welche == ImportFelder::Schluessel::Serie ? lauf.NaechsteSerie()
                                                                          : lauf.NaechsteSammlung();
              if (!n.isEmpty())
                  Setze(zeile, spalte, n);
          };
    eins(serie, ImportFelder::Schluessel::Serie, QStringLiteral("SerienNummer"));
    eins(sammlung, ImportFelder::Schluessel::Sammlung, QStringLiteral("SammlungsNummer"));
}
} // namespace Import
