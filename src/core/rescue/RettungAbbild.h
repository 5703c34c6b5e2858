#pragma once

#include "core/rescue/RettungSeiten.h"
#include "framework/Datenbank.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// A file made up in memory for the library to copy the tables from that the damaged file holds
// in pieces (RettungAbbild.cpp): the damaged file's own pages where they are sound (a table's
// leaves, an index's whole tree, the chains of large values), new pages over them (a table's
// tree made whole again, leaves of the rows that are not on such a leaf) and a new first page
// that names only what it holds. The library reads it as a sound file and copies a table from
// it page by page, as it copies one from a sound file; nothing of it is ever written to disk.
namespace Rettung::Abbild {

// The entries of an index, each a record of the values of its columns with the row ID last.
class Eintraege
{
public:
    void Neu(const std::vector<gb::RohWert> &werte);
    // The entry of a row as its record stores it, whose header is kopf and whose first bytes
    // are satz (as far as the values of the columns at stellen reach): those values and its ID.
    void Neu(const Seiten::Kopf &kopf, const char *satz, const std::vector<int> &stellen,
             qint64 rowid);
    // An entry as a record holds it already.
    void Neu(QByteArrayView satz);
    size_t Anzahl() const { return m_lage.size(); }

private:
    friend class Bild;
    QByteArray m_bytes;
    std::vector<std::pair<qint64, qint64>> m_lage; // where each begins in m_bytes, its length
};

class Bild final : public gb::Seitenbild
{
public:
    explicit Bild(const Seiten::Datei &datei);
    Bild(const Bild &) = delete;
    Bild &operator=(const Bild &) = delete;

    quint32 SeitenGroesse() const override { return m_groesse; }
    quint32 SeitenZahl() const override;
    QByteArrayView Seite(quint32 nr) const override;

    // The cell of a table's leaf for the row of that ID whose record is satz; what does not fit
    // a leaf goes on new overflow pages.
    QByteArray Zelle(qint64 rowid, QByteArrayView satz);
    // The cell as the file's leaf holds it, its overflow pages the file's own.
    static QByteArray Zelle(const Seiten::Zelle &zelle);
    // The root of a new empty index.
    quint32 LeererIndex();
    // The b-tree of an index over the entries of all parts, sorted as the library orders them
    // (each column ascending; nulls first, then numbers by their value, texts and blobs byte for
    // byte): its root. With eindeutig, 0 where two entries hold the same values, none of them
    // null, in every column but the row ID.
    quint32 Index(const std::vector<Eintraege> &teile, bool eindeutig);
    // Names a table or an index (art "table" or "index") of root wurzel on the first page, with
    // the statement that makes it; an automatic index has none.
    void Nenne(const char *art, const QString &name, const QString &tabelle, quint32 wurzel,
               const QString &sql = QString());
    // Writes the first page from what was named: before the library reads the image.
    void Schliesse();
    // How far the image is: its new pages and what it names; the bytes of the pages made since
    // such a mark; the image as it was at the mark again.
    struct Marke
    {
        size_t seiten = 0;
        size_t namen = 0;
    };
    Marke Stand() const { return {m_neu.size(), m_namen.size()}; }
    qint64 NeueBytes(const Marke &seit) const
    {
        return qint64(m_neu.size() - seit.seiten) * m_groesse;
    }
    void Zurueck(const Marke &marke)
    {
        m_neu.resize(marke.seiten);
        m_namen.resize(marke.namen);
    }

private:
    friend class Baum;
    quint32 neueSeite();
    char *neu(quint32 nr);
    // The bytes of satz from lokal on, on new overflow pages: the first one's number.
    quint32 kette(QByteArrayView satz, qint64 lokal);
    // The page of each child of kinder (its page and highest key) packed under interior pages,
    // level by level, until one page holds them: that page's number. With eins that page is
    // page 1, which has less room.
    quint32 ueber(std::vector<std::pair<quint32, qint64>> kinder, bool eins);
    // The cell of an index's page for the entry satz written at ziel, what does not fit on new
    // overflow pages.
    void schreibeEintrag(uchar *ziel, QByteArrayView satz);
    // A leaf of zellen (row ID and cell) on page nr.
    void schreibeBlatt(quint32 nr, const std::vector<std::pair<qint64, QByteArray>> &zellen);
    // How many bytes of a page of nr a leaf's or interior page's cells may take.
    qint64 platz(quint32 nr, bool innen) const;

    const Seiten::Datei &m_datei;
    const quint32 m_groesse;
    const quint32 m_nutzbar;
    const quint32 m_erste; // the first new page's number
    std::vector<std::unique_ptr<char[]>> m_neu; // pages m_erste on
    QByteArray m_eins;
    std::vector<std::pair<qint64, QByteArray>> m_namen; // the first page's rows
};

// The b-tree of a table, made over its leaves in the order of their row IDs: leaves of the
// file as they are, and cells gathered on new leaves.
class Baum
{
public:
    explicit Baum(Bild &bild);
    // A leaf of the file, whose last row has the ID hoechste.
    void Blatt(quint32 seite, qint64 hoechste);
    // A row's cell (Bild::Zelle), after every row before it.
    void Zelle(qint64 rowid, QByteArray zelle);
    // The tree's root, made now; an empty leaf for a table without rows.
    quint32 Wurzel();

private:
    void schliesseBlatt();

    Bild &m_bild;
    std::vector<std::pair<quint32, qint64>> m_blaetter; // page, highest row ID
    std::vector<std::pair<qint64, QByteArray>> m_zellen; // the new leaf being gathered
    qint64 m_belegt = 0;
};

// The record of the values werte from ab on, as the library stores a row.
QByteArray Satz(const std::vector<gb::RohWert> &werte, size_t ab = 0);

} // namespace Rettung::Abbild
