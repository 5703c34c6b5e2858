/*
 * Builds, once, the table descriptors that the sending and receiving code reads, and finds them by
 * name. Small helpers pair a column with its outgoing and incoming encoding; baue() writes six
 * tables out by hand, while modelle() derives the models' fields from ModellFelder. A field's
 * place in the list is its place in an exchanged row, so order and count are part of the format.
 * The ID has to come first, because the receiver takes column 0 as the key and checks the rest
 * from index 1.
 */
#include "core/sync/SyncTabellen.h"

#include "core/prefs/ModellFelder.h"
#include "core/schema/DBSchema.h"

#include <algorithm>
#include <vector>

namespace Synchronisieren {

namespace {

QString s(const char *t)
{
    return QString::fromLatin1(t);
}

// The default neuOhne is an invalid QVariant, which schreibeZeile skips: a new row from a shorter
// layout then leaves the column out of its insert.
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

// SetTabelle skips a row whose field count is not in anzahlen. A field appended to a table
// therefore needs its new count there too, with the old one kept for as long as shorter rows are
// to be accepted.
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

// A model's fields in the phone's order, from the rows of ModellFelder. The fields that an
// upgrade step added follow those of the steps before: a phone sends the layout of the steps
// it knows, so each step's end is a field count a received row may have.
Tabelle modelle()
{
    using A = ModellFelder::Art;
    std::vector<const ModellFelder::Feld *> zeilen;
    for (const ModellFelder::Feld &m : ModellFelder::Alle()) {
        // telefon serves twice: zero keeps the field out of the exchange, another value is its
        // rank in the row.
        if (m.telefon)
            zeilen.push_back(&m);
    }
    // The counts taken below rely on this order: the fields of one step must stand side by side,
    // or a count would fall in the middle of a step.
    std::sort(zeilen.begin(), zeilen.end(),
              [](const auto *a, const auto *b) { return a->telefon < b->telefon; });
    Tabelle t = tab("Modelle", "Modelle", "ID", {id(), geaendert()}, {});
    t.stueckweise = true;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const ModellFelder::Feld &m = *zeilen[i];
        const char *c = m.spalte;
        // What a row from a phone without the field gets when it is new.
        const QVariant neuOhne = m.schritt > 0 && !m.Hat(ModellFelder::TelefonOhneLeer)
            ? DBSchema::LeerWert(m.art)
            : QVariant();
        switch (m.art) {
        case A::Text:
        case A::Vorgabe:
            t.felder << f(c, Aus::Text, Ein::Text, nullptr, neuOhne);
            break;
        case A::Kategorie:
            t.felder << f(c, Aus::Kategorie, Ein::Kategorie, nullptr, neuOhne);
            break;
        case A::Betrag:
            t.felder << f(c, Aus::Ganz, Ein::Betrag, nullptr, neuOhne);
            break;
        case A::Ganzzahl:
        case A::Anzahl:
            // Read as doubles, stored in whole-number columns.
            t.felder << f(c, Aus::Gleit, Ein::Ganz, nullptr, neuOhne);
            break;
        case A::Mass:
            t.felder << f(c, m.Hat(ModellFelder::TelefonGanz) ? Aus::Ganz : Aus::Gleit, Ein::Gleit,
                          nullptr, neuOhne);
            break;
        case A::Jahr:
            t.felder << f(c, Aus::Ganz, Ein::Ganz, nullptr, neuOhne);
            break;
        case A::Datum:
            t.felder << f(c, Aus::Datum, Ein::Datum, nullptr, neuOhne);
            break;
        case A::Flagge:
            t.felder << f(c, Aus::Flag, Ein::Flag, nullptr, neuOhne);
            break;
        case A::Bild:
            // A picture takes two places in the row, content and date. The date's column has to be
            // the group plus "Geaendert", because the receiver looks it up under that name when it
            // stores the picture.
            t.felder << f(c, Aus::Bild, Ein::Bild);
            t.felder << Feld {s(c) + QStringLiteral("Geaendert"), Aus::BildDatum, Ein::Datum,
                              QString(), QVariant()};
            break;
        case A::Notiz:
            t.felder << f(c, Aus::Text, Ein::Text, nullptr, neuOhne);
            // In immer the column is emptied on updates and inserts alike, so no styled form of an
            // earlier text stays beside the received one.
            t.immer.append({s(m.styled), QStringLiteral("")});
            break;
        }
        // A count is taken after the last field of a step, with ID and Geaendert included. Two
        // plain fields in step 0 and a picture in step 1 give {4, 6}: 2 + 2, then two more.
        if (i + 1 == zeilen.size() || zeilen[i + 1]->schritt != m.schritt)
            t.anzahlen << int(t.felder.size());
    }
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

    out.append(modelle());

    Tabelle vorgabe = tab("Vorgabewerte", "Vorgabewerte", "Wert, ID",
                     {id(), f("Geaendert", Aus::GeaendertGespeichert, Ein::Datum), text("Wert"),
                      text("Art")},
                     {4});
    // These go into neu, not immer: only an insert sets them, and an update of a stored row leaves
    // them untouched.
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
    // Built at the first call and not changed afterwards, so pointers to its elements stay valid.
    // SetTabelle compares such an address with the one LiesVoraus kept; a copied descriptor would
    // not match, and the pictures prepared ahead would go unused.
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
