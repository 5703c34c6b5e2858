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
    return m_strom->db ? m_strom->anzahl : 0;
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
