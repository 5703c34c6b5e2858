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

PgZeilen::~PgZeilen()
{
    // Left before its end: nobody reads the ranges still to come, so the snapshot's
    // transaction goes without them, and a range's job that has begun reads for nobody.
    if (m_teile && m_teile->offen) {
        if (m_strom)
            m_strom->Verwerfen();
        m_db->SchliesseStand(false);
    }
}

void PgZeilen::Anhaengen(std::shared_ptr<PgTeile> teile)
{
    m_teile = std::move(teile);
    m_naechster = 0;
    if (!m_aufZeile)
        Weiter();
}

void PgZeilen::Weiter()
{
    m_aufZeile = m_strom->Weiter();
    while (!m_aufZeile && m_teile && m_naechster < m_teile->teile.size()) {
        PgTeil &teil = m_teile->teile[m_naechster++];
        nimm(teil);
        m_vorher += m_strom->db ? m_strom->anzahl : 0;
        m_strom = std::move(teil.strom);
        m_aufZeile = m_strom->Weiter();
    }
}

PgStrom &PgZeilen::nimm(PgTeil &teil)
{
    // The ranges that did not begin on their own connections are read here while the read's
    // transaction still holds its snapshot; the others are taken as the reader gets to them.
    if (!teil.strom && m_teile->offen)
        m_db->SchliesseStand();
    if (!teil.strom)
        m_db->NimmTeil(teil);
    return *teil.strom;
}

void PgZeilen::Spalten(QStringList &namen, QHash<QString, int> &index)
{
    for (int i = 0; i < m_strom->Spalten(); ++i)
        namen << QString::fromUtf8(PQfname(m_strom->kopf, i));
    SpaltenIndex(namen, index);
}

int PgZeilen::Anzahl()
{
    if (!m_strom)
        return -1;
    // The server tells the number only at the end: the rest is read ahead.
    m_strom->Puffern();
    int anzahl = m_vorher + (m_strom->db ? m_strom->anzahl : 0);
    for (std::size_t i = m_naechster; m_teile && i < m_teile->teile.size(); ++i) {
        PgStrom &strom = nimm(m_teile->teile[i]);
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
