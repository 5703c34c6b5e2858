/*
 * Turns database rows into amounts per period, one chart kind at a time. Berechne takes the kind's
 * table row, builds a fresh axis and passes the open row set to zeitpunkt or bestand, which add to
 * that axis in place; ersatzteile may then add a second query's prices. Periods come from Perioden
 * and numbers from ganzzahl, which try the raw cell first and fall back on the RowSet's own
 * conversion. Chart makes labels and bars of the finished axis.
 */
#include "core/reports/Diagramme.h"

#include "core/util/HilfsroutinenBasis.h"
#include "core/util/ZeitUtils.h"

#include <QHash>

#include <array>

namespace Diagramme {

namespace {

// Konfig indexes this table with the value of Art, so the rows must stand in the enum's order:
// AktWert is 2 and has to be the third row.
const std::array<Konfiguration, 5> &tabelle()
{
    static const std::array<Konfiguration, 5> t = {{
        {Art::Ausgaben, "AusgabenGraph", qRgb(0xFF, 0x00, 0x80), &DBInterface::DBSelModelleAusgaben,
         "KaufPreis", "KaufDatum", nullptr, Regel::Zeitpunkt, true},
        {Art::Einnahmen, "EinnahmenGraph", qRgb(0x00, 0xFF, 0x80),
         &DBInterface::DBSelModelleEinnahmen, "VerkaufsPreis", "VerkaufsDatum", nullptr,
         Regel::Zeitpunkt, false},
        {Art::AktWert, "AktWertGraph", qRgb(0x00, 0x80, 0xC0), &DBInterface::DBSelModelleAktWert,
         "AktuellerWert", "KaufDatum", "VerkaufsDatum", Regel::Bestand, false},
        {Art::KatPreis, "KatPreisGraph", qRgb(0xFF, 0x00, 0x00), &DBInterface::DBSelModelleKatPreis,
         "KatalogPreis", "KaufDatum", "VerkaufsDatum", Regel::Bestand, false},
        {Art::KaufPreis, "KaufPreisGraph", qRgb(0x40, 0x80, 0x00),
         &DBInterface::DBSelModelleKaufPreis, "KaufPreis", "KaufDatum", "VerkaufsDatum",
         Regel::Bestand, false},
    }};
    return t;
}

// The period of a row's date. A date in the form the database stores it is read straight from
// its text: converting it to local time cost more than all the rest of a row. Other forms are
// read in full, each text once.
class Perioden
{
public:
    Perioden(const GraphikAchse::Achse &achse, bool clamp)
        : m_achse(achse)
        , m_clamp(clamp)
    {
    }
    // Gives -1 for a null cell. index and spalte must mean the same column, as the raw path reads
    // by index and the fallback by name.
    qint64 operator()(const gb::RowSet &rs, int index, const QString &spalte)
    {
        const gb::RohWert w = rs.Roh(index);
        if (w.typ == gb::RohWert::Typ::Null)
            return -1;
        QDate tag;
        QTime zeit;
        if (w.typ == gb::RohWert::Typ::Text && ZeitUtils::GespeichertesDatum(w.bytes, tag, zeit))
            return GraphikAchse::GetGraphikIndex(m_achse, tag, m_clamp);
        // The result is kept by text alone, -1 included. Two columns can share the cache, as in
        // bestand, because axis and clamp are fixed for the object.
        const QString roh = rs.Text(spalte);
        auto it = m_index.constFind(roh);
        if (it == m_index.cend())
            it = m_index.insert(roh,
                                GraphikAchse::GetGraphikIndex(m_achse, rs.Date(spalte), m_clamp));
        return *it;
    }

private:
    const GraphikAchse::Achse &m_achse;
    const bool m_clamp;
    QHash<QString, qint64> m_index;
};

// A whole number as RowSet::Integer reads it, without a QVariant where the library holds the
// value as a number or a text.
qint64 ganzzahl(const gb::RowSet &rs, int index, const QString &spalte)
{
    const gb::RohWert w = rs.Roh(index);
    switch (w.typ) {
    case gb::RohWert::Typ::Ganzzahl:
        return w.ganz;
    // The fraction is dropped, not rounded: 12.9 gives 12.
    case gb::RohWert::Typ::Gleitkomma:
        return static_cast<qint64>(w.gleit);
    case gb::RohWert::Typ::Null:
        return 0;
    case gb::RohWert::Typ::Text: {
        bool ok = false;
        // " 42 " gives 42 here; "12.5" fails the conversion and is left to rs.Integer below.
        const qint64 n = w.bytes.toByteArray().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        break; // a decimal or no number at all
    }
    default:
        break;
    }
    return rs.Integer(spalte);
}

// The columns of one query, found once.
struct Spalte
{
    Spalte(const gb::RowSet &rs, const char *name)
        : name(QLatin1String(name))
        , index(rs.ColumnIndex(this->name))
    {
    }
    // Must stay declared before index, whose initializer looks the column up by this name.
    QString name;
    int index;
};

void zeitpunkt(GraphikAchse::Achse &achse, gb::RowSet &rs, const Konfiguration &k)
{
    const Spalte datum(rs, k.datum), wert(rs, k.wert), anzahl(rs, "Anzahl");
    // Without clamp a date before the axis gives -1, so old purchases are left out instead of
    // piling up in the first period.
    Perioden periode(achse, false);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 i = periode(rs, datum.index, datum.name);
        if (i >= 0)
            GraphikAchse::Addiere(achse, i,
                                  GraphikAchse::Produkt(ganzzahl(rs, anzahl.index, anzahl.name),
                                                        ganzzahl(rs, wert.index, wert.name)));
    }
}

// Adds Anzahl times price to each period of the holding, both ends included. On the yearly axis of
// 2024, which starts in 1976, a model bought in 2020 and sold in 2022 counts at the indexes 44, 45
// and 46.
void bestand(GraphikAchse::Achse &achse, gb::RowSet &rs, const Konfiguration &k)
{
    const Spalte von(rs, k.datum), bis(rs, k.bis), wert(rs, k.wert), anzahl(rs, "Anzahl");
    const qint64 letzte = achse.werte.size() - 1;
    Perioden periode(achse, true);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 erste = qMax<qint64>(periode(rs, von.index, von.name), 0);
        qint64 zuletzt = periode(rs, bis.index, bis.name);
        // No sale date, or one after the last period: still held at the end of the axis.
        if (zuletzt < 0)
            zuletzt = letzte;
        // A sale in an earlier period than the purchase adds nothing.
        if (zuletzt < erste)
            continue;
        const qint64 betrag = GraphikAchse::Produkt(ganzzahl(rs, anzahl.index, anzahl.name),
                                                    ganzzahl(rs, wert.index, wert.name));
        if (betrag == 0)
            continue;
        for (qint64 i = erste; i <= zuletzt; ++i)
            GraphikAchse::Addiere(achse, i, betrag);
    }
}

// Works like zeitpunkt, but adds Preis as it stands, with no Anzahl factor.
void ersatzteile(gb::Datenbank &db, GraphikAchse::Achse &achse,
                 const DBInterface::DiagrammFilter &f)
{
    gb::RowSet rs = DBInterface::DBSelErsatzteilPreiseDiagramm(db, f);
    const Spalte datum(rs, "Datum"), preis(rs, "Preis");
    Perioden periode(achse, false);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 i = periode(rs, datum.index, datum.name);
        if (i >= 0)
            GraphikAchse::Addiere(achse, i, ganzzahl(rs, preis.index, preis.name));
    }
    rs.Close();
}

} // namespace

const Konfiguration &Konfig(Art art)
{
    return tabelle()[size_t(art)];
}

GraphikAchse::Achse Berechne(gb::Datenbank &db, Art art, const Filter &filter, const QDate &heute)
{
    const Konfiguration &k = Konfig(art);
    GraphikAchse::Achse achse = GraphikAchse::GraphikInit(filter.ansicht, heute);
    gb::RowSet rs = k.abfrage(db, filter.popups);
    if (k.regel == Regel::Zeitpunkt)
        zeitpunkt(achse, rs, k);
    else
        bestand(achse, rs, k);
    rs.Close();
    // Both switches are needed, so a filter with ersatzteile set changes nothing for a kind whose
    // table row does not offer it.
    if (k.ersatzteile && filter.ersatzteile)
        ersatzteile(db, achse, filter.popups);
    return achse;
}

GraphikAchse::Achse Berechne(gb::Datenbank &db, Art art, const Filter &filter)
{
    return Berechne(db, art, filter, Hilfsroutinen::GetDatumHeute().date());
}

QList<Kategorie> Kategorien(gb::Datenbank &db, qint64 ebene, const QString &mutter)
{
    QList<Kategorie> out;
    gb::RowSet rs = DBInterface::DBSelKategorienEbeneMother(db, ebene, mutter);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out.append({rs.Text(QStringLiteral("Wert")), rs.Text(QStringLiteral("Nummer"))});
    rs.Close();
    return out;
}

// The axis does not record its kind: art has to be the one it was computed for, or the bars get
// another chart's colour.
GraphikAchse::ChartDaten Chart(Art art, const GraphikAchse::Achse &achse, qint64 nachstellen)
{
    return GraphikAchse::Zeichnen(achse, nachstellen, QColor::fromRgb(Konfig(art).farbe));
}

} // namespace Diagramme
