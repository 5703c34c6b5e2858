/*
 * Checks and steps the texts of input fields, works out a text size and button positions, and
 * packs record lists for the clipboard. The functions keep no state of their own, but some read
 * the currency settings or the clock. Dekodiere accepts only what Kodiere makes from decimal IDs.
 */
#include "core/util/DialogPruefung.h"

#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Datenbank.h"
#include "framework/Uhr.h"

#include <QRegularExpression>

#include <cmath>

namespace DialogHilfsroutinen {

bool IstDatumText(const QString &text)
{
    if (text.isEmpty())
        return true;
    QDateTime d;
    return ZeitUtils::ParseDatum(text, d);
}

bool IstZahlText(const QString &text, bool leerErlaubt)
{
    if (text.isEmpty())
        return leerErlaubt;
    return StringUtils::IstFlieskomma(text);
}

bool IstPreisText(const QString &text)
{
    if (!StringUtils::IstBetrag(text, false, false))
        return false;
    // An amount beyond 64-bit minor units would be stored wrapped.
    bool ok = true;
    StringUtils::Text2Betrag(text, &ok);
    return ok;
}

QString BetragBeispiel(bool gruppiert)
{
    // The loop turns the amount into minor units: two decimal places make 125000 of it, none leave
    // 1250.
    qint64 betrag = 1250;
    for (qint64 i = 0; i < Einstellungen::WaehrungNachstellen(); ++i)
        betrag *= 10;
    return StringUtils::Betrag2Text(betrag, true, gruppiert);
}

QString DatumSchritt(const QString &text, qint64 tage)
{
    QDate tag;
    if (text.isEmpty()) {
        // An empty field gets today's date itself, whatever tage says.
        tag = Uhr::Jetzt().date();
        return StringUtils::Date2Text(ZeitUtils::Mitternacht(tag));
    }
    QDateTime d;
    tag = ZeitUtils::ParseDatum(text, d) ? d.date() : QDate(1970, 1, 1);
    const QDate neu = tag.addDays(tage);
    // At the edge of the years 1 to 9999 the text stays as it is, so a step beyond 9999-12-31
    // changes nothing.
    if (!neu.isValid() || neu.year() < 1 || neu.year() > 9999)
        return text;
    return StringUtils::Date2Text(ZeitUtils::Mitternacht(neu));
}

QString ZahlSchritt(const QString &text, int richtung)
{
    if (text.isEmpty())
        return QStringLiteral("1");
    // Only the sign of richtung counts, and 0 steps upwards.
    const double wert = StringUtils::Val(text) + (richtung < 0 ? -1 : 1);
    if (!std::isfinite(wert))
        return text;
    // Below 1e15 a double holds whole numbers exactly and fits qint64, so "41" becomes "42"
    // without an exponent; "2.5" takes the line below and becomes "3.5".
    if (std::floor(wert) == wert && std::abs(wert) < 1e15)
        return QString::number(qint64(wert));
    return QString::number(wert, 'g', 15);
}

int TextGroesseFuer(bool mitVoreinstellungen, qint64 distribution)
{
    if (!mitVoreinstellungen)
        return 13;
    switch (distribution) {
    case 1:
    case 2:
    case 3:
    case 5:
        return 14;
    case 4:
        return 13;
    default:
        return 0;
    }
}

void TauscheLinks(int links1, int breite1, int links2, int breite2, int &neuLinks1, int &neuLinks2)
{
    // With the first button at 10, 80 wide, and the second at 100, 60 wide, the first moves to 100
    // and the second to 90 - 60 = 30.
    const int rechts1 = links1 + breite1;
    neuLinks1 = links2;
    neuLinks2 = rechts1 - breite2;
}

} // namespace DialogHilfsroutinen

namespace ListenFormat {

QString MimeTyp(const QString &listenName)
{
    return QStringLiteral("application/x-gleisbuch-") + QStringLiteral("Liste") + listenName;
}

QByteArray Kodiere(const QStringList &ids)
{
    return ids.join(QLatin1Char(':')).toLatin1();
}

QStringList Dekodiere(const QByteArray &daten)
{
    // A record list holds decimal IDs; anything else under our type is not ours to trust.
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,30}$"));
    if (daten.isEmpty() || daten.size() > 16 * 1024 * 1024)
        return {};
    const QString text = QString::fromLatin1(daten);
    const QStringList felder = text.split(QLatin1Char(':'));
    // One bad field rejects the whole list: "12:7" gives two IDs, while "12::7" and "12:" give
    // none because of their empty field.
    for (const QString &f : felder)
        if (!id.match(f).hasMatch())
            return {};
    return felder;
}

QString Text(const QList<QStringList> &zeilen, const QString &trenner)
{
    QStringList z;
    z.reserve(zeilen.size());
    for (const auto &zeile : zeilen)
        z.append(zeile.join(trenner));
    return z.join(QLatin1Char('\n'));
}

} // namespace ListenFormat
