#include "core/reports/Diagramme.h"

#include "core/util/HilfsroutinenBasis.h"

#include <QHash>

#include <array>

namespace Diagramme {

namespace {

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

// Models share their days: the period of each stored date text is found once, because reading
// a date converts it to local time, which costs more than all the rest of a row.
class Perioden
{
public:
    Perioden(const GraphikAchse::Achse &achse, bool clamp)
        : m_achse(achse)
        , m_clamp(clamp)
    {
    }
    qint64 operator()(const gb::RowSet &rs, const QString &spalte)
    {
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

void zeitpunkt(GraphikAchse::Achse &achse, gb::RowSet &rs, const Konfiguration &k)
{
    const QString datum = QLatin1String(k.datum);
    const QString wert = QLatin1String(k.wert);
    const QString anzahl = QStringLiteral("Anzahl");
    Perioden periode(achse, false);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 i = periode(rs, datum);
        if (i >= 0)
            GraphikAchse::Addiere(achse, i,
                                  GraphikAchse::Produkt(rs.Integer(anzahl), rs.Integer(wert)));
    }
}

void bestand(GraphikAchse::Achse &achse, gb::RowSet &rs, const Konfiguration &k)
{
    const QString von = QLatin1String(k.datum);
    const QString bis = QLatin1String(k.bis);
    const QString wert = QLatin1String(k.wert);
    const QString anzahl = QStringLiteral("Anzahl");
    const qint64 letzte = achse.werte.size() - 1;
    Perioden periode(achse, true);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 erste = qMax<qint64>(periode(rs, von), 0);
        qint64 zuletzt = periode(rs, bis);
        if (zuletzt < 0)
            zuletzt = letzte;
        if (zuletzt < erste)
            continue;
        const qint64 betrag = GraphikAchse::Produkt(rs.Integer(anzahl), rs.Integer(wert));
        if (betrag == 0)
            continue;
        for (qint64 i = erste; i <= zuletzt; ++i)
            GraphikAchse::Addiere(achse, i, betrag);
    }
}

void ersatzteile(GraphikAchse::Achse &achse, const DBInterface::DiagrammFilter &f)
{
    gb::RowSet rs = DBInterface::DBSelErsatzteilPreiseDiagramm(f);
    const QString datum = QStringLiteral("Datum");
    const QString preis = QStringLiteral("Preis");
    Perioden periode(achse, false);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 i = periode(rs, datum);
        if (i >= 0)
            GraphikAchse::Addiere(achse, i, rs.Integer(preis));
    }
    rs.Close();
}

} // namespace

std::span<const Konfiguration> Alle()
{
    return tabelle();
}

const Konfiguration &Konfig(Art art)
{
    return tabelle()[size_t(art)];
}

GraphikAchse::Achse Berechne(Art art, const Filter &filter, const QDate &heute)
{
    const Konfiguration &k = Konfig(art);
    GraphikAchse::Achse achse = GraphikAchse::GraphikInit(filter.ansicht, heute);
    gb::RowSet rs = k.abfrage(filter.popups);
    if (k.regel == Regel::Zeitpunkt)
        zeitpunkt(achse, rs, k);
    else
        bestand(achse, rs, k);
    rs.Close();
    if (k.ersatzteile && filter.ersatzteile)
        ersatzteile(achse, filter.popups);
    return achse;
}

GraphikAchse::Achse Berechne(Art art, const Filter &filter)
{
    return Berechne(art, filter, Hilfsroutinen::GetDatumHeute().date());
}

QList<Kategorie> Kategorien(qint64 ebene, const QString &mutter)
{
    QList<Kategorie> out;
    gb::RowSet rs = DBInterface::DBSelKategorienEbeneMother(ebene, mutter);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out.append({rs.Text(QStringLiteral("Wert")), rs.Text(QStringLiteral("Nummer"))});
    rs.Close();
    return out;
}

GraphikAchse::ChartDaten Chart(Art art, const GraphikAchse::Achse &achse, qint64 nachstellen)
{
    return GraphikAchse::Zeichnen(achse, nachstellen, QColor::fromRgb(Konfig(art).farbe));
}

} // namespace Diagramme
