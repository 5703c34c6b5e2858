#include "core/sync/SyncTabellen.h"

namespace Synchronisieren {

namespace {

QString s(const char *t)
{
    return QString::fromLatin1(t);
}

Feld f(const char *spalte, Aus aus, Ein ein, const char *extra = nullptr,
       QVariant neuOhne = QVariant())
{
    return {s(spalte), aus, ein, extra ? s(extra) : QString(), std::move(neuOhne)};
}

Feld text(const char *spalte)
{
    return f(spalte, Aus::Text, Ein::Text);
}

Feld id()
{
    return f("ID", Aus::Text, Ein::Schluessel);
}

Feld geaendert()
{
    return f("Geaendert", Aus::Geaendert, Ein::Datum);
}

Tabelle tab(const char *name, const char *tabelle, const char *ordnung, QVector<Feld> felder,
            QVector<int> anzahlen)
{
    Tabelle t;
    t.name = s(name);
    t.tabelle = s(tabelle);
    t.ordnung = s(ordnung);
    t.felder = std::move(felder);
    t.anzahlen = std::move(anzahlen);
    return t;
}

QVector<Tabelle> baue()
{
    const QVariant leer = QStringLiteral("");
    const std::pair<QString, QVariant> textStyled {s("TextStyled"), leer};
    QVector<Tabelle> out;

    Tabelle ersatz = tab("Ersatzteile", "ErsatzTeile", "Art, Hersteller, ArtikelNummer, ID",
                    {id(), geaendert(), f("HistorieID", Aus::Text, Ein::Verweis),
                     f("Anzahl", Aus::Ganz, Ein::Ganz),
                     f("Art", Aus::Text, Ein::Vorgabe, "Ersatzteil"), text("ArtikelNummer"),
                     text("Hersteller"), f("Preis", Aus::Ganz, Ein::Betrag), text("Textfeld")},
                    {9});
    ersatz.immer = {textStyled};
    out.append(ersatz);

    Tabelle funk = tab("Funktionen", "Funktionen", "ID",
                  {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                   f("Funktion", Aus::Text, Ein::Vorgabe, "Funktion"), text("Nummer"),
                   text("Wert"), text("Textfeld")},
                  {7});
    funk.immer = {textStyled};
    out.append(funk);

    Tabelle hist = tab("Historie", "Historie", "ID",
                  {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                   f("Aktion", Aus::Text, Ein::Vorgabe, "Aktion"),
                   f("Datum", Aus::Datum, Ein::Datum), text("Titel"), text("Textfeld")},
                  {7});
    hist.immer = {textStyled};
    out.append(hist);

    out.append(tab("Kategorien", "Kategorien", "ID",
                {id(), geaendert(), text("Nummer"), text("MotherNummer"),
                 f("Ebene", Aus::Ganz, Ein::Ganz), text("Wert")},
                {6}));

    Tabelle leben = tab("Lebenslauf", "Lebenslauf", "ID",
                   {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                    f("Bild", Aus::Bild, Ein::Bild), f("BildGeaendert", Aus::BildDatum, Ein::Datum),
                    f("BisDatum", Aus::Datum, Ein::Datum), text("Dienststelle"), text("Einsatz"),
                    text("Lackierung"), text("Textfeld"), text("Umbauten"),
                    f("VonDatum", Aus::Datum, Ein::Datum)},
                   {12});
    leben.stueckweise = true;
    leben.bildStempelAlsGeaendert = true;
    leben.immer = {textStyled};
    out.append(leben);

    const auto datum = [](const char *c) { return f(c, Aus::Datum, Ein::Datum); };
    const auto ganz = [](const char *c) { return f(c, Aus::Ganz, Ein::Ganz); };
    const auto betrag = [](const char *c) { return f(c, Aus::Ganz, Ein::Betrag); };
    const auto gleit = [](const char *c) { return f(c, Aus::Gleit, Ein::Gleit); };
    // Read as doubles, stored in whole-number columns.
    const auto gleitGanz = [](const char *c) { return f(c, Aus::Gleit, Ein::Ganz); };
    const auto flag = [](const char *c) { return f(c, Aus::Flag, Ein::Flag); };
    const auto kat = [](const char *c) { return f(c, Aus::Kategorie, Ein::Kategorie); };
    const auto bild = [](const char *c) { return f(c, Aus::Bild, Ein::Bild); };
    const auto bildDatum = [](const char *c) { return f(c, Aus::BildDatum, Ein::Datum); };
    Tabelle modelle = tab(
        "Modelle",
        "Modelle",
        "ID",
        {id(),
         geaendert(),
         datum("Abnahme"),
         text("Achsfolge"),
         betrag("AktuellerWert"),
         gleitGanz("AngAchsen"),
         text("Anschluss"),
         text("Antrieb"),
         gleitGanz("Anzahl"),
         f("Anzug", Aus::Ganz, Ein::Gleit),
         text("ArtikelNummer"),
         datum("Ausmusterung"),
         text("Bauart"),
         ganz("Baujahr"),
         text("Baureihe"),
         text("BeleuchtArt"),
         text("BetriebsNr"),
         text("Bewertung"),
         bild("Bild1"),
         bildDatum("Bild1Geaendert"),
         bild("Bild2"),
         bildDatum("Bild2Geaendert"),
         bild("Bild3"),
         bildDatum("Bild3Geaendert"),
         bild("Bild4"),
         bildDatum("Bild4Geaendert"),
         text("Decoder"),
         text("DigitalAdresse"),
         text("DigitalSchnittstelle"),
         text("Epoche"),
         ganz("ErstBaujahr"),
         ganz("ErstProduktJahr"),
         text("Gattung"),
         gleit("Geschwindigkeit1"),
         gleit("Geschwindigkeit2"),
         gleit("Geschwindigkeit3"),
         text("Gesellschaft"),
         text("GeschwindigkeitArt1"),
         text("GeschwindigkeitArt2"),
         text("GeschwindigkeitArt3"),
         flag("Gesupert"),
         text("Getriebe"),
         gleit("Gewicht"),
         text("Gleissystem"),
         text("Haendler"),
         gleitGanz("Haftreifen"),
         text("Hersteller"),
         kat("Kategorie1"),
         kat("Kategorie2"),
         kat("Kategorie3"),
         kat("Kategorie4"),
         kat("Kategorie5"),
         datum("KaufDatum"),
         betrag("KatalogPreis"),
         betrag("KaufPreis"),
         text("KupplungsArt"),
         text("Lackierung"),
         gleit("Laenge"),
         ganz("LetztBaujahr"),
         ganz("LetztProduktJahr"),
         text("Lieferant"),
         text("LieferNr"),
         gleit("Leistung"),
         gleit("LueP"),
         text("Motor"),
         text("MotorTyp"),
         text("NotizPlain"),
         flag("OriginalVerpackung"),
         text("OrgText"),
         text("Ort"),
         text("Pantograph"),
         text("Protokoll"),
         flag("Rauchgenerator"),
         gleitGanz("Schwungmasse"),
         text("SerienNummer"),
         flag("Sound"),
         text("Stromsystem"),
         text("Tender"),
         text("Textfeld"),
         datum("VerkaufsDatum"),
         betrag("VerkaufsPreis"),
         datum("Verschrottung"),
         datum("ZStellung"),
         f("Aufschrift", Aus::Text, Ein::Text, nullptr, leer),
         f("LadeGut", Aus::Text, Ein::Text, nullptr, leer),
         f("Sondermodell", Aus::Flag, Ein::Flag, nullptr, false),
         f("Massstab", Aus::Text, Ein::Text, nullptr, leer),
         f("Mindestradius", Aus::Text, Ein::Text, nullptr, leer),
         text("SammlungsNummer"),
         gleit("ModellGewicht")},
        {83, 86, 88, 90});
    modelle.stueckweise = true;
    modelle.immer = {{s("NotizStyled"), leer}};
    out.append(modelle);

    Tabelle vorgabe = tab("Vorgabewerte", "Vorgabewerte", "Wert, ID",
                     {id(), f("Geaendert", Aus::GeaendertGespeichert, Ein::Datum), text("Wert"),
                      text("Art")},
                     {4});
    for (const char *z : {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ", "ZusatzOrt",
                          "ZusatzLand", "ZusatzTelefon", "ZusatzMobil", "ZusatzFax", "ZusatzMail",
                          "ZusatzWeb", "ZusatzNotiz"})
        vorgabe.neu.append({s(z), leer});
    out.append(vorgabe);
    return out;
}

} // namespace

const QVector<Tabelle> &Tabellen()
{
    static const QVector<Tabelle> t = baue();
    return t;
}

const Tabelle *FindeTabelle(const QString &name)
{
    for (const Tabelle &t : Tabellen()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

} // namespace Synchronisieren
