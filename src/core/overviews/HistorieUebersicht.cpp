#include "core/overviews/HistorieUebersicht.h"

#include "core/dbbase/Dialekt.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/Einstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>

namespace HistorieUebersicht {

// Named, not anonymous: the read's state below holds these types, and a batch build would warn
// of a class with a member of file-local type.
namespace lesen {

struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
};
// Raw texts to their place, looked up without making a string per row.
using Verzeichnis = std::unordered_map<std::string, quint32, TextHash, std::equal_to<>>;

std::string_view sicht(QByteArrayView b)
{
    return std::string_view(b.data(), size_t(b.size()));
}

// The text of a column as the row set's Text gives it, in UTF-8 and without a QVariant where
// the database library holds it that way. Valid until the next call with the same buffer.
QByteArrayView roh(const gb::RowSet &rs, int index, const QString &name, QByteArray &puffer)
{
    const gb::RohWert w = rs.Roh(index);
    switch (w.typ) {
    case gb::RohWert::Typ::Text:
        return w.bytes;
    case gb::RohWert::Typ::Null:
        return {};
    case gb::RohWert::Typ::Ganzzahl:
        puffer = QByteArray::number(w.ganz);
        return puffer;
    default:
        puffer = rs.Text(name).toUtf8();
        return puffer;
    }
}

quint32 platz(Verzeichnis &v, QByteArrayView schluessel, quint32 neu, bool &gefunden)
{
    const auto it = v.find(sicht(schluessel));
    gefunden = it != v.end();
    if (gefunden)
        return it->second;
    v.emplace(std::string(sicht(schluessel)), neu);
    return neu;
}

// Record IDs are numbers in their text form as a rule: those are found in an open table of
// numbers (one look into memory per entry), any other ID by its text.
class ModellVerzeichnis
{
public:
    static constexpr quint32 Keins = std::numeric_limits<quint32>::max();

    quint32 Finde(QByteArrayView id) const
    {
        quint64 n = 0;
        if (!zahl(id, n)) {
            const auto it = m_texte.find(sicht(id));
            return it == m_texte.end() ? Keins : it->second;
        }
        if (m_zahlen.empty())
            return Keins;
        for (size_t i = stelle(n);; i = (i + 1) & (m_zahlen.size() - 1)) {
            if (m_zahlen[i].first == 0)
                return Keins;
            if (m_zahlen[i].first == n + 1)
                return m_zahlen[i].second;
        }
    }
    // False when the ID is there already.
    bool Neu(QByteArrayView id, quint32 platz)
    {
        if (Finde(id) != Keins)
            return false;
        quint64 n = 0;
        if (!zahl(id, n)) {
            m_texte.emplace(std::string(sicht(id)), platz);
            return true;
        }
        if ((m_anzahl + 1) * 2 > m_zahlen.size())
            wachse();
        setze(n, platz);
        return true;
    }

private:
    // Digits without a leading zero, short enough for 64 bits, read as their number.
    static bool zahl(QByteArrayView id, quint64 &n)
    {
        if (id.isEmpty() || id.size() > 18 || (id.size() > 1 && id[0] == '0'))
            return false;
        for (char c : id) {
            if (c < '0' || c > '9')
                return false;
            n = n * 10 + quint64(c - '0');
        }
        return true;
    }
    size_t stelle(quint64 n) const
    {
        return size_t((n * 0x9E3779B97F4A7C15ull) >> 20) & (m_zahlen.size() - 1);
    }
    void setze(quint64 n, quint32 platz)
    {
        size_t i = stelle(n);
        while (m_zahlen[i].first != 0)
            i = (i + 1) & (m_zahlen.size() - 1);
        m_zahlen[i] = {n + 1, platz};
        ++m_anzahl;
    }
    void wachse()
    {
        std::vector<std::pair<quint64, quint32>> alt(std::max<size_t>(1024, m_zahlen.size() * 2));
        alt.swap(m_zahlen);
        m_anzahl = 0;
        for (const auto &[n, platz] : alt)
            if (n != 0)
                setze(n - 1, platz);
    }

    std::vector<std::pair<quint64, quint32>> m_zahlen; // number + 1 (0: free) and place
    size_t m_anzahl = 0;
    Verzeichnis m_texte;
};

} // namespace lesen

using namespace lesen;

QByteArrayView Tabelle::stueckBytes(Stueck s) const
{
    return QByteArrayView(m_texte.data() + s.ab, qsizetype(s.laenge));
}

QString Tabelle::stueck(Stueck s) const
{
    return s.laenge ? QString::fromUtf8(stueckBytes(s)) : QString();
}

quint32 Tabelle::einheit(quint32 eintrag, int spalte) const
{
    const Eintrag &e = m_eintraege[eintrag];
    switch (spalte) {
    case 0:
        return e.aktion;
    case SpalteDatum:
        return e.datum;
    case 2:
    case 3:
        return eintrag;
    case 6:
        return m_modelle[e.modell].hersteller;
    default:
        return e.modell;
    }
}

quint32 Tabelle::einheiten(int spalte) const
{
    switch (spalte) {
    case 0:
    case 6:
        return quint32(m_vorgaben.size());
    case SpalteDatum:
        return quint32(m_daten.size());
    case 2:
    case 3:
        return quint32(m_eintraege.size());
    default:
        return quint32(m_modelle.size());
    }
}

QString Tabelle::einheitText(quint32 einheit, int spalte) const
{
    switch (spalte) {
    case 0:
    case 6:
        return m_vorgaben.at(einheit);
    case SpalteDatum:
        return m_daten[einheit];
    case 2:
        return stueck(m_eintraege[einheit].titel);
    case 3:
        return stueck(m_eintraege[einheit].text);
    case 4:
        return stueck(m_modelle[einheit].baureihe);
    case 5:
        return stueck(m_modelle[einheit].nummer);
    case 7:
        return stueck(m_modelle[einheit].serie);
    case 8:
        return stueck(m_modelle[einheit].text);
    case SpalteModellID:
        return stueck(m_modelle[einheit].id);
    default:
        return QString();
    }
}

QString Tabelle::Text(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= ZeilenAnzahl() || spalte < 0 || spalte > SpalteModellID)
        return QString();
    const quint32 i = m_reihe[size_t(zeile)];
    return einheitText(einheit(i, spalte), spalte);
}

void Tabelle::Sortiere(int spalte, bool aufsteigend, std::vector<int> *vorher)
{
    const size_t n = m_reihe.size();
    std::vector<int> alt(n);
    std::iota(alt.begin(), alt.end(), 0);
    if (spalte < 0 || spalte > SpalteModellID || n < 2) {
        if (vorher)
            *vorher = std::move(alt);
        return;
    }
    // Each text or date is ranked once; rows of equal rank keep their order.
    const quint32 anzahl = einheiten(spalte);
    std::vector<double> rang(anzahl);
    if (spalte == SpalteDatum) {
        for (quint32 u = 0; u < anzahl; ++u)
            rang[u] = ZeitUtils::Date2Seconds(m_daten[u]);
    } else {
        QCollator kollator;
        kollator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> schluessel;
        schluessel.reserve(anzahl);
        for (quint32 u = 0; u < anzahl; ++u)
            schluessel.push_back(kollator.sortKey(einheitText(u, spalte)));
        std::vector<quint32> folge(anzahl);
        std::iota(folge.begin(), folge.end(), 0u);
        std::sort(folge.begin(), folge.end(), [&](quint32 a, quint32 b) {
            return schluessel[a].compare(schluessel[b]) < 0;
        });
        double r = 0;
        for (size_t k = 0; k < folge.size(); ++k) {
            if (k > 0 && schluessel[folge[k - 1]].compare(schluessel[folge[k]]) < 0)
                ++r;
            rang[folge[k]] = r;
        }
    }
    std::vector<double> wert(n);
    for (size_t p = 0; p < n; ++p)
        wert[p] = rang[einheit(m_reihe[p], spalte)];
    if (aufsteigend)
        std::stable_sort(alt.begin(), alt.end(),
                         [&](int a, int b) { return wert[size_t(a)] < wert[size_t(b)]; });
    else
        std::stable_sort(alt.begin(), alt.end(),
                         [&](int a, int b) { return wert[size_t(b)] < wert[size_t(a)]; });
    std::vector<quint32> reihe(n);
    for (size_t p = 0; p < n; ++p)
        reihe[p] = m_reihe[size_t(alt[p])];
    m_reihe = std::move(reihe);
    if (vorher)
        *vorher = std::move(alt);
}

// The columns of a model in a row set of the models' queries.
struct ModellSpalten
{
    explicit ModellSpalten(const gb::RowSet &rs)
        : iBaureihe(rs.ColumnIndex(baureihe))
        , iNummer(rs.ColumnIndex(nummer))
        , iHersteller(rs.ColumnIndex(hersteller))
        , iSerie(rs.ColumnIndex(serie))
        , iText(rs.ColumnIndex(text))
    {
    }
    const QString baureihe = QStringLiteral("Baureihe"), nummer = QStringLiteral("BetriebsNr"),
                  hersteller = QStringLiteral("Hersteller"), serie = QStringLiteral("SerienNummer");
    const QString text = QStringLiteral("Textfeld");
    const int iBaureihe, iNummer, iHersteller, iSerie, iText;
};

// Up to that many rows a step reads only their own models; a larger one reads all at once.
constexpr int nachschlagenBis = 5000;

// What a read holds between its steps: the directories of the models, presets and days seen,
// and the entries' open query.
struct Leser::Stand
{
    Stand(gb::Datenbank &datenbank, const DBInterface::UebersichtFilter &filter)
        : db(datenbank)
        , f(filter)
    {
    }

    gb::Datenbank &db;
    DBInterface::UebersichtFilter f;
    std::shared_ptr<Tabelle> t = std::make_shared<Tabelle>();
    QByteArray puffer;
    ModellVerzeichnis modelle;
    // Once all models are read, an ID not found is no passing model's; before, so is an ID
    // looked up or asked for with the first rows' models and not found.
    bool alleModelle = false;
    Verzeichnis fehlende;
    bool offen = false;
    Verzeichnis vorgaben;
    QHash<QString, QString> vorgabeTexte;
    std::unordered_map<qint64, quint32> tage;
    Verzeichnis daten;
    qint64 datumFormat = 0;
    gb::RowSet rs;
    int iAktion = -1, iDatum = -1, iTitel = -1, iText = -1, iModell = -1;
    quint32 letztes = std::numeric_limits<quint32>::max();
    bool fertig = false;

    Tabelle::Stueck ablegen(const gb::RowSet &r, int index, const QString &name)
    {
        const QByteArrayView b = roh(r, index, name, puffer);
        return ablegen(b);
    }
    Tabelle::Stueck ablegen(QByteArrayView b)
    {
        const Tabelle::Stueck s {qint64(t->m_texte.size()), quint32(b.size())};
        t->m_texte.insert(t->m_texte.end(), b.begin(), b.end());
        return s;
    }
    // Adds the model of the ID from the current row of r.
    quint32 modell(const QByteArray &id, const gb::RowSet &r, const ModellSpalten &s)
    {
        Tabelle::Modell mo;
        mo.id = ablegen(id);
        mo.baureihe = ablegen(r, s.iBaureihe, s.baureihe);
        mo.nummer = ablegen(r, s.iNummer, s.nummer);
        mo.hersteller = vorgabe(r, s.iHersteller, s.hersteller);
        mo.serie = ablegen(r, s.iSerie, s.serie);
        mo.text = ablegen(r, s.iText, s.text);
        const quint32 p = quint32(t->m_modelle.size());
        t->m_modelle.push_back(mo);
        modelle.Neu(id, p);
        return p;
    }
    void liesModelle()
    {
        gb::RowSet r = DBInterface::DBSelHistorieModelle(db, f);
        const QString idName = QStringLiteral("ID");
        const int iID = r.ColumnIndex(idName);
        const ModellSpalten s(r);
        for (; !r.AfterLastRow(); r.MoveNext()) {
            // A model without an ID is no entry's model; of equal IDs the first counts.
            if (r.Roh(iID).typ == gb::RohWert::Typ::Null)
                continue;
            const QByteArrayView id = roh(r, iID, idName, puffer);
            if (modelle.Finde(id) == ModellVerzeichnis::Keins)
                modell(id.toByteArray(), r, s);
        }
        alleModelle = true;
    }
    // The models of the first entries, read before the entries' query opens: on a server a
    // statement while the entries come would make the client take the whole rest first.
    void liesModelleDerErsten(int anzahl)
    {
        gb::RowSet r = DBInterface::DBSelHistorieModelleDerErsten(db, anzahl, f);
        const QString gesuchtName = QStringLiteral("Gesucht"), idName = QStringLiteral("ID");
        const int iGesucht = r.ColumnIndex(gesuchtName), iID = r.ColumnIndex(idName);
        const ModellSpalten s(r);
        for (; !r.AfterLastRow(); r.MoveNext()) {
            if (r.Roh(iGesucht).typ == gb::RohWert::Typ::Null)
                continue;
            const QByteArray id = roh(r, iGesucht, gesuchtName, puffer).toByteArray();
            if (r.Roh(iID).typ == gb::RohWert::Typ::Null)
                fehlende.emplace(id.toStdString(), 0);
            else if (modelle.Finde(id) == ModellVerzeichnis::Keins)
                modell(id, r, s);
        }
    }
    // The model of an entry's ID not yet seen, or Keins when it has none that passes.
    quint32 neuesModell(QByteArrayView idSicht)
    {
        if (alleModelle || fehlende.count(sicht(idSicht)))
            return ModellVerzeichnis::Keins;
        const QByteArray id = idSicht.toByteArray();
        if (Dialekt::EinErgebnisZurZeit(db)) {
            // Beyond the first rows' models: the server sends the rest of the entries first.
            liesModelle();
            return modelle.Finde(id);
        }
        gb::RowSet r = DBInterface::DBSelHistorieModell(db, QString::fromUtf8(id), f);
        if (r.AfterLastRow()) {
            fehlende.emplace(id.toStdString(), 0);
            return ModellVerzeichnis::Keins;
        }
        return modell(id, r, ModellSpalten(r));
    }
    // Presets are named from one read of them all, made before the entries' query opens: a
    // server's rows then need not be read ahead for a lookup's statement.
    quint32 vorgabe(const gb::RowSet &r, int index, const QString &name)
    {
        const QByteArrayView id = roh(r, index, name, puffer);
        bool da = false;
        const quint32 p = platz(vorgaben, id, quint32(t->m_vorgaben.size()), da);
        if (!da)
            t->m_vorgaben << (id.isEmpty() ? QString() : vorgabeTexte.value(QString::fromUtf8(id)));
        return p;
    }
    quint32 datumText(const QDateTime &d)
    {
        t->m_daten.push_back(d.isValid() && d.date().year() > 1715
                                 ? StringUtils::Date2Text(d, datumFormat)
                                 : QString());
        return quint32(t->m_daten.size() - 1);
    }
    // Entries share their days: each day's text is made once. A date in the stored form is
    // read from its text; any other form is read in full, once per text.
    quint32 tag()
    {
        const gb::RohWert w = rs.Roh(iDatum);
        QDate tag;
        QTime zeit;
        if (w.typ == gb::RohWert::Typ::Text && ZeitUtils::GespeichertesDatum(w.bytes, tag, zeit)) {
            // Only the day is shown: no local-time conversion is needed.
            const qint64 schluessel
                = tag.isValid() ? tag.toJulianDay() : std::numeric_limits<qint64>::min();
            const auto it = tage.find(schluessel);
            if (it != tage.end())
                return it->second;
            const quint32 p
                = datumText(tag.isValid() ? QDateTime(tag, QTime(0, 0), Qt::UTC) : QDateTime());
            tage.emplace(schluessel, p);
            return p;
        }
        bool da = false;
        const bool text = w.typ == gb::RohWert::Typ::Text || w.typ == gb::RohWert::Typ::Null;
        if (text) {
            const quint32 p = platz(daten, w.bytes, quint32(t->m_daten.size()), da);
            if (da)
                return p;
        }
        return datumText(rs.Date(QStringLiteral("Datum")));
    }
};

Leser::Leser(gb::Datenbank &db, const DBInterface::UebersichtFilter &f)
    : m(std::make_unique<Stand>(db, f))
{
    m->vorgabeTexte = Hilfsroutinen::AlleVorgaben(db);
    // Read before the entries' query opens, as the presets are: the first date's text would
    // otherwise read the setting while a server sends the entries.
    m->datumFormat = Einstellungen::DatumFormat();
}

Leser::~Leser() = default;

bool Leser::Weiter(int anzahl)
{
    if (m->fertig)
        return false;
    Tabelle &t = *m->t;
    gb::RowSet &rs = m->rs;
    // All models in one go are read faster than many one by one. A server is asked for the
    // first rows' models before their entries; a local file looks each up as it comes.
    if (!m->alleModelle && anzahl > nachschlagenBis)
        m->liesModelle();
    else if (!m->offen && !m->alleModelle && Dialekt::EinErgebnisZurZeit(m->db)) {
        // The connection scans tables from their first page (see the framework's connection
        // set-up), so the entries' query begins with the entries whose models are asked for.
        m->liesModelleDerErsten(2 * std::max(anzahl, 0));
    }
    if (!m->offen) {
        m->offen = true;
        rs = DBInterface::DBSelHistorieEintraege(m->db, m->f);
        m->iAktion = rs.ColumnIndex(QStringLiteral("Aktion"));
        m->iDatum = rs.ColumnIndex(QStringLiteral("Datum"));
        m->iTitel = rs.ColumnIndex(QStringLiteral("Titel"));
        m->iText = rs.ColumnIndex(QStringLiteral("Textfeld"));
        m->iModell = rs.ColumnIndex(QStringLiteral("ModellID"));
    }
    const QString aktion = QStringLiteral("Aktion"), titel = QStringLiteral("Titel"),
                  text = QStringLiteral("Textfeld"), modell = QStringLiteral("ModellID");
    const size_t ziel = t.m_eintraege.size() + size_t(std::max(anzahl, 0));
    for (; t.m_eintraege.size() < ziel && !rs.AfterLastRow(); rs.MoveNext()) {
        // An entry's model is often the one of the entry before. Entries without a model that
        // passed are left out, as a join would.
        if (rs.Roh(m->iModell).typ == gb::RohWert::Typ::Null)
            continue;
        const QByteArrayView id = roh(rs, m->iModell, modell, m->puffer);
        if (m->letztes >= t.m_modelle.size() || id != t.stueckBytes(t.m_modelle[m->letztes].id)) {
            quint32 p = m->modelle.Finde(id);
            if (p == ModellVerzeichnis::Keins)
                p = m->neuesModell(id);
            if (p == ModellVerzeichnis::Keins)
                continue;
            m->letztes = p;
        }
        Tabelle::Eintrag e;
        e.modell = m->letztes;
        e.aktion = m->vorgabe(rs, m->iAktion, aktion);
        e.datum = m->tag();
        e.titel = m->ablegen(rs, m->iTitel, titel);
        e.text = m->ablegen(rs, m->iText, text);
        t.m_eintraege.push_back(e);
        t.m_reihe.push_back(quint32(t.m_eintraege.size() - 1));
    }
    if (rs.AfterLastRow()) {
        rs.Close();
        m->fertig = true;
    }
    return !m->fertig;
}

bool Leser::Fertig() const
{
    return m->fertig;
}

std::shared_ptr<Tabelle> Leser::Ergebnis() const
{
    return m->t;
}

} // namespace HistorieUebersicht
