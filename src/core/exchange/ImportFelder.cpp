#include "core/exchange/ImportFelder.h"

#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"

namespace ImportFelder {

namespace {

using P = Pruefung;
using A = Art;
using S = Schluessel;

// Field 43 ("Current Price") and 44 ("Price") fill the current value and the catalogue price
// in a tabular import; in the exchange file the element of title 43 carries the catalogue
// price and that of title 44 the current value.
constexpr std::array<Feld, ElementAnzahl> Tabelle = {{
    {1, "Kategorie1", "Kategorie1", P::Kategorie, A::Kategorie, A::Kategorie, "", 1, S::Keiner},
    {2, "Kategorie2", "Kategorie2", P::Kategorie, A::Kategorie, A::Kategorie, "", 2, S::Keiner},
    {3, "Kategorie3", "Kategorie3", P::Kategorie, A::Kategorie, A::Kategorie, "", 3, S::Keiner},
    {4, "Kategorie4", "Kategorie4", P::Kategorie, A::Kategorie, A::Kategorie, "", 4, S::Keiner},
    {5, "Kategorie5", "Kategorie5", P::Kategorie, A::Kategorie, A::Kategorie, "", 5, S::Keiner},
    {6, "Gesellschaft", "Gesellschaft", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Gesellschaft", 0, S::Keiner},
    {7, "Baureihe", "Baureihe", P::Text, A::Text, A::Text, "", 0, S::Baureihe},
    {8, "BetriebsNr", "BetriebsNr", P::Text, A::Text, A::Text, "", 0, S::BetriebsNr},
    {9, "Achsfolge", "Achsfolge", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Achsfolge", 0, S::Keiner},
    {10, "Tender", "Tender", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Tender", 0, S::Keiner},
    {11, "Hersteller", "Hersteller", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Hersteller", 0, S::Hersteller},
    {12, "Epoche", "Epoche", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Epoche", 0, S::Keiner},
    {13, "ArtikelNummer", "ArtikelNummer", P::Text, A::Text, A::Text, "", 0, S::ArtikelNummer},
    {14, "Gleissystem", "Gleissystem", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Gleissystem", 0, S::Keiner},
    {15, "Mindestradius", "Mindestradius", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Mindestradius", 0, S::Keiner},
    {16, "Ort", "Ort", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Ort", 0, S::Keiner},
    {17, "Bewertung", "Bewertung", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Bewertung", 0, S::Keiner},
    {18, "Anzahl", "Anzahl", P::Zahl, A::Anzahl, A::Anzahl, "", 0, S::Keiner},
    {19, "SerienNummer", "SerienNummer", P::Serie, A::Text, A::Text, "", 0, S::Serie},
    {20, "SammlungsNummer", "SammlungsNummer", P::Sammlung, A::Text, A::Text, "", 0, S::Sammlung},
    {21, "ModellGewicht", "ModellGewicht", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {22, "Laenge", "Laenge", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {23, "Massstab", "Massstab", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Massstab", 0, S::Keiner},
    {24, "", "", P::Bild, A::Bild, A::Bild, "", 1, S::Keiner},
    {25, "", "", P::Bild, A::Bild, A::Bild, "", 2, S::Keiner},
    {26, "", "", P::Bild, A::Bild, A::Bild, "", 3, S::Keiner},
    {27, "", "", P::Bild, A::Bild, A::Bild, "", 4, S::Keiner},
    {28, "AngAchsen", "AngAchsen", P::Zahl, A::Anzahl, A::Anzahl, "", 0, S::Keiner},
    {29, "Haftreifen", "Haftreifen", P::Zahl, A::Anzahl, A::Anzahl, "", 0, S::Keiner},
    {30, "MotorTyp", "MotorTyp", P::Vorgabe, A::Vorgabe, A::Vorgabe, "MotorTyp", 0, S::Keiner},
    {31, "Pantograph", "Pantograph", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Pantograph", 0, S::Keiner},
    {32, "Schwungmasse", "Schwungmasse", P::Zahl, A::Anzahl, A::Anzahl, "", 0, S::Keiner},
    {33, "Haendler", "Haendler", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Haendler", 0, S::Keiner},
    {34, "KupplungsArt", "KupplungsArt", P::Vorgabe, A::Vorgabe, A::Vorgabe, "KupplungsArt", 0, S::Keiner},
    {35, "Lackierung", "Lackierung", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Lackierung", 0, S::Keiner},
    {36, "Gesupert", "Gesupert", P::Boolean, A::Flag, A::Flag, "", 0, S::Keiner},
    {37, "LadeGut", "LadeGut", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Ladegut", 0, S::Keiner},
    {38, "Aufschrift", "Aufschrift", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {39, "Sondermodell", "Sondermodell", P::Boolean, A::Flag, A::Flag, "", 0, S::Keiner},
    {40, "ErstProduktJahr", "ErstProduktJahr", P::Zahl, A::Jahr, A::Jahr, "", 0, S::Keiner},
    {41, "LetztProduktJahr", "LetztProduktJahr", P::Zahl, A::Jahr, A::Jahr, "", 0, S::Keiner},
    {42, "BeleuchtArt", "BeleuchtArt", P::Vorgabe, A::Vorgabe, A::Vorgabe, "BeleuchtArt", 0, S::Keiner},
    {43, "AktuellerWert", "KatalogPreis", P::Betrag, A::Betrag, A::Betrag, "", 0, S::Keiner},
    {44, "KatalogPreis", "AktuellerWert", P::Betrag, A::Betrag, A::Betrag, "", 0, S::Keiner},
    {45, "OriginalVerpackung", "OriginalVerpackung", P::Boolean, A::Flag, A::Flag, "", 0, S::Keiner},
    {46, "KaufPreis", "KaufPreis", P::Betrag, A::Betrag, A::Betrag, "", 0, S::Keiner},
    {47, "KaufDatum", "KaufDatum", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {48, "VerkaufsPreis", "VerkaufsPreis", P::Betrag, A::Betrag, A::Betrag, "", 0, S::Keiner},
    {49, "VerkaufsDatum", "VerkaufsDatum", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {50, "Textfeld", "Textfeld", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {51, "DigitalAdresse", "DigitalAdresse", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {52, "Decoder", "Decoder", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Decoder", 0, S::Keiner},
    {53, "DigitalSchnittstelle", "DigitalSchnittstelle", P::Vorgabe, A::Vorgabe, A::Vorgabe, "DigitalSchnittstelle", 0, S::Keiner},
    {54, "Anschluss", "Anschluss", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Anschluss", 0, S::Keiner},
    {55, "Protokoll", "Protokoll", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Protokoll", 0, S::Keiner},
    {56, "Sound", "Sound", P::Boolean, A::Flag, A::Flag, "", 0, S::Keiner},
    {57, "Rauchgenerator", "Rauchgenerator", P::Boolean, A::Flag, A::Flag, "", 0, S::Keiner},
    {58, "Bauart", "Bauart", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {59, "Gattung", "Gattung", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {60, "Lieferant", "Lieferant", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Lieferant", 0, S::Keiner},
    {61, "LieferNr", "LieferNr", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {62, "Abnahme", "Abnahme", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {63, "ZStellung", "ZStellung", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {64, "Ausmusterung", "Ausmusterung", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {65, "Verschrottung", "Verschrottung", P::Datum, A::Datum, A::Datum, "", 0, S::Keiner},
    {66, "Gewicht", "Gewicht", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {67, "Leistung", "Leistung", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {68, "LueP", "LueP", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {69, "Anzug", "Anzug", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {70, "ErstBaujahr", "ErstBaujahr", P::Zahl, A::Jahr, A::Jahr, "", 0, S::Keiner},
    {71, "Baujahr", "Baujahr", P::Zahl, A::Jahr, A::Jahr, "", 0, S::Keiner},
    {72, "LetztBaujahr", "LetztBaujahr", P::Zahl, A::Jahr, A::Jahr, "", 0, S::Keiner},
    {73, "Stromsystem", "Stromsystem", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Stromsystem", 0, S::Keiner},
    {74, "Motor", "Motor", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {75, "Getriebe", "Getriebe", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {76, "Antrieb", "Antrieb", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {77, "Geschwindigkeit1", "Geschwindigkeit1", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {78, "GeschwindigkeitArt1", "GeschwindigkeitArt1", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Geschwindigkeit", 0, S::Keiner},
    {79, "Geschwindigkeit2", "Geschwindigkeit2", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {80, "GeschwindigkeitArt2", "GeschwindigkeitArt2", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Geschwindigkeit", 0, S::Keiner},
    {81, "Geschwindigkeit3", "Geschwindigkeit3", P::Flieskomma, A::Double, A::Double, "", 0, S::Keiner},
    {82, "GeschwindigkeitArt3", "GeschwindigkeitArt3", P::Vorgabe, A::Vorgabe, A::Vorgabe, "Geschwindigkeit", 0, S::Keiner},
    {83, "OrgText", "OrgText", P::Text, A::Text, A::Text, "", 0, S::Keiner},
    {84, "NotizPlain", "NotizPlain", P::Keine, A::Text, A::Hex, "", 0, S::Keiner},
    {85, "", "NotizStyled", P::Keine, A::Styled, A::Styled, "", 0, S::Keiner},
}};

} // namespace

const Feld &FeldNr(int n)
{
    Q_ASSERT(n >= 1 && n <= ElementAnzahl);
    return Tabelle[size_t(n - 1)];
}

const std::array<Feld, ElementAnzahl> &Alle()
{
    return Tabelle;
}

QString Titel(int n, QStringView sprache)
{
    if (n == ElementAnzahl)
        return Titel(ImportAnzahl, sprache) + QStringLiteral("RTF");
    return Hilfsroutinen::GetListenTitel(Resourcen::ResImportHauptListe(sprache), n);
}

QString ElementName(int n, QStringView sprache)
{
    return StringUtils::EntferneXMLSonder(Titel(n, sprache));
}

QStringList AlleTitel()
{
    QStringList t = Resourcen::ResImportHauptListe().split(QLatin1Char('\t'));
    while (t.size() < ImportAnzahl)
        t << QString();
    return t.mid(0, ImportAnzahl);
}

UnterTitel Untertitel(QStringView sprache)
{
    const auto liste = [](const QString &l, int anzahl) {
        QStringList out {QString()};
        for (int n = 1; n <= anzahl; ++n)
            out << Hilfsroutinen::GetListenTitel(l, n);
        return out;
    };
    return {liste(Resourcen::ResHistorieListe(sprache), 4),
            liste(Resourcen::ResErsatzteileListe(sprache), 6),
            liste(Resourcen::ResImportLebenliste(sprache), 8),
            liste(Resourcen::ResImportDokuliste(sprache), 7),
            liste(Resourcen::ResImportFunkListe(sprache), 4),
            liste(Resourcen::ResImportZugListe(sprache), 5)};
}

} // namespace ImportFelder
