#include "core/modeleditor/ModellSatz.h"
#include "core/modeleditor/ModellSatzIntern.h"

#include "core/db/Hilfsroutinen.h"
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

QString datumText(const QDateTime &d)
{
    return gb::DatumText(d);
}

} // namespace ModellSatzIntern

namespace {

using Feld = ModellSatz::Feld;
using Pruefung = ModellSatz::Pruefung;

constexpr qint64 IntMin = std::numeric_limits<qint32>::min();

constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

QVector<Feld> baueFelder()
{
    using A = ModellSatz::Art;
    using B = ModellSatz::Bereich;
    QVector<Feld> f;
    const auto add = [&f](const char *spalte, const char *element, A art, B bereich,
                          const char *vorgabe = "", int index = 0) {
        f.append({QString::fromLatin1(spalte), QString::fromLatin1(element), index, art, bereich,
                  QString::fromLatin1(vorgabe)});
    };
    for (int n = 1; n <= 5; ++n)
        f.append({QStringLiteral("Kategorie%1").arg(n), QStringLiteral("Kategorie"), n,
                  A::Kategorie, B::Allgemein, QString()});
    add("Achsfolge", "Achsfolge", A::Vorgabe, B::Allgemein, "Achsfolge");
    add("Gesellschaft", "Gesellschaft", A::Vorgabe, B::Allgemein, "Gesellschaft");
    add("Tender", "Tender", A::Vorgabe, B::Allgemein, "Tender");
    add("Baureihe", "Baureihe", A::Text, B::Allgemein);
    add("BetriebsNr", "BetriebsNr", A::Text, B::Allgemein);
    add("Ladegut", "Ladegut", A::Vorgabe, B::Modell, "Ladegut");
    add("BeleuchtArt", "BeleuchtArt", A::Vorgabe, B::Modell, "BeleuchtArt");
    add("Bewertung", "Bewertung", A::Vorgabe, B::Modell, "Bewertung");
    add("Epoche", "Epoche", A::Vorgabe, B::Modell, "Epoche");
    add("Gleissystem", "GleisSystem", A::Vorgabe, B::Modell, "Gleissystem");
    add("Haendler", "Haendler", A::Vorgabe, B::Modell, "Haendler");
    add("Hersteller", "Hersteller", A::Vorgabe, B::Modell, "Hersteller");
    add("KupplungsArt", "KupplungsArt", A::Vorgabe, B::Modell, "KupplungsArt");
    add("Lackierung", "Lackierung", A::Vorgabe, B::Modell, "Lackierung");
    add("Massstab", "Massstab", A::Vorgabe, B::Modell, "Massstab");
    add("Mindestradius", "MinRadius", A::Vorgabe, B::Modell, "Mindestradius");
    add("MotorTyp", "MotorTyp", A::Vorgabe, B::Modell, "MotorTyp");
    add("Ort", "Ort", A::Vorgabe, B::Modell, "Ort");
    add("Pantograph", "Pantograph", A::Vorgabe, B::Modell, "Pantograph");
    add("Aufschrift", "Aufschrift", A::Text, B::Modell);
    add("AktuellerWert", "AktuellerWert", A::Betrag, B::Modell);
    add("AngAchsen", "AngAchsen", A::Anzahl, B::Modell);
    add("Anzahl", "Anzahl", A::Anzahl, B::Modell);
    add("ArtikelNummer", "ArtikelNr", A::Text, B::Modell);
    add("ErstProduktJahr", "ErstProduktJahr", A::Jahr, B::Modell);
    add("Gesupert", "Gesupert", A::Schalter, B::Modell);
    add("Haftreifen", "Haftreifen", A::Anzahl, B::Modell);
    add("KatalogPreis", "KatalogPreis", A::Betrag, B::Modell);
    add("KaufDatum", "KaufDatum", A::Datum, B::Modell);
    add("KaufPreis", "KaufPreis", A::Betrag, B::Modell);
    add("Laenge", "Laenge", A::Messwert, B::Modell);
    add("LetztProduktJahr", "LetztProduktJahr", A::Jahr, B::Modell);
    add("OriginalVerpackung", "OriginalVerpackung", A::Schalter, B::Modell);
    add("Rauchgenerator", "Rauch", A::Schalter, B::Modell);
    add("Schwungmasse", "Schwungmasse", A::Anzahl, B::Modell);
    add("SerienNummer", "SerienNr", A::Text, B::Modell);
    add("SammlungsNummer", "SammlungsNr", A::Text, B::Modell);
    add("ModellGewicht", "ModellGewicht", A::Messwert, B::Modell);
    add("Sondermodell", "Sondermodell", A::Schalter, B::Modell);
    add("Sound", "Sound", A::Schalter, B::Modell);
    add("Textfeld", "Text", A::Text, B::Modell);
    add("VerkaufsDatum", "VerkaufsDatum", A::Datum, B::Modell);
    add("VerkaufsPreis", "VerkaufsPreis", A::Betrag, B::Modell);
    add("Decoder", "Decoder", A::Vorgabe, B::Digital, "Decoder");
    add("DigitalSchnittstelle", "DigitalSchnittstelle", A::Vorgabe, B::Digital,
        "DigitalSchnittstelle");
    add("Anschluss", "Anschluss", A::Vorgabe, B::Digital, "Anschluss");
    add("Protokoll", "Protokoll", A::Vorgabe, B::Digital, "Protokoll");
    add("DigitalAdresse", "DigitalAdresse", A::Text, B::Digital);
    for (int n = 1; n <= 3; ++n)
        f.append({QStringLiteral("GeschwindigkeitArt%1").arg(n), QStringLiteral("HoechstArt"), n,
                  A::Vorgabe, B::Original, QStringLiteral("Geschwindigkeit")});
    add("Lieferant", "Lieferant", A::Vorgabe, B::Original, "Lieferant");
    add("Stromsystem", "StromSystem", A::Vorgabe, B::Original, "Stromsystem");
    add("Abnahme", "Abnahme", A::Datum, B::Original);
    add("Antrieb", "Antrieb", A::Text, B::Original);
    add("Anzug", "Anzug", A::Messwert, B::Original);
    add("Ausmusterung", "Ausmusterung", A::Datum, B::Original);
    add("Bauart", "Bauart", A::Text, B::Original);
    add("Baujahr", "Baujahr", A::Jahr, B::Original);
    add("ErstBaujahr", "ErstBaujahr", A::Jahr, B::Original);
    add("Gattung", "Gattung", A::Text, B::Original);
    add("Getriebe", "Getriebe", A::Text, B::Original);
    for (int n = 1; n <= 3; ++n)
        f.append({QStringLiteral("Geschwindigkeit%1").arg(n), QStringLiteral("Hoechst"), n,
                  A::Messwert, B::Original, QString()});
    add("Leistung", "Leistung", A::Messwert, B::Original);
    add("LetztBaujahr", "LetztBaujahr", A::Jahr, B::Original);
    add("LieferNr", "LieferNr", A::Text, B::Original);
    add("LueP", "Luep", A::Messwert, B::Original);
    add("Motor", "Motor", A::Text, B::Original);
    add("Gewicht", "OriginalGewicht", A::Messwert, B::Original);
    add("OrgText", "OrgText", A::Text, B::Original);
    add("Verschrottung", "Verschrottung", A::Datum, B::Original);
    add("ZStellung", "ZStellung", A::Datum, B::Original);
    return f;
}

QVector<Pruefung> bauePruefungen()
{
    using P = ModellSatz::Pruefart;
    using M = ModellSatz::Markierung;
    QVector<Pruefung> p;
    const auto add
        = [&p](const char *element, P art, bool leer, M mark, const char *spalte, int index = 0) {
              p.append({QString::fromLatin1(element), index, art, leer, mark,
                        QString::fromLatin1(spalte)});
          };
    add("Abnahme", P::Datum, true, M::Fehler, "Abnahme");
    add("Ausmusterung", P::Datum, true, M::Fehler, "Ausmusterung");
    add("KaufDatum", P::Datum, true, M::Fehler, "KaufDatum");
    add("VerkaufsDatum", P::Datum, true, M::Fehler, "VerkaufsDatum");
    add("Verschrottung", P::Datum, true, M::Fehler, "Verschrottung");
    add("ZStellung", P::Datum, true, M::Fehler, "ZStellung");
    add("Baujahr", P::Jahr, true, M::Fehler, "Baujahr");
    add("ErstBaujahr", P::Jahr, true, M::Fehler, "ErstBaujahr");
    add("ErstProduktJahr", P::Jahr, true, M::Fehler, "ErstProduktJahr");
    add("LetztBaujahr", P::Jahr, true, M::Fehler, "LetztBaujahr");
    add("LetztProduktJahr", P::Jahr, true, M::Fehler, "LetztProduktJahr");
    add("AktuellerWert", P::Betrag, true, M::Formel, "AktuellerWert");
    add("KatalogPreis", P::Betrag, true, M::Formel, "KatalogPreis");
    add("KaufPreis", P::Betrag, true, M::Formel, "KaufPreis");
    add("VerkaufsPreis", P::Betrag, true, M::Formel, "VerkaufsPreis");
    add("AngAchsen", P::Zahl, true, M::Fehler, "AngAchsen");
    add("Anzahl", P::Zahl, false, M::Fehler, "Anzahl");
    add("Anzug", P::Zahl, true, M::Formel, "Anzug");
    add("ModellGewicht", P::Zahl, true, M::Formel, "ModellGewicht");
    add("OriginalGewicht", P::Zahl, true, M::Formel, "Gewicht");
    add("Haftreifen", P::Zahl, true, M::Fehler, "Haftreifen");
    add("Laenge", P::Zahl, true, M::Formel, "Laenge");
    add("Leistung", P::Zahl, true, M::Formel, "Leistung");
    add("Luep", P::Zahl, true, M::Formel, "LueP");
    add("Schwungmasse", P::Zahl, true, M::Fehler, "Schwungmasse");
    for (int n = 1; n <= 3; ++n)
        p.append({QStringLiteral("Hoechst"), n, P::Zahl, true, M::Formel,
                  QStringLiteral("Geschwindigkeit%1").arg(n)});
    return p;
}

} // namespace

const QVector<Feld> &ModellSatz::Felder()
{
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
        const double v = std::trunc(StringUtils::Text2Double(text));
        if (!std::isfinite(v))
            return qint64(0);
        return qint64(std::clamp(v, double(IntMin), double(IntMax)));
    }
    case Art::Jahr:
        return StringUtils::Text2Jahr(text);
    case Art::Datum:
        return datumText(StringUtils::Text2Date(text));
    case Art::Messwert:
        return StringUtils::Text2Double(text);
    case Art::Schalter:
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
        const qint64 v = text.toLongLong(&ok);
        // 10000 is what "no year" is stored as.
        return ok && v <= IntMax && v != 10000;
    }
    case Pruefart::Zahl: {
        if (!StringUtils::IstFlieskomma(text))
            return false;
        return std::isfinite(StringUtils::Text2Double(text));
    }
    case Pruefart::Betrag: {
        if (!StringUtils::IstBetrag(text, false, false))
            return false;
        bool ok = true;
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
    const Feld *f = FeldVonSpalte(p.spalte);
    if (f && f->art == Art::Anzahl && !text.isEmpty()) {
        const double v = std::trunc(StringUtils::Text2Double(text));
        return v >= double(IntMin) && v <= double(IntMax);
    }
    return true;
}

QString ModellSatz::Schluessel(const QString &element, int index)
{
    return index > 0 ? element + QString::number(index) : element;
}
