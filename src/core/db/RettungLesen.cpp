#include "core/db/RettungIntern.h"

#include "core/db/Dialekt.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace Rettung::detail {

namespace {

constexpr qint64 Kleinste = std::numeric_limits<qint64>::min();
constexpr qint64 Groesste = std::numeric_limits<qint64>::max();
// Row IDs tried one after another across a gap. A damaged leaf holds a few hundred rows at most;
// beyond that the gap is crossed by the row IDs the indexes still hold.
constexpr qint64 EinzelnHoechstens = 200'000;

bool istSchaden(const gb::DBFehler &e)
{
    return Dialekt::IstSchaden(e.code());
}

class Leser
{
public:
    Leser(gb::Datenbank &db, const QString &tabelle, const QStringList &spalten,
          const std::vector<Index> &indexe, const std::function<bool(int)> &pflicht,
          const std::function<void(const Zeile &)> &nimm)
        : m_db(db)
        , m_tabelle(tabelle)
        , m_spalten(spalten)
        , m_indexe(indexe)
        , m_pflicht(pflicht)
        , m_nimm(nimm)
        , m_von(Dialekt::OhneIndex(db, tabelle))
        , m_liste(QStringLiteral("rowid, ") + spalten.join(QStringLiteral(", ")))
    {
    }

    Gelesen Lies()
    {
        // Every row before ab has been read or given up; every row from oben on was read from
        // the end.
        qint64 ab = Kleinste;
        qint64 oben = Groesste;
        bool vomEnde = false;
        while (ab < oben) {
            if (vorwaerts(ab, oben))
                break;
            m_schaden = true;
            // Rows out of order come from a page of random bytes that reads as one.
            bool seite = m_durcheinander;
            m_durcheinander = false;
            std::optional<qint64> naechste;
            try {
                if (!seite)
                    naechste = schluesselAb(ab);
            } catch (const gb::DBFehler &e) {
                if (!istSchaden(e))
                    throw;
                seite = true;
            }
            if (naechste && *naechste < ab)
                seite = true;
            if (!seite) {
                // The key reads, so the page does: the row's own record or its overflow pages
                // do not.
                if (!naechste || *naechste >= oben)
                    break;
                spaltenweise(*naechste);
                if (*naechste == Groesste)
                    break;
                ab = *naechste + 1;
                continue;
            }
            m_gelesen.seitenFehlen = true;
            if (!vomEnde) {
                vomEnde = true;
                if (const std::optional<qint64> ende = rueckwaerts(ab))
                    oben = *ende;
            }
            naechste = ueberDieLuecke(ab, oben);
            if (!naechste)
                break;
            ab = *naechste;
        }
        if (m_schaden)
            nachIndexen();
        return m_gelesen;
    }

private:
    void nimm(qint64 rowid, const gb::RowSet &rs)
    {
        if (m_genommen.contains(rowid))
            return;
        Zeile z;
        z.rowid = rowid;
        z.werte.reserve(m_spalten.size());
        for (int i = 0; i < m_spalten.size(); ++i)
            z.werte << rs.Value(i + 1);
        gib(z);
    }

    void gib(const Zeile &z)
    {
        if (m_schaden && !echt(z))
            return;
        m_genommen.insert(z.rowid);
        ++m_gelesen.zeilen;
        m_nimm(z);
    }

    // Past damage, a page of random bytes can read as rows: a row counts as one where the
    // indexes hold its values, or hold nothing of it while none of them reads whole.
    bool echt(const Zeile &z)
    {
        indexZeilen();
        const auto it = m_indexWerte.constFind(z.rowid);
        if (it == m_indexWerte.cend())
            return !m_indexGanz;
        for (const auto &[i, wert] : *it) {
            if (std::find(z.fehlend.cbegin(), z.fehlend.cend(), i) != z.fehlend.cend())
                continue;
            if (z.werte.at(i) != wert)
                return false;
        }
        return true;
    }

    // The rows from ab on and before bis in the order of their IDs. True when it reached bis
    // or the end; on damage ab is the ID after the last row read.
    bool vorwaerts(qint64 &ab, qint64 bis)
    {
        try {
            gb::RowSet rs = m_db.SQLSelect(QStringLiteral("select ") + m_liste
                                               + QStringLiteral(" from ") + m_von
                                               + QStringLiteral(" where rowid >= ? and rowid < ?"
                                                                " order by rowid"),
                                           {ab, bis});
            for (; !rs.AfterLastRow(); rs.MoveNext()) {
                const qint64 rowid = rs.Value(0).toLongLong();
                if (rowid < ab) {
                    m_durcheinander = true;
                    return false;
                }
                nimm(rowid, rs);
                if (rowid == Groesste)
                    return true;
                ab = rowid + 1;
            }
            rs.Close();
            return true;
        } catch (const gb::DBFehler &e) {
            if (!istSchaden(e))
                throw;
            return false;
        }
    }

    // The rows from ab on, from the end back to the first that cannot be read, as a damaged
    // table's dump reads them: the lowest row ID read, nullopt when none was.
    std::optional<qint64> rueckwaerts(qint64 ab)
    {
        std::optional<qint64> tiefste;
        try {
            gb::RowSet rs = m_db.SQLSelect(QStringLiteral("select ") + m_liste
                                               + QStringLiteral(" from ") + m_von
                                               + QStringLiteral(" where rowid >= ? order by "
                                                                "rowid desc"),
                                           {ab});
            for (; !rs.AfterLastRow(); rs.MoveNext()) {
                const qint64 rowid = rs.Value(0).toLongLong();
                if (rowid < ab || (tiefste && rowid >= *tiefste))
                    return tiefste;
                nimm(rowid, rs);
                tiefste = rowid;
            }
            rs.Close();
            // Read back to ab without damage: nothing lies between.
            if (!tiefste)
                tiefste = ab;
        } catch (const gb::DBFehler &e) {
            if (!istSchaden(e))
                throw;
        }
        return tiefste;
    }

    // The ID of the first row from ab on, read from its page alone; nullopt when there is
    // none. Throws gb::DBFehler when the page cannot be read.
    std::optional<qint64> schluesselAb(qint64 ab)
    {
        gb::RowSet rs = m_db.SQLSelect(QStringLiteral("select rowid from ") + m_von
                                           + QStringLiteral(" where rowid >= ? order by rowid "
                                                            "limit 1"),
                                       {ab});
        std::optional<qint64> id;
        if (!rs.AfterLastRow())
            id = rs.Value(0).toLongLong();
        rs.Close();
        return id;
    }

    // A row whose page reads but not every column: each column on its own.
    void spaltenweise(qint64 rowid)
    {
        if (m_genommen.contains(rowid))
            return;
        Zeile z;
        z.rowid = rowid;
        for (int i = 0; i < m_spalten.size(); ++i) {
            try {
                gb::RowSet rs = m_db.SQLSelect(QStringLiteral("select ") + m_spalten.at(i)
                                                   + QStringLiteral(" from ") + m_von
                                                   + QStringLiteral(" where rowid = ?"),
                                               {rowid});
                z.werte << (rs.AfterLastRow() ? QVariant() : rs.Value(0));
                rs.Close();
            } catch (const gb::DBFehler &e) {
                if (!istSchaden(e))
                    throw;
                z.werte << QVariant();
                z.fehlend.push_back(i);
            }
        }
        if (m_schaden && !echt(z))
            return;
        for (const int i : z.fehlend) {
            if (m_pflicht && m_pflicht(i)) {
                m_genommen.insert(rowid);
                ++m_gelesen.verloren;
                return;
            }
        }
        gib(z);
    }

    // The first row from ab on and before oben whose page reads: one row ID after another,
    // then the row IDs that the indexes hold. A seek for a row ID goes to the page that holds
    // it, so a row found so is read again the same way.
    std::optional<qint64> ueberDieLuecke(qint64 ab, qint64 oben)
    {
        if (ab >= oben)
            return std::nullopt;
        // Row IDs the library gives start at 1.
        const qint64 von = std::max<qint64>(ab, 1);
        const qint64 bis = von > oben - EinzelnHoechstens ? oben : von + EinzelnHoechstens;
        // Nothing (outer) while the page cannot be read; the row found, or none (inner).
        const auto gefunden = [&](qint64 x) -> std::optional<std::optional<qint64>> {
            try {
                const std::optional<qint64> k = schluesselAb(x);
                if (k && *k < x)
                    return std::nullopt;
                return std::optional<std::optional<qint64>>(
                    std::in_place, k && *k < oben ? k : std::optional<qint64>());
            } catch (const gb::DBFehler &e) {
                if (!istSchaden(e))
                    throw;
                return std::nullopt;
            }
        };
        // An index read whole holds every row: the row IDs between its entries need no try.
        const std::vector<qint64> &imIndex = indexZeilen();
        for (qint64 x = von; !m_indexGanz && x < bis; ++x) {
            if (const auto k = gefunden(x))
                return *k;
        }
        for (const qint64 r : imIndex) {
            if (r < ab || r >= oben || (!m_indexGanz && r >= von && r < bis))
                continue;
            if (const auto k = gefunden(r))
                return *k;
        }
        return std::nullopt;
    }

    // A page of random bytes that reads as one gives keys that lead the reads past its
    // neighbours: every row that an index still knows and that was not read yet is sought by
    // its ID, and one that is not found is a page of rows lost.
    void nachIndexen()
    {
        for (const qint64 r : indexZeilen()) {
            if (m_genommen.contains(r))
                continue;
            try {
                gb::RowSet rs
                    = m_db.SQLSelect(QStringLiteral("select ") + m_liste + QStringLiteral(" from ")
                                         + m_von + QStringLiteral(" where rowid = ?"),
                                     {r});
                if (!rs.AfterLastRow() && rs.Value(0).toLongLong() == r)
                    nimm(r, rs);
                rs.Close();
            } catch (const gb::DBFehler &e) {
                if (!istSchaden(e))
                    throw;
                try {
                    // The key reads, so the page does: a column of the row does not.
                    if (schluesselAb(r) == r)
                        spaltenweise(r);
                } catch (const gb::DBFehler &f) {
                    if (!istSchaden(f))
                        throw;
                }
            }
            if (!m_genommen.contains(r))
                m_gelesen.seitenFehlen = true;
        }
    }

    // Every row ID that an index of the table still holds, in order.
    const std::vector<qint64> &indexZeilen()
    {
        if (m_indexZeilen)
            return *m_indexZeilen;
        QSet<qint64> ids;
        for (const Index &i : m_indexe) {
            // An index's first column tells a row from random bytes; the list's index holds
            // most of a model, too much to keep for each.
            const int stelle = i.spalten.isEmpty() ? -1 : int(m_spalten.indexOf(i.spalten.first()));
            bool ganz = false;
            for (const Zeile &z : LiesIndex(
                     m_db, m_tabelle, i, stelle < 0 ? QStringList() : i.spalten.mid(0, 1), &ganz)) {
                ids.insert(z.rowid);
                if (stelle >= 0)
                    m_indexWerte[z.rowid].append({stelle, z.werte.at(0)});
            }
            m_indexGanz = m_indexGanz || ganz;
        }
        m_indexZeilen.emplace(ids.cbegin(), ids.cend());
        std::sort(m_indexZeilen->begin(), m_indexZeilen->end());
        return *m_indexZeilen;
    }

    gb::Datenbank &m_db;
    const QString m_tabelle;
    const QStringList m_spalten;
    const std::vector<Index> &m_indexe;
    const std::function<bool(int)> &m_pflicht;
    const std::function<void(const Zeile &)> &m_nimm;
    const QString m_von;
    const QString m_liste;
    std::optional<std::vector<qint64>> m_indexZeilen;
    // The values each row's index entries hold, by the column's place in m_spalten.
    QHash<qint64, QList<std::pair<int, QVariant>>> m_indexWerte;
    bool m_indexGanz = false;
    QSet<qint64> m_genommen;
    bool m_durcheinander = false;
    bool m_schaden = false;
    Gelesen m_gelesen;
};

// The entries of the index in one direction, until the first that cannot be read: whether it
// read them all.
bool liesIndexRichtung(gb::Datenbank &db, const QString &sql, QSet<qint64> &gesehen,
                       std::vector<Zeile> &zeilen, int spalten)
{
    try {
        gb::RowSet rs = db.SQLSelect(sql);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const qint64 rowid = rs.Value(0).toLongLong();
            if (gesehen.contains(rowid))
                continue;
            gesehen.insert(rowid);
            Zeile z;
            z.rowid = rowid;
            for (int i = 0; i < spalten; ++i)
                z.werte << rs.Value(i + 1);
            zeilen.push_back(std::move(z));
        }
        rs.Close();
        return true;
    } catch (const gb::DBFehler &) {
        // Damage, or an index that this file does not have: what was read stays.
        return false;
    }
}

} // namespace

Gelesen LiesTabelle(gb::Datenbank &quelle, const QString &tabelle, const QStringList &spalten,
                    const std::vector<Index> &indexe, const std::function<bool(int)> &pflicht,
                    const std::function<void(const Zeile &)> &nimm)
{
    return Leser(quelle, tabelle, spalten, indexe, pflicht, nimm).Lies();
}

std::vector<Zeile> AusIndexen(gb::Datenbank &quelle, const QString &tabelle,
                              const QStringList &spalten, const std::vector<Index> &indexe,
                              const std::function<bool(qint64)> &gelesen, bool teilweise,
                              const std::function<bool(int)> &pflicht)
{
    // Which index holds which columns: none is read that adds nothing.
    std::vector<std::pair<const Index *, std::vector<int>>> lesen;
    std::vector<bool> gehalten(spalten.size(), false);
    for (const Index &i : indexe) {
        std::vector<int> stellen;
        for (const QString &s : i.spalten)
            for (int j = 0; j < spalten.size(); ++j)
                if (spalten.at(j).compare(s, Qt::CaseInsensitive) == 0)
                    stellen.push_back(j);
        bool neu = false;
        for (const int st : stellen)
            neu = neu || !gehalten[st];
        if (!neu)
            continue;
        for (const int st : stellen)
            gehalten[st] = true;
        lesen.emplace_back(&i, std::move(stellen));
    }
    std::vector<int> ohne;
    for (int j = 0; j < spalten.size(); ++j) {
        if (gehalten[j])
            continue;
        if (!teilweise || (pflicht && pflicht(j)))
            return {};
        ohne.push_back(j);
    }
    if (lesen.empty())
        return {};
    // Per row ID the values each index holds; a row counts once every column has a value.
    QHash<qint64, Zeile> zeilen;
    QHash<qint64, std::vector<bool>> belegt;
    for (const auto &[index, stellen] : lesen) {
        QStringList namen;
        for (const int st : stellen)
            namen << spalten.at(st);
        for (Zeile &e : LiesIndex(quelle, tabelle, *index, namen)) {
            if (gelesen(e.rowid))
                continue;
            Zeile &z = zeilen[e.rowid];
            std::vector<bool> &b = belegt[e.rowid];
            if (z.werte.isEmpty()) {
                z.rowid = e.rowid;
                z.ausIndexen = true;
                z.fehlend = ohne;
                for (int j = 0; j < spalten.size(); ++j)
                    z.werte << QVariant();
                b.assign(spalten.size(), false);
                for (const int j : ohne)
                    b[j] = true;
            }
            for (size_t j = 0; j < stellen.size(); ++j) {
                z.werte[stellen[j]] = e.werte.at(int(j));
                b[stellen[j]] = true;
            }
        }
    }
    std::vector<Zeile> ganz;
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it) {
        const std::vector<bool> &b = belegt.value(it.key());
        if (std::find(b.cbegin(), b.cend(), false) == b.cend())
            ganz.push_back(it.value());
    }
    std::sort(ganz.begin(), ganz.end(),
              [](const Zeile &a, const Zeile &b) { return a.rowid < b.rowid; });
    return ganz;
}

std::vector<Zeile> LiesIndex(gb::Datenbank &quelle, const QString &tabelle, const Index &index,
                             const QStringList &spalten, bool *ganz)
{
    QString liste = QStringLiteral("rowid");
    for (const QString &s : spalten)
        liste += QStringLiteral(", ") + s;
    const QString von = QStringLiteral(" from ") + Dialekt::DurchIndex(quelle, tabelle, index.name);
    QStringList rueckwaerts;
    for (const QString &s : index.spalten)
        rueckwaerts << s + QStringLiteral(" desc");
    rueckwaerts << QStringLiteral("rowid desc");
    std::vector<Zeile> zeilen;
    QSet<qint64> gesehen;
    // From the end only where the way from the start met a page that cannot be read.
    const bool alle = liesIndexRichtung(
        quelle,
        QStringLiteral("select ") + liste + von + QStringLiteral(" order by ")
            + index.spalten.join(QStringLiteral(", ")) + QStringLiteral(", rowid"),
        gesehen, zeilen, int(spalten.size()));
    if (ganz)
        *ganz = alle;
    if (!alle)
        liesIndexRichtung(quelle,
                          QStringLiteral("select ") + liste + von + QStringLiteral(" order by ")
                              + rueckwaerts.join(QStringLiteral(", ")),
                          gesehen, zeilen, int(spalten.size()));
    return zeilen;
}

} // namespace Rettung::detail
