/*
 * Reads the schema from the tree at page 1, then gives each page that a tree, the free list or a
 * chain of large values claims one owner. The first claim stands, so the order of the steps
 * decides contested pages: schema, tables, indexes, free list, chains, and last the leaves that no
 * tree reached. The parsers at the top turn the stored CREATE statements into column lists, which
 * name the objects whose roots are then walked. Each walk yields the pages that hold rows or
 * entries, and following the chains from those pages settles which overflow pages belong to which
 * cell. GehoertZu and KetteGanz answer from that record.
 */
#include "core/rescue/RettungKarte.h"

#include <algorithm>
#include <limits>

namespace Rettung::Karte {

namespace {

using Seiten::Wert;

// The library goes no deeper than this; a tree that does is a loop or damage.
constexpr int Tiefste = 40;

// A value of another kind reads as an empty string; liesSchema counts on it for the null statement
// of an automatic index.
QString text(const Wert &w)
{
    return w.typ == Wert::Typ::Text ? QString::fromUtf8(w.bytes) : QString();
}

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name as the schema writes it, without its quotes.
QString ohneAnfuehrung(QString n)
{
    n = n.trimmed();
    // At least two characters, or a lone quote would count as both its opening and its closing
    // one.
    if (n.size() >= 2
        && ((n.front() == '"' && n.back() == '"') || (n.front() == '`' && n.back() == '`')
            || (n.front() == '[' && n.back() == ']') || (n.front() == '\'' && n.back() == '\'')))
        n = n.mid(1, n.size() - 2);
    return n;
}

// The parts of a list in parentheses, split at the commas outside inner parentheses and quotes.
QStringList teile(const QString &liste)
{
    // For example, a INTEGER, b DECIMAL(10,2), "x,y" TEXT gives three parts: the comma in DECIMAL
    // stands at depth 1, the one in "x,y" inside a quote.
    QStringList out;
    int tiefe = 0;
    QChar zitat;
    QString teil;
    for (const QChar c : liste) {
        // A doubled quote within a name closes it and opens it again at once, so it needs no case
        // of its own.
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
        } else if (c == '"' || c == '\'' || c == '`') {
            zitat = c;
        } else if (c == '[') {
            zitat = ']';
        } else if (c == '(') {
            ++tiefe;
        } else if (c == ')') {
            --tiefe;
        } else if (c == ',' && tiefe == 0) {
            out << teil.trimmed();
            teil.clear();
            continue;
        }
        teil += c;
    }
    if (!teil.trimmed().isEmpty())
        out << teil.trimmed();
    return out;
}

// What lies between the first "(" and the last ")".
bool inKlammern(const QString &sql, QString &innen)
{
    // From the first to the last, so that inner parentheses stay: t(a, b CHECK(b > 0)) gives a, b
    // CHECK(b > 0).
    const qsizetype auf = sql.indexOf(QLatin1Char('('));
    const qsizetype zu = sql.lastIndexOf(QLatin1Char(')'));
    if (auf < 0 || zu <= auf)
        return false;
    innen = sql.mid(auf + 1, zu - auf - 1);
    return true;
}

// The first word of a part and the rest after it; a quoted name counts as one word.
QString erstesWort(const QString &teil, QString *rest = nullptr)
{
    const QString t = teil.trimmed();
    qsizetype ende = 0;
    // An unquoted word ends at a space or at "(", so DECIMAL(10,2) gives DECIMAL. A quoted one
    // runs to its closing quote, spaces included, or to the end of the part where that quote is
    // missing.
    if (!t.isEmpty() && (t.front() == '"' || t.front() == '`' || t.front() == '[')) {
        const QChar zu = t.front() == '[' ? QChar(']') : t.front();
        ende = t.indexOf(zu, 1);
        ende = ende < 0 ? t.size() : ende + 1;
    } else {
        while (ende < t.size() && !t.at(ende).isSpace() && t.at(ende) != '(')
            ++ende;
    }
    if (rest)
        *rest = t.mid(ende).trimmed();
    return ohneAnfuehrung(t.left(ende));
}

// The first word of a part is the column's name; what may follow it, such as DESC or COLLATE, is
// dropped.
QStringList spaltenIn(const QString &liste)
{
    QStringList out;
    for (const QString &t : teile(liste))
        out << erstesWort(t);
    return out;
}

} // namespace

// Fills spalten and typen in step, with an empty type where a column declares none. The key comes
// from a column's own PRIMARY KEY or from a constraint: t(a INTEGER, b TEXT, PRIMARY KEY(b, a))
// gives the columns a, b and the key b, a. On false the lists may be filled in part.
bool TabellenSpalten(const QString &sql, QStringList &spalten, QStringList &typen,
                     QStringList &schluessel)
{
    spalten.clear();
    typen.clear();
    schluessel.clear();
    QString innen;
    if (!sql.trimmed().startsWith(QLatin1String("create"), Qt::CaseInsensitive)
        || !inKlammern(sql, innen))
        return false;
    for (const QString &teil : teile(innen)) {
        QString rest;
        const QString wort = erstesWort(teil, &rest);
        const QString gross = wort.toUpper();
        // A named constraint may be the primary key too, as in CONSTRAINT k PRIMARY KEY(a); one of
        // another kind is passed over without becoming a column.
        if (gross == QLatin1String("PRIMARY") || gross == QLatin1String("CONSTRAINT")) {
            QString liste;
            if (teil.contains(QLatin1String("PRIMARY"), Qt::CaseInsensitive)
                && inKlammern(teil, liste))
                schluessel = spaltenIn(liste);
            continue;
        }
        if (gross == QLatin1String("UNIQUE") || gross == QLatin1String("CHECK")
            || gross == QLatin1String("FOREIGN"))
            continue;
        // An empty part between two commas arrives here: the statement is not one to take columns
        // from.
        if (wort.isEmpty())
            return false;
        spalten << wort;
        typen << erstesWort(rest);
        if (rest.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive))
            schluessel = QStringList {wort};
    }
    return !spalten.isEmpty();
}

// CREATE INDEX i ON t(a, b DESC) gives a and b. Without parentheses spalten is left as it was.
bool IndexSpalten(const QString &sql, QStringList &spalten)
{
    QString innen;
    if (!inKlammern(sql, innen))
        return false;
    spalten = spaltenIn(innen);
    return !spalten.isEmpty();
}

Karte::Karte(const Seiten::Datei &datei, const std::function<bool()> &weiter,
             const std::function<void(quint32)> &schritt)
    : m_datei(datei)
{
    beginne();
    const auto geht = [&] { return !weiter || weiter(); };
    liesSchema();
    m_gaenge.resize(m_objekte.size());
    // Tables before indexes: a page that two trees reach is the first one's.
    for (const bool index : {false, true}) {
        for (size_t i = 0; i < m_objekte.size() && geht(); ++i)
            if (m_objekte[i].index == index)
                m_gaenge[i] = geh(m_objekte[i].wurzel, !index, weiter);
    }
    // After the trees, so that a page in use by one stays its own even where the free list names
    // it; before the chains, which then stop at a page of the list.
    for (const quint32 s : m_datei.FreieSeiten())
        if (m_besitz[s] == Frei)
            m_besitz[s] = Liste;
    // Chains wait until all trees are walked, since they take whatever is still Frei and a damaged
    // one could otherwise claim a tree's page.
    for (const Gang &g : m_gaenge) {
        folgeKetten(g.seiten);
    }
    if (schritt)
        schritt(m_gezaehlt);
    if (geht())
        suchVerwaiste(weiter, schritt);
    // KetteGanz searches this list by halving, so it has to be sorted once the last chain is
    // followed.
    std::sort(m_kaputt.begin(), m_kaputt.end());
}

// The short form for a quick look: it walks the schema and the named tables. Indexes, the free
// list and unreached leaves are left out, and the walks of the other objects stay empty.
Karte::Karte(const Seiten::Datei &datei, const QStringList &tabellen)
    : m_datei(datei)
{
    beginne();
    liesSchema();
    m_gaenge.resize(m_objekte.size());
    for (size_t i = 0; i < m_objekte.size(); ++i) {
        if (m_objekte[i].index || !tabellen.contains(m_objekte[i].name, Qt::CaseInsensitive))
            continue;
        m_gaenge[i] = geh(m_objekte[i].wurzel, true, {});
        folgeKetten(m_gaenge[i].seiten);
    }
    std::sort(m_kaputt.begin(), m_kaputt.end());
}

void Karte::beginne()
{
    const quint32 n = m_datei.Anzahl();
    // One more than there are pages, so that a page's number, counted from 1, is its place.
    m_besitz.assign(size_t(n) + 1, Frei);
    m_besitzer.assign(size_t(n) + 1, 0);
    m_ohneKette.assign(size_t(n) + 1, 0);
    for (quint32 s = 1; s <= n; ++s)
        if (m_datei.Verwaltung(s))
            m_besitz[s] = Verwaltung;
}

void Karte::liesSchema()
{
    const Gang g = geh(1, true, {});
    m_schemaGanz = g.ganz;
    QByteArray puffer;
    std::vector<Wert> werte;
    Seiten::Kopf kopf;
    // Before the rows are read: LiesNutzlast below asks GehoertZu about overflow pages, which
    // knows a chain's pages once they are claimed. A long CREATE statement would otherwise seem
    // cut off.
    folgeKetten(g.seiten);
    for (const quint32 nr : g.seiten) {
        const std::optional<Seiten::Seite> s = m_datei.Lies(nr);
        if (!s)
            continue;
        for (quint32 z = 0; z < s->zellen.size(); ++z) {
            const Ort ort {nr, z};
            const Seiten::Nutzlast n = m_datei.LiesNutzlast(
                s->zellen[z], puffer, [&](quint32 seite) { return GehoertZu(seite, ort); });
            // A schema row has five values: type, name, table, root page and statement. One that
            // is short or lost in part makes the schema incomplete.
            if (Seiten::LiesSatz(n.bytes, n.laenge, werte, kopf) < 5 || !n.Ganz()) {
                m_schemaGanz = false;
                continue;
            }
            Objekt o;
            const QString art = text(werte[0]);
            o.name = text(werte[1]);
            o.tabelle = text(werte[2]);
            const QString sql = text(werte[4]);
            // Views and triggers have no root page and are passed over here, without making the
            // schema count as incomplete.
            if (werte[3].typ != Wert::Typ::Ganz || werte[3].ganz < 1
                || werte[3].ganz > std::numeric_limits<qint32>::max())
                continue;
            o.wurzel = quint32(werte[3].ganz);
            if (gleich(art, QStringLiteral("table"))) {
                if (!TabellenSpalten(sql, o.spalten, o.typen, o.schluessel))
                    continue;
            } else if (gleich(art, QStringLiteral("index"))) {
                o.index = true;
                // An automatic index has no statement: it holds the table's key.
                if (!sql.isEmpty() && !IndexSpalten(sql, o.spalten))
                    continue;
                // simplified() folds line breaks and repeated spaces, so that the words are found
                // however the statement was laid out.
                o.eindeutig = sql.isEmpty()
                    || sql.simplified().startsWith(QLatin1String("CREATE UNIQUE "),
                                                   Qt::CaseInsensitive);
            } else {
                continue;
            }
            m_objekte.push_back(o);
        }
    }
    // A second pass, because an index's row may come before that of its table, whose key it needs.
    for (Objekt &o : m_objekte) {
        if (!o.index || !o.spalten.isEmpty())
            continue;
        if (const Objekt *t = Finde(o.tabelle, false))
            o.spalten = t->schluessel;
    }
    // An index whose columns are not known reads as nothing.
    std::erase_if(m_objekte, [](const Objekt &o) { return o.index && o.spalten.isEmpty(); });
}

const Objekt *Karte::Finde(const QString &name, bool index) const
{
    for (const Objekt &o : m_objekte)
        if (o.index == index && gleich(o.name, name))
            return &o;
    return nullptr;
}

std::vector<const Objekt *> Karte::Indexe(const QString &tabelle) const
{
    std::vector<const Objekt *> out;
    for (const Objekt &o : m_objekte)
        if (o.index && gleich(o.tabelle, tabelle))
            out.push_back(&o);
    return out;
}

// The object's place is worked out from its address, so o has to be an element of m_objekte, as
// Finde and Indexe return it, and not a copy. m_gaenge holds the walks in the same order.
const Gang &Karte::GangVon(const Objekt &o) const
{
    static const Gang keiner;
    const auto i = size_t(&o - m_objekte.data());
    return i < m_gaenge.size() ? m_gaenge[i] : keiner;
}

bool Karte::GehoertZu(quint32 seite, const Ort &ort) const
{
    return seite < m_besitz.size() && m_besitz[seite] == Ueberlauf
        && m_besitzer[seite] == ort.Besitzer();
}

// True as well for a cell that lies whole on its page, since only broken chains are recorded.
bool Karte::KetteGanz(const Ort &ort) const
{
    return !std::binary_search(m_kaputt.begin(), m_kaputt.end(), ort.Besitzer());
}

// Walks with a stack of its own instead of recursion. A page that is refused clears ganz, and the
// walk goes on with the others, so what is still reachable is kept.
Gang Karte::geh(quint32 wurzel, bool tabelle, const std::function<bool()> &weiter)
{
    Gang g;
    // Depth first and left to right, so that the pages come in the tree's order; the depth
    // beside each page.
    std::vector<std::pair<quint32, int>> stapel {{wurzel, 0}};
    while (!stapel.empty()) {
        const auto [seite, tiefe] = stapel.back();
        stapel.pop_back();
        if (++m_gezaehlt % 4096 == 0 && weiter && !weiter()) {
            g.ganz = false;
            return g;
        }
        // A page reached twice, by this tree or another, is the first one's.
        if (seite < 1 || seite >= m_besitz.size() || m_besitz[seite] != Frei || tiefe > Tiefste) {
            g.ganz = false;
            continue;
        }
        const std::optional<Seiten::Seite> s = m_datei.Lies(seite);
        if (!s || s->Tabelle() != tabelle) {
            // Left to the search for pages no tree reaches: a leaf below a lost page is one.
            g.ganz = false;
            continue;
        }
        // Claimed before its children are pushed, so a child that points back to a page above it
        // is refused and a loop ends.
        m_besitz[seite] = Baum;
        // Its cells are read, but the library's reading of the tree stops there.
        if (s->zahlFalsch)
            g.ganz = false;
        // Interior pages of a table hold only row IDs and children, while those of an index hold
        // entries as well and so belong in the list.
        if (!tabelle || !s->Innen())
            g.seiten.push_back(seite);
        m_ohneKette[seite]
            = std::all_of(s->zellen.begin(), s->zellen.end(),
                          [](const Seiten::Zelle &z) { return z.lokal.size() >= z.laenge; });
        if (!s->Innen())
            continue;
        // Pushed right to left, so that the leftmost child comes first.
        stapel.emplace_back(s->rechts, tiefe + 1);
        // With children 5 and 7 in the cells and 9 as rechts, the stack gets 9, 7, 5 and gives
        // back 5, 7, 9.
        for (auto i = s->zellen.size(); i-- > 0;)
            stapel.emplace_back(s->zellen[i].kind, tiefe + 1);
    }
    return g;
}

// The order of seiten counts: where two cells' chains meet, the page goes to the cell followed
// first.
void Karte::folgeKetten(const std::vector<quint32> &seiten)
{
    for (const quint32 nr : seiten) {
        // A page of a tree whose cells lie on it whole, as its walk found, has no chain.
        if (nr < m_ohneKette.size() && m_ohneKette[nr])
            continue;
        const std::optional<Seiten::Seite> s = m_datei.Lies(nr);
        if (!s || s->art == Seiten::Art::TabelleInnen)
            continue;
        for (quint32 z = 0; z < s->zellen.size(); ++z)
            if (s->zellen[z].lokal.size() < s->zellen[z].laenge)
                folgeKette(s->zellen[z], {nr, z});
    }
}

void Karte::folgeKette(const Seiten::Zelle &zelle, const Ort &ort)
{
    // A page of a tree or of another chain ends this one: a page has one owner.
    const bool ganz = m_datei.Kette(zelle, m_kette, [&](quint32 seite) {
        return seite < m_besitz.size() && m_besitz[seite] == Frei;
    });
    // The pages before a break are claimed too, so that GehoertZu still grants the cell the part
    // of its value that was reached.
    for (const quint32 seite : m_kette) {
        m_besitz[seite] = Ueberlauf;
        m_besitzer[seite] = ort.Besitzer();
    }
    m_gezaehlt += quint32(m_kette.size());
    if (!ganz)
        m_kaputt.push_back(ort.Besitzer());
}

void Karte::suchVerwaiste(const std::function<bool()> &weiter,
                          const std::function<void(quint32)> &schritt)
{
    for (quint32 nr = 2; nr < m_besitz.size(); ++nr) {
        if (nr % 4096 == 0) {
            if (weiter && !weiter())
                return;
            // m_gezaehlt stands still during this loop, so the sum rises steadily: with 10000
            // pages counted before, page 8192 reports 18192.
            if (schritt)
                schritt(m_gezaehlt + nr);
        }
        if (m_besitz[nr] != Frei)
            continue;
        const std::optional<Seiten::Seite> s = m_datei.Lies(nr);
        if (s && s->art == Seiten::Art::TabelleBlatt && !s->zellen.empty())
            m_verwaist.push_back(nr);
    }
    // All the leaves found are claimed before the first of their chains is followed, or a broken
    // chain could take one of them as an overflow page.
    for (const quint32 nr : m_verwaist)
        m_besitz[nr] = Baum;
    folgeKetten(m_verwaist);
}

} // namespace Rettung::Karte
