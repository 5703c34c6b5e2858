#include "core/exchange/ExportHTMLIntern.h"

#include "framework/Hooks.h"

namespace Export {

namespace html {

namespace {

// clang-format off
const Etikett etiketten[] = {
    {"Adresse (Digital)", "DigitalAdresse", Zelle::Text}, {"Antrieb", "Antrieb", Zelle::Text},
    {"Artikelnummer", "ArtikelNummer", Zelle::Text}, {"Aufschrift", "Aufschrift", Zelle::Text},
    {"Bauart", "Bauart", Zelle::Text}, {"Baureihe", "Baureihe", Zelle::Text},
    {"Betriebsnummer", "BetriebsNr", Zelle::Text}, {"Gattung", "Gattung", Zelle::Text},
    {"Getriebe", "Getriebe", Zelle::Text}, {"Lieferantennr.", "LieferNr", Zelle::Text},
    {"Maschine", "Motor", Zelle::Text}, {"Sammlungsnummer", "SammlungsNummer", Zelle::Text},
    {"Seriennummer", "SerienNummer", Zelle::Text}, {"Text (Modell)", "Textfeld", Zelle::Text},
    {"Text (Original)", "OrgText", Zelle::Text},
    {"Achsfolge", "Achsfolge", Zelle::Vorgabe}, {"Anschluss", "Anschluss", Zelle::Vorgabe},
    {"Beleuchtung", "BeleuchtArt", Zelle::Vorgabe}, {"Bewertung", "Bewertung", Zelle::Vorgabe},
    {"Decoder", "Decoder", Zelle::Vorgabe}, {"Epoche", "Epoche", Zelle::Vorgabe},
    {"Gesellschaft", "Gesellschaft", Zelle::Vorgabe},
    {"Gleissystem", "Gleissystem", Zelle::Vorgabe}, {"Händler", "Haendler", Zelle::Vorgabe},
    {"Hersteller", "Hersteller", Zelle::Vorgabe}, {"Kupplung", "KupplungsArt", Zelle::Vorgabe},
    {"Lackierung", "Lackierung", Zelle::Vorgabe}, {"Ladegut", "LadeGut", Zelle::Vorgabe},
    {"Lieferant", "Lieferant", Zelle::Vorgabe}, {"Maßstab", "Massstab", Zelle::Vorgabe},
    {"Mindestradius", "Mindestradius", Zelle::Vorgabe}, {"Motor", "MotorTyp", Zelle::Vorgabe},
    {"Ort", "Ort", Zelle::Vorgabe}, {"Pantograph", "Pantograph", Zelle::Vorgabe},
    {"Protokoll", "Protokoll", Zelle::Vorgabe},
    {"Schnittstelle", "DigitalSchnittstelle", Zelle::Vorgabe},
    {"Stromsystem", "Stromsystem", Zelle::Vorgabe}, {"Tender", "Tender", Zelle::Vorgabe},
    {"Kategorie 1", "Kategorie1", Zelle::Kategorie},
    {"Kategorie 2", "Kategorie2", Zelle::Kategorie},
    {"Kategorie 3", "Kategorie3", Zelle::Kategorie},
    {"Kategorie 4", "Kategorie4", Zelle::Kategorie},
    {"Kategorie 5", "Kategorie5", Zelle::Kategorie},
    {"Abnahme", "Abnahme", Zelle::Datum}, {"Ausmusterung", "Ausmusterung", Zelle::Datum},
    {"Kaufdatum", "KaufDatum", Zelle::Datum}, {"Verkaufsdatum", "VerkaufsDatum", Zelle::Datum},
    {"Verschrottung", "Verschrottung", Zelle::Datum}, {"Z-Stellung", "ZStellung", Zelle::Datum},
    {"Aktueller Wert", "AktuellerWert", Zelle::Betrag},
    {"Katalogpreis", "KatalogPreis", Zelle::Betrag}, {"Kaufpreis", "KaufPreis", Zelle::Betrag},
    {"Verkaufspreis", "VerkaufsPreis", Zelle::Betrag},
    {"Baujahr", "Baujahr", Zelle::Jahr}, {"Erstes Baujahr", "ErstBaujahr", Zelle::Jahr},
    {"Erstes Produktionsjahr", "ErstProduktJahr", Zelle::Jahr},
    {"Letztes Baujahr", "LetztBaujahr", Zelle::Jahr},
    {"Letztes Produktionsjahr", "LetztProduktJahr", Zelle::Jahr},
    {"Anzugskraft", "Anzug", Zelle::Double},
    {"Geschwindigkeit 1", "Geschwindigkeit1", Zelle::Double},
    {"Geschwindigkeit 2", "Geschwindigkeit2", Zelle::Double},
    {"Geschwindigkeit 3", "Geschwindigkeit3", Zelle::Double},
    {"Gewicht (Modell)", "ModellGewicht", Zelle::Double},
    {"Gewicht (Original)", "Gewicht", Zelle::Double}, {"Länge", "Laenge", Zelle::Double},
    {"Leistung", "Leistung", Zelle::Double}, {"LüP", "LueP", Zelle::Double},
    {"Angetriebene Achsen", "AngAchsen", Zelle::Anzahl}, {"Anzahl", "Anzahl", Zelle::Anzahl},
    {"Haftreifen", "Haftreifen", Zelle::Anzahl}, {"Schwungmasse", "Schwungmasse", Zelle::Anzahl},
    {"Gesupert", "Gesupert", Zelle::Flag},
    {"Originalverpackung", "OriginalVerpackung", Zelle::Flag},
    {"Rauchgenerator", "Rauchgenerator", Zelle::Flag},
    {"Sondermodell", "Sondermodell", Zelle::Flag}, {"Sound", "Sound", Zelle::Flag},
    {"Bild 1", "1", Zelle::Bild}, {"Bild 2", "2", Zelle::Bild}, {"Bild 3", "3", Zelle::Bild},
    {"Bild 4", "4", Zelle::Bild}, {"Notiz", "", Zelle::Notiz},
};

// clang-format on
} // namespace

const Etikett *findeEtikett(const QString &name)
{
    static const QHash<QString, const Etikett *> alle = [] {
        QHash<QString, const Etikett *> h;
        for (const Etikett &e : etiketten)
            h.insert(QString::fromUtf8(e.name), &e);
        return h;
    }();
    return alle.value(name, nullptr);
}

} // namespace html

FeldListen ErstelleFeldNamen()
{
    FeldListen f;
    const bool deutsch = GlobaleDaten::Variante() == QLatin1String("Deutsch");
    gb::RowSet rs = DBInterface::DBSelListenAusgabe(GlobaleDaten::DB());
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        if (!rs.Boolean(QStringLiteral("ExportHTML")))
            continue;
        const qint64 bereich = rs.Integer(QStringLiteral("Bereich"));
        if (bereich < 1 || bereich > 6) {
            Hooks::Message(QStringLiteral("Fehler"));
            continue;
        }
        const QString feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        f.ausgabe[size_t(bereich)]
            << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        f.namen[size_t(bereich)] << feldDeutsch;
    }
    return f;
}

QString EntferneBereich(const QString &titel)
{
    static const char *const bereiche[] = {
        " (Historie)",      " (History)",    " (Ersatzteil)", " (Spare Part)",
        " (Funktion)",      " (Function)",   " (Lebenslauf)", " (Life Cycle)",
        " (Asset history)", " (Zugbildung)", " (Marshaling)",
    };
    QString out = titel;
    for (const char *b : bereiche) {
        const QString teil = QString::fromLatin1(b);
        const qsizetype i = out.indexOf(teil);
        if (i >= 0)
            out.remove(i, teil.size());
    }
    return out;
}
} // namespace Export
