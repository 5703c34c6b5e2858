#include "core/mainlist/ModellListeSpalten.h"

#include "core/db/DBInterface.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/Einstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QHash>

namespace ModellListe {

namespace {

constexpr Feld felder[] = {
    {"Aufschrift", "Aufschrift", Art::Text},
    {"Abnahme", "Abnahme", Art::Datum},
    {"Achsfolge", "Achsfolge", Art::Vorgabe},
    {"Adresse (Digital)", "DigitalAdresse", Art::Text},
    {"Aktueller Wert", "AktuellerWert", Art::Betrag},
    {"Angetriebene Achsen", "AngAchsen", Art::Ganzzahl},
    {"Anschluss", "Anschluss", Art::Vorgabe},
    {"Antrieb", "Antrieb", Art::Text},
    {"Anzahl", "Anzahl", Art::Anzahl},
    {"Anzugskraft", "Anzug", Art::Mass},
    {"Artikelnummer", "ArtikelNummer", Art::Text},
    {"Ausmusterung", "Ausmusterung", Art::Datum},
    {"Bauart", "Bauart", Art::Text},
    {"Baujahr", "Baujahr", Art::Jahr},
    {"Baureihe", "Baureihe", Art::Text},
    {"Beleuchtung", "BeleuchtArt", Art::Vorgabe},
    {"Betriebsnummer", "Betriebsnr", Art::Text},
    {"Bewertung", "Bewertung", Art::Vorgabe},
    {"Bild 1", "Bild1", Art::Bild},
    {"Bild 2", "Bild2", Art::Bild},
    {"Bild 3", "Bild3", Art::Bild},
    {"Bild 4", "Bild4", Art::Bild},
    {"Decoder", "Decoder", Art::Vorgabe},
    {"Epoche", "Epoche", Art::Vorgabe},
    {"Erstes Baujahr", "ErstBaujahr", Art::Jahr},
    {"Erstes ProduktionsJahr", "ErstProduktJahr", Art::Jahr},
    {"Gattung", "Gattung", Art::Text},
    {"Gesellschaft", "Gesellschaft", Art::Vorgabe},
    {"Geschwindigkeit 1", "Geschwindigkeit1", Art::Mass},
    {"Geschwindigkeit 2", "Geschwindigkeit2", Art::Mass},
    {"Geschwindigkeit 3", "Geschwindigkeit3", Art::Mass},
    {"Gesupert", "Gesupert", Art::Flagge},
    {"Getriebe", "Getriebe", Art::Text},
    {"Gewicht (Original)", "Gewicht", Art::Mass},
    {"Gewicht (Modell)", "ModellGewicht", Art::Mass},
    {"Gleissystem", "Gleissystem", Art::Vorgabe},
    {"Haftreifen", "Haftreifen", Art::Ganzzahl},
    {"Händler", "Haendler", Art::Vorgabe},
    {"Hersteller", "Hersteller", Art::Vorgabe},
    {"Katalogpreis", "Katalogpreis", Art::Betrag},
    {"Kategorie 1", "Kategorie1", Art::Kategorie},
    {"Kategorie 2", "Kategorie2", Art::Kategorie},
    {"Kategorie 3", "Kategorie3", Art::Kategorie},
    {"Kategorie 4", "Kategorie4", Art::Kategorie},
    {"Kategorie 5", "Kategorie5", Art::Kategorie},
    {"Kaufdatum", "KaufDatum", Art::Datum},
    {"Kaufpreis", "KaufPreis", Art::Betrag},
    {"Kupplung", "KupplungsArt", Art::Vorgabe},
    {"Lackierung", "Lackierung", Art::Vorgabe},
    {"Ladegut", "Ladegut", Art::Vorgabe},
    {"Länge", "Laenge", Art::Mass},
    {"Leistung", "Leistung", Art::Mass},
    {"Letztes Baujahr", "LetztBaujahr", Art::Jahr},
    {"Letztes ProduktionsJahr", "LetztProduktJahr", Art::Jahr},
    {"Lieferant", "Lieferant", Art::Vorgabe},
    {"Lieferantennr.", "LieferNr", Art::Text},
    {"LüP", "LueP", Art::Mass},
    {"Maschine", "Motor", Art::Text},
    {"Maßstab", "Massstab", Art::Vorgabe},
    {"Mindestradius", "Mindestradius", Art::Vorgabe},
    {"Motor", "MotorTyp", Art::Vorgabe},
    {"Originalverpackung", "OriginalVerpackung", Art::Flagge},
    {"Ort", "Ort", Art::Vorgabe},
    {"Pantograph", "Pantograph", Art::Vorgabe},
    {"Protokoll", "Protokoll", Art::Vorgabe},
    {"Rauchgenerator", "Rauchgenerator", Art::Flagge},
    {"Schnittstelle", "DigitalSchnittstelle", Art::Vorgabe},
    {"Schwungmasse", "Schwungmasse", Art::Ganzzahl},
    {"Seriennummer", "SerienNummer", Art::Text},
    {"Sammlungsnummer", "SammlungsNummer", Art::Text},
    {"Sondermodell", "Sondermodell", Art::Flagge},
    {"Sound", "Sound", Art::Flagge},
    {"Stromsystem", "Stromsystem", Art::Vorgabe},
    {"Tender", "Tender", Art::Vorgabe},
    {"Text (Modell)", "Textfeld", Art::Text},
    {"Text (Original)", "OrgText", Art::Text},
    {"Verkaufsdatum", "VerkaufsDatum", Art::Datum},
    {"Verkaufspreis", "VerkaufsPreis", Art::Betrag},
    {"Verschrottung", "Verschrottung", Art::Datum},
    {"Z-Stellung", "ZStellung", Art::Datum},
};

// Keys folded to lower case; the build looks each shown key up once.
const QHash<QString, const Feld *> &nachTitel()
{
    static const QHash<QString, const Feld *> h = [] {
        QHash<QString, const Feld *> out;
        for (const Feld &f : felder)
            out.insert(QString::fromUtf8(f.titel).toCaseFolded(), &f);
        return out;
    }();
    return h;
}

} // namespace

std::span<const Feld> Felder()
{
    return felder;
}

const Feld *FeldZu(const QString &titel)
{
    return nachTitel().value(titel.toCaseFolded(), nullptr);
}

Ausrichtung AusrichtungVon(Art art)
{
    switch (art) {
    case Art::Betrag:
    case Art::Ganzzahl:
    case Art::Anzahl:
    case Art::Mass:
    case Art::Jahr:
        return Ausrichtung::Rechts;
    case Art::Flagge:
        return Ausrichtung::Zentriert;
    default:
        return Ausrichtung::Standard;
    }
}

bool WirdDurchsucht(Art art)
{
    return art != Art::Flagge && art != Art::Bild;
}

int BildNummer(const Feld &feld)
{
    if (feld.art != Art::Bild)
        return 0;
    return feld.spalte[4] - '0';
}

bool IsSpalteAusgeben(const gb::RowSet &rs)
{
    if (!rs.Boolean(QStringLiteral("ModellListe")))
        return false;
    return rs.Boolean(QStringLiteral("InModellListe"));
}

Spalten ErstelleModellTitel()
{
    return ErstelleModellTitel(GlobaleDaten::Variante() == QLatin1String("Deutsch"));
}

Spalten ErstelleModellTitel(bool deutsch)
{
    Debug::SchreibeDebug(QStringLiteral("ModellTitel"));
    gb::RowSet rs = DBInterface::DBSelListenAusgabeBereich(GlobaleDaten::DB(), 1);
    Spalten s;
    for (; !rs.AfterLastRow() && s.titelNamen.size() < MaxSpalten; rs.MoveNext()) {
        if (!IsSpalteAusgeben(rs))
            continue;
        const QString feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        s.ueberschriften << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        s.titelNamen << feldDeutsch;
    }
    rs.Close();
    Debug::SchreibeDebug(QStringLiteral("Modelltitel Ende"));
    return s;
}

void SetzeKategorienTitel(Spalten &spalten)
{
    for (qsizetype i = 0; i < spalten.titelNamen.size() && i < spalten.ueberschriften.size(); ++i) {
        for (int n = 1; n <= 5; ++n) {
            if (spalten.titelNamen.at(i).compare(QStringLiteral("Kategorie %1").arg(n),
                                                 Qt::CaseInsensitive)
                == 0) {
                spalten.ueberschriften[i] = Einstellungen::KategorienName(n);
                break;
            }
        }
    }
}

} // namespace ModellListe
