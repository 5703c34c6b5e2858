#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <libpq-fe.h>

// The server's way of a RowSet: its rows taken one at a time as the server sends them
// (PgStrom).

namespace gb::detail {

PgZeilen::PgZeilen(std::shared_ptr<PgStrom> strom, PgDatenbank &db)
    : m_strom(std::move(strom))
    , m_db(&db)
{
    // The first row brings the columns; a refused statement raises here.
    m_aufZeile = m_strom->Weiter();
}

void PgZeilen::Anhaengen(std::vector<PgTeil> teile)
{
    m_teile = std::move(teile);
    m_naechster = 0;
    if (!m_aufZeile)
        Weiter();
}

void PgZeilen::Weiter()
{
    m_aufZeile = m_strom->Weiter();
    while (!m_aufZeile && m_naechster < m_teile.size()) {
        PgTeil &teil = m_teile[m_naechster++];
        nimm(teil);
        m_vorher += m_strom->db ? m_strom->anzahl : 0;
        m_strom = std::move(teil.strom);
        m_aufZeile = m_strom->Weiter();
    }
}

PgStrom &PgZeilen::nimm(PgTeil &teil)
{
    if (!teil.strom) {
        std::shared_ptr<PgStrom> gelesen = teil.hole ? teil.hole() : nullptr;
        teil.hole = nullptr;
        if (gelesen) {
            m_db->Uebernimm(gelesen);
            teil.strom = std::move(gelesen);
        } else {
            // Its own connection gave nothing (refused, or none to be had): read it here.
            teil.strom = m_db->Starte(teil.sql, teil.params);
        }
    }
    return *teil.strom;
}

void PgZeilen::Spalten(QStringList &namen, QHash<QString, int> &index)
{
    for (int i = 0; i < m_strom->Spalten(); ++i)
        namen << QString::fromUtf8(PQfname(m_strom->kopf, i));
    SpaltenIndex(namen, index);
}

void PgZeilen::Zurueck(const QString &sql, const QVariantList &params)
{
    if (!m_strom)
        return;
    // The rest of this run goes before the statement is sent again.
    m_strom->Verwerfen();
    m_teile.clear();
    m_naechster = 0;
    m_vorher = 0;
    if (!m_strom->db)
        return;
    m_aufZeile = false;
    m_strom.reset();
    m_strom = m_db->Starte(sql, params);
    m_aufZeile = m_strom->Weiter();
}

int PgZeilen::Anzahl()
{
    if (!m_strom)
        return -1;
    // The server tells the number only at the end: the rest is read ahead.
    m_strom->Puffern();
    int anzahl = m_vorher + (m_strom->db ? m_strom->anzahl : 0);
    for (std::size_t i = m_naechster; i < m_teile.size(); ++i) {
        PgStrom &strom = nimm(m_teile[i]);
        strom.Puffern();
        anzahl += strom.db ? strom.anzahl : 0;
    }
    return anzahl;
}

QVariant PgZeilen::Wert(int i) const
{
    if (!AufZeile())
        return QVariant();
    return PgWert(m_strom->Typ(i), m_strom->Wert(i), m_strom->Laenge(i), m_strom->Null(i));
}

RohWert PgZeilen::Roh(int i) const
{
    if (!m_aufZeile || !m_strom->aufZeile)
        return RohWert();
    return m_strom->Roh(i);
}

QString PgZeilen::Text(int i) const
{
    // The server's own text of a value, without the driver's conversions: dates read as
    // "yyyy-MM-dd HH:mm:ss" like on SQLite, and no time-zone lookup per value.
    if (m_strom->Null(i))
        return QString();
    switch (m_strom->Typ(i)) {
    case Oids::Text:
    case Oids::Varchar:
    case Oids::Int8:
    case Oids::Int2:
    case Oids::Int4:
    case Oids::Date:
    case Oids::Timestamp:
        return QString::fromUtf8(m_strom->Wert(i), m_strom->Laenge(i));
    default:
        return AlsText(Wert(i));
    }
}

} // namespace gb::detail
