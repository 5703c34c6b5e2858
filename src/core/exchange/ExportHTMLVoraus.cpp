#include "core/exchange/ExportHTMLIntern.h"

namespace Export::html {

Abschnitt::Abschnitt(gb::RowSet &rs, int platz, const QString &historie)
    : m_rs(rs)
    , m_platz(platz)
    , m_historie(historie)
{
    while (!m_rs.AfterLastRow() && platzHier() < m_platz)
        m_rs.MoveNext();
}

Abschnitt::~Abschnitt()
{
    while (!Ende())
        m_rs.MoveNext();
}

bool Abschnitt::Ende() const
{
    return m_rs.AfterLastRow() || platzHier() != m_platz
        || (!m_historie.isNull() && m_rs.Text(QStringLiteral("HistorieID")) != m_historie);
}

const std::array<BereichLesen, 5> bereichLesen = {{
    {Historie, DBInterface::DBSelHistorieModellIDDatum,
     static_cast<gb::RowSet (*)(gb::Datenbank &, const QStringList &)>(
         DBInterface::DBSelHistorieModelle)},
    {Ersatz, DBInterface::DBSelErsatzteileHistorieID, DBInterface::DBSelErsatzteileModelle},
    {Funktionen, DBInterface::DBSelFunktionenModellIDFunktion, DBInterface::DBSelFunktionenModelle},
    {Leben, DBInterface::DBSelLebenModellIDVonBis, DBInterface::DBSelLebenModelle},
    {Zug, DBInterface::DBSelZugbildungModellID, DBInterface::DBSelZugbildungModelle},
}};

// On a server, reads ahead what the models from row r of the list on need, before the row
// of the first of them is asked for.
void Schreiber::Voraus(const ListenTabelle &zeilen, int r)
{
    constexpr int Anzahl = 32;
    if (!m_voraus || r % Anzahl != 0)
        return;
    QStringList ids;
    for (int i = r; i < std::min(r + Anzahl, zeilen.ZeilenAnzahl()); ++i)
        ids << zeilen.ID(i);
    m_platz = 0;
    m_objekte = DBInterface::DBSelBildObjekte(m_db, ids, m_bildGruppen);
    m_zeilen = DBInterface::DBSelModelleIDs(m_db, ids);
    for (const BereichLesen &l : bereichLesen) {
        // Spare parts have a page where their history entries have one.
        const size_t seite = size_t(l.bereich == Ersatz ? Historie : l.bereich);
        if (!m_felder.ausgabe[seite].isEmpty() && !m_felder.namen[size_t(l.bereich)].isEmpty())
            m_bereiche[size_t(l.bereich)] = l.viele(m_db, ids);
    }
}

} // namespace Export::html
