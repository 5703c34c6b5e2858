#include "core/mainlist/ModellListe.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ModellListe {

namespace {

// ---- Reading a result column by its index, as gb::RowSet reads it by name ---------------------

// A double cut toward zero; one beyond the 64-bit range (a value written by other means)
// reads as 0 rather than as whatever the conversion makes of it.
qint64 ganz(double d)
{
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return 0;
    return static_cast<qint64>(d);
}

QString alsText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && std::fabs(d) < 9.2e18 && d == static_cast<double>(ganz(d)))
            return QString::number(ganz(d));
    }
    return v.toString();
}

qint64 alsGanzzahl(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (ok)
            return n;
        return ganz(t.toDouble());
    }
    if (v.typeId() == QMetaType::Double)
        return ganz(v.toDouble());
    return v.toLongLong();
}

bool alsFlagge(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("t");
    }
    return v.toBool();
}

int ziffern(QStringView s, qsizetype von, qsizetype anzahl)
{
    int n = 0;
    for (qsizetype i = von; i < von + anzahl; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The day of a stored date. The stored form "yyyy-MM-dd HH:mm:ss" is read directly, which
// keeps 100,000 rows of several date columns cheap; anything else goes the general way.
QDate alsTag(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-')) {
            const int j = ziffern(s, 0, 4);
            const int m = ziffern(s, 5, 2);
            const int t = ziffern(s, 8, 2);
            if (j >= 0 && m >= 0 && t >= 0)
                return QDate(j, m, t);
        }
    }
    const QDateTime d = gb::DatumAusWert(v);
    return d.isValid() ? d.date() : QDate();
}

// ---- Cells ------------------------------------------------------------------------------------

// The sort value and stored value of a value column.
qint64 wertVon(Art art, const QVariant &v)
{
    switch (art) {
    case Art::Betrag:
    case Art::Ganzzahl:
    case Art::Anzahl:
        return alsGanzzahl(v);
    case Art::Mass:
        return DoubleSchluessel(v.toDouble());
    case Art::Jahr: {
        const qint64 j = alsGanzzahl(v);
        return j == 10000 ? KeinWert : j;
    }
    case Art::Datum: {
        // Dates before 1716, the invalid date 1715-01-01 among them, are no date.
        const QDate tag = alsTag(v);
        return tag.isValid() && tag.year() >= 1716 ? tag.toJulianDay() : KeinWert;
    }
    default:
        return KeinWert;
    }
}

// A shown column as the build reads it.
struct Leser
{
    const Feld *feld = nullptr; // nullptr: a key the list does not know
    Ablage ablage = Ablage::Keine;
    int platz = -1;
    int index = -1; // the result column, -1 when the result lacks it
    bool durchsucht = false;
};

// The day of a stored date read straight from its bytes, in the stored form only; an invalid
// date when the text has another form (alsTag reads those).
std::optional<QDate> tagAusBytes(QByteArrayView b)
{
    if (b.size() < 10 || b[4] != '-' || b[7] != '-')
        return std::nullopt;
    int teile[3] = {0, 0, 0};
    const int von[3] = {0, 5, 8};
    const int laenge[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k) {
        for (int i = von[k]; i < von[k] + laenge[k]; ++i) {
            const char c = b[i];
            if (c < '0' || c > '9')
                return std::nullopt;
            teile[k] = teile[k] * 10 + (c - '0');
        }
    }
    return QDate(teile[0], teile[1], teile[2]);
}

// A column the result lacks (index -1) reads as no value.
QVariant wertAn(const gb::RowSet &rs, int index)
{
    return index >= 0 ? rs.Value(index) : QVariant();
}

// A result column's cell text into a buffer that keeps its capacity from row to row: most
// cells are ASCII text and need neither a QVariant nor an allocation. What the database
// library does not give this way is read through the value.
void leseText(const gb::RowSet &rs, int index, QString &ziel)
{
    const gb::RohWert w = rs.Roh(index);
    if (w.typ == gb::RohWert::Typ::Text) {
        // Widened in one pass that stops at the first byte beyond ASCII.
        const qsizetype n = w.bytes.size();
        ziel.resize(n);
        char16_t *z = reinterpret_cast<char16_t *>(ziel.data());
        const auto *q = reinterpret_cast<const unsigned char *>(w.bytes.data());
        for (qsizetype i = 0; i < n; ++i) {
            if (q[i] >= 0x80) {
                ziel.resize(0);
                ziel.append(QString::fromUtf8(w.bytes));
                return;
            }
            z[i] = q[i];
        }
    } else if (w.typ == gb::RohWert::Typ::Null) {
        ziel.resize(0);
    } else {
        ziel = alsText(wertAn(rs, index));
    }
}

// wertVon for the values SQLite stores most often, without a QVariant; false leaves the value
// to wertVon.
bool wertAusRoh(Art art, const gb::RohWert &w, qint64 &wert)
{
    using Typ = gb::RohWert::Typ;
    switch (art) {
    case Art::Betrag:
    case Art::Ganzzahl:
    case Art::Anzahl:
    case Art::Jahr: {
        qint64 n = 0; // NULL reads as the empty text, which is 0
        if (w.typ == Typ::Ganzzahl)
            n = w.ganz;
        else if (w.typ == Typ::Gleitkomma)
            n = ganz(w.gleit);
        else if (w.typ != Typ::Null)
            return false;
        wert = art == Art::Jahr && n == 10000 ? KeinWert : n;
        return true;
    }
    case Art::Mass:
        if (w.typ == Typ::Ganzzahl)
            wert = DoubleSchluessel(static_cast<double>(w.ganz));
        else if (w.typ == Typ::Gleitkomma)
            wert = DoubleSchluessel(w.gleit);
        else if (w.typ == Typ::Null)
            wert = DoubleSchluessel(0.0);
        else
            return false;
        return true;
    case Art::Datum: {
        if (w.typ != Typ::Text)
            return false;
        const std::optional<QDate> tag = tagAusBytes(w.bytes);
        if (!tag)
            return false;
        wert = tag->isValid() && tag->year() >= 1716 ? tag->toJulianDay() : KeinWert;
        return true;
    }
    default:
        return false;
    }
}

// Preset IDs and category numbers to the table's numbers of their texts, for one build: each
// ID is looked up (through the program's caches) once. Keyed by the stored UTF-8, so that a
// repeated ID costs neither a QString nor a QVariant.
class Nachschlagen
{
public:
    // The caches as the build was given them; what it looks up besides goes into gebaut.
    Nachschlagen(Tabelle &t, const Auftrag &auftrag, Gebaut &gebaut)
        : m_t(t)
        , m_a(auftrag)
        , m_g(gebaut)
    {
    }
    // Every text read before the list's query: a lookup in the database between the rows would
    // make a server's rows be read ahead and held in memory whole.
    void Vorladen(gb::Datenbank &db, bool vorgaben, bool kategorien)
    {
        if (vorgaben)
            m_alleVorgaben = Hilfsroutinen::AlleVorgaben(db);
        if (kategorien)
            m_alleKategorien = Hilfsroutinen::AlleKategorien(db);
    }
    quint32 vorgabe(const gb::RowSet &rs, int index)
    {
        return nummer(m_vorgaben, rs, index, false);
    }
    quint32 kategorie(const gb::RowSet &rs, int index)
    {
        return nummer(m_kategorien, rs, index, true);
    }

private:
    // Stored keys to numbers, in a table of a power-of-two size probed in line: the standard
    // map's division per lookup cost more than the rest of the lookup.
    class Tafel
    {
    public:
        const quint32 *Finde(std::string_view k, std::size_t h) const
        {
            if (m_e.empty())
                return nullptr;
            const std::size_t maske = m_e.size() - 1;
            for (std::size_t i = h & maske; m_e[i].belegt; i = (i + 1) & maske) {
                if (m_e[i].h == h && m_e[i].k == k)
                    return &m_e[i].n;
            }
            return nullptr;
        }
        void Neu(std::string_view k, std::size_t h, quint32 n)
        {
            if ((m_anzahl + 1) * 2 > m_e.size()) {
                std::vector<Eintrag> alt(std::max<std::size_t>(16, m_e.size() * 2));
                alt.swap(m_e);
                m_anzahl = 0;
                for (Eintrag &e : alt) {
                    if (e.belegt)
                        setze(std::move(e));
                }
            }
            setze({h, std::string(k), n, true});
        }

    private:
        struct Eintrag
        {
            std::size_t h = 0;
            std::string k;
            quint32 n = 0;
            bool belegt = false;
        };
        void setze(Eintrag e)
        {
            const std::size_t maske = m_e.size() - 1;
            std::size_t i = e.h & maske;
            while (m_e[i].belegt)
                i = (i + 1) & maske;
            m_e[i] = std::move(e);
            ++m_anzahl;
        }
        std::vector<Eintrag> m_e;
        std::size_t m_anzahl = 0;
    };

    quint32 nummer(Tafel &h, const gb::RowSet &rs, int index, bool kategorie)
    {
        const gb::RohWert w = rs.Roh(index);
        QString text;
        QByteArray utf8;
        std::string_view schluessel;
        if (w.typ == gb::RohWert::Typ::Text) {
            schluessel = std::string_view(w.bytes.data(), std::size_t(w.bytes.size()));
        } else {
            text = alsText(wertAn(rs, index));
            utf8 = text.toUtf8();
            schluessel = std::string_view(utf8.constData(), std::size_t(utf8.size()));
        }
        const std::size_t streuung = std::hash<std::string_view>()(schluessel);
        if (const quint32 *n = h.Finde(schluessel, streuung))
            return *n;
        if (w.typ == gb::RohWert::Typ::Text)
            text = QString::fromUtf8(w.bytes);
        const quint32 n = m_t.Intern(textVon(text, kategorie));
        h.Neu(schluessel, streuung, n);
        return n;
    }

    // What the lookup gives, from the cache or the texts read before the query; a key without
    // a row gives the empty text and is cached as the lookup would cache it.
    QString textVon(const QString &schluessel, bool kategorie)
    {
        const QHash<QString, QString> &puffer
            = kategorie ? m_a.kategorienPuffer : m_a.vorgabePuffer;
        const auto it = puffer.constFind(schluessel);
        if (it != puffer.constEnd())
            return it.value();
        const QString wert = (kategorie ? m_alleKategorien : m_alleVorgaben).value(schluessel);
        (kategorie ? m_g.neueKategorien : m_g.neueVorgaben).insert(schluessel, wert);
        return wert;
    }

    Tabelle &m_t;
    const Auftrag &m_a;
    Gebaut &m_g;
    Tafel m_vorgaben;
    Tafel m_kategorien;
    QHash<QString, QString> m_alleVorgaben;
    QHash<QString, QString> m_alleKategorien;
};

// The models of the chosen train, read once for the whole build.
QSet<QString> zugModelle(gb::Datenbank &db, const QString &zug)
{
    QSet<QString> ids;
    gb::RowSet rs = DBInterface::DBSelZugbildungZugID(db, zug);
    const int spalte = rs.ColumnIndex(QStringLiteral("ModellID"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ids.insert(alsText(rs.Value(spalte)));
    return ids;
}

} // namespace

Darstellung LeseDarstellung()
{
    Darstellung d;
    if (Voreinstellungen *v = GlobaleDaten::VorEin) {
        d.schriftArt = v->GetSchriftArtBildschirm();
        d.schriftGroesse = v->GetSchriftGroesseBildschirm();
        d.hintergrund = v->GetListHintergrund();
        d.farbe = v->GetListFarbe(false);
        d.farbeDunkel = v->GetListFarbe(true);
    }
    return d;
}

namespace {

Gebaut baue(gb::Datenbank &db, const Auftrag &a, const std::function<void()> &abfrageLaeuft,
            bool ohneIndex)
{
    Debug::SchreibeDebug(QStringLiteral("Modelle"));
    Gebaut g;
    g.tabelle = Tabelle(a.titelNamen, a.formate);
    Tabelle &t = g.tabelle;
    t.SetzeStil(a.stil);
    const FilterWerte &filter = a.filter;
    const int n = t.SpaltenAnzahl();
    if (n == 0) {
        Debug::SchreibeDebug(QStringLiteral("Modelle Ende"));
        return g;
    }

    // Like its neighbours on the extended panel, the train counts only while the panel is shown.
    const bool nachZug = filter.erweitert && filter.zug.gesetzt();
    const QSet<QString> imZug = nachZug ? zugModelle(db, filter.zug.tag) : QSet<QString>();
    const FreiText freiText(filter.filter, filter.filterArt);

    Nachschlagen nachschlagen(t, a, g);
    bool vorgaben = false;
    bool kategorien = false;
    for (int s = 0; s < n; ++s) {
        if (const Feld *feld = t.FeldVon(s)) {
            vorgaben = vorgaben || feld->art == Art::Vorgabe;
            kategorien = kategorien || feld->art == Art::Kategorie;
        }
    }
    nachschlagen.Vorladen(db, vorgaben, kategorien);

    DBInterface::ModellListenFilter abfrage = a.abfrage;
    abfrage.ohneIndex = ohneIndex;
    gb::RowSet rs = DBInterface::DBSelModelle(db, abfrage);
    if (abfrageLaeuft)
        abfrageLaeuft();

    std::vector<Leser> leser(static_cast<std::size_t>(n));
    std::vector<int> bildSpalten;
    for (int s = 0; s < n; ++s) {
        Leser &l = leser[std::size_t(s)];
        l.feld = t.FeldVon(s);
        l.ablage = t.AblageVon(s);
        l.platz = t.Platz(s);
        if (!l.feld)
            continue;
        if (l.feld->art == Art::Bild) {
            bildSpalten.push_back(s);
            continue;
        }
        l.index = rs.ColumnIndex(QString::fromLatin1(l.feld->spalte));
        l.durchsucht = WirdDurchsucht(l.feld->art);
    }
    const int idSpalte = rs.ColumnIndex(QStringLiteral("ID"));
    const int idPlatz = t.Platz(n);
    const quint32 kreuz = t.Intern(QStringLiteral("X"));
    const quint32 punkte = t.Intern(QStringLiteral("..."));

    std::vector<QString> texte(static_cast<std::size_t>(t.TextPlaetze()));
    std::vector<quint32> intern(static_cast<std::size_t>(t.InternPlaetze()), 0);
    std::vector<qint64> werte(static_cast<std::size_t>(t.WertPlaetze()), KeinWert);
    std::vector<int> durchsucht; // the searched columns
    for (int s = 0; s < n; ++s) {
        if (leser[std::size_t(s)].durchsucht)
            durchsucht.push_back(s);
    }
    std::vector<QString> gefaltet(durchsucht.size());
    std::vector<bool> bereit(durchsucht.size());
    std::vector<QString> internGefaltet;
    std::vector<std::pair<int, QImage>> bilder;
    int bilderAnzahl = 0;

    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        QString &id = texte[std::size_t(idPlatz)];
        leseText(rs, idSpalte, id);
        if (nachZug && !imZug.contains(id))
            continue;

        for (int s = 0; s < n; ++s) {
            const Leser &l = leser[std::size_t(s)];
            if (!l.feld || l.feld->art == Art::Bild)
                continue;
            const std::size_t platz = std::size_t(l.platz);
            switch (l.feld->art) {
            case Art::Text:
                leseText(rs, l.index, texte[platz]);
                break;
            case Art::Vorgabe:
                intern[platz] = nachschlagen.vorgabe(rs, l.index);
                break;
            case Art::Kategorie:
                intern[platz] = nachschlagen.kategorie(rs, l.index);
                break;
            case Art::Flagge: {
                const gb::RohWert w = rs.Roh(l.index);
                bool gesetzt = false;
                if (w.typ == gb::RohWert::Typ::Ganzzahl)
                    gesetzt = w.ganz != 0;
                else if (w.typ != gb::RohWert::Typ::Null)
                    gesetzt = alsFlagge(wertAn(rs, l.index));
                intern[platz] = gesetzt ? kreuz : 0;
                break;
            }
            default:
                if (!wertAusRoh(l.feld->art, rs.Roh(l.index), werte[platz]))
                    werte[platz] = wertVon(l.feld->art, wertAn(rs, l.index));
                break;
            }
        }

        // The free text is sought in the cells as they are shown, each written out and
        // case-folded only when the search gets to it.
        if (!freiText.Leer()) {
            std::fill(bereit.begin(), bereit.end(), false);
            const auto text = [&](int i) -> const QString & {
                QString &g = gefaltet[std::size_t(i)];
                if (bereit[std::size_t(i)])
                    return g;
                bereit[std::size_t(i)] = true;
                const Leser &l = leser[std::size_t(durchsucht[std::size_t(i)])];
                if (l.ablage == Ablage::Text) {
                    g = texte[std::size_t(l.platz)].toCaseFolded();
                } else if (l.ablage == Ablage::Intern) {
                    const quint32 nr = intern[std::size_t(l.platz)];
                    while (internGefaltet.size() <= nr)
                        internGefaltet.push_back(
                            t.InternText(quint32(internGefaltet.size())).toCaseFolded());
                    g = internGefaltet[nr];
                } else {
                    g = WertText(l.feld->art, werte[std::size_t(l.platz)], t.Format())
                            .toCaseFolded();
                }
                return g;
            };
            if (!freiText.IsAusgeben(int(durchsucht.size()), text))
                continue;
        }

        if (!bildSpalten.empty() && t.ZeilenAnzahl() >= MaxBildZeilen) {
            t.SetzeZeilenStopp(rs.RowCount());
            break;
        }

        // Pictures only for rows that are shown, left to right, until the limit.
        bilder.clear();
        for (int s : bildSpalten) {
            const Leser &l = leser[std::size_t(s)];
            intern[std::size_t(l.platz)] = 0;
            if (!Hilfsroutinen::IsPictureAvailable(rs, BildNummer(*l.feld)))
                continue;
            if (bilderAnzahl >= MaxBilder) {
                intern[std::size_t(l.platz)] = punkte;
                continue;
            }
            QImage bild = Hilfsroutinen::BildLaden(rs, QString::fromLatin1(l.feld->spalte), false);
            if (bild.isNull())
                continue;
            bilder.emplace_back(s, std::move(bild));
            ++bilderAnzahl;
        }

        t.FuegeZeileAn(texte, intern, werte);
        for (auto &[s, bild] : bilder)
            t.SetzeBild(s, bild);
    }
    rs.Close();
    t.Fertig();
    t.Sortiere(a.sortSpalte, a.aufsteigend);
    Debug::SchreibeDebug(QStringLiteral("Modelle Ende"));
    return g;
}

} // namespace

Auftrag Vorbereite(const gb::Datenbank &db, const QStringList &titelNamen,
                   const FilterWerte &filter, int sortSpalte, bool aufsteigend)
{
    Auftrag a;
    a.titelNamen = titelNamen;
    a.filter = filter;
    a.abfrage = AbfrageFilter(titelNamen, filter);
    a.sortSpalte = sortSpalte;
    a.aufsteigend = aufsteigend;
    a.formate = LeseFormate();
    a.stil = LeseDarstellung();
    if (const QHash<QString, QString> *p = Hilfsroutinen::TextPuffer(db, false))
        a.vorgabePuffer = *p;
    if (const QHash<QString, QString> *p = Hilfsroutinen::TextPuffer(db, true))
        a.kategorienPuffer = *p;
    return a;
}

Gebaut Baue(gb::Datenbank &db, const Auftrag &auftrag,
            const std::function<bool(const gb::DBFehler &)> &ohneIndexLesen,
            const std::function<void()> &abfrageLaeuft)
{
    try {
        return baue(db, auftrag, abfrageLaeuft, false);
    } catch (const gb::DBFehler &e) {
        if (!ohneIndexLesen || !ohneIndexLesen(e))
            throw;
        Debug::SchreibeDebug(QStringLiteral("Modelle ohne Index: ") + e.message());
    }
    // The list's own index may be what is damaged: the table itself.
    Gebaut g = baue(db, auftrag, abfrageLaeuft, true);
    g.ohneIndex = true;
    return g;
}

void Uebernimm(const gb::Datenbank &db, Gebaut &gebaut)
{
    const auto behalte = [&db](bool kategorie, const QHash<QString, QString> &neu) {
        QHash<QString, QString> *puffer = Hilfsroutinen::TextPuffer(db, kategorie);
        if (!puffer)
            return;
        for (auto it = neu.cbegin(); it != neu.cend(); ++it)
            puffer->insert(it.key(), it.value());
    };
    behalte(false, gebaut.neueVorgaben);
    behalte(true, gebaut.neueKategorien);
    static bool gesagt = false;
    if (gebaut.ohneIndex && !std::exchange(gesagt, true))
        Hooks::Message(Schreibschutz::ResListeOhneIndex());
}

Tabelle ErstelleListe(gb::Datenbank &db, const QStringList &titelNamen, const FilterWerte &filter,
                      int sortSpalte, bool aufsteigend, const std::function<void()> &abfrageLaeuft)
{
    Gebaut g = Baue(db, Vorbereite(db, titelNamen, filter, sortSpalte, aufsteigend),
                    &Schreibschutz::Schaden, abfrageLaeuft);
    Uebernimm(db, g);
    return std::move(g.tabelle);
}

Anzeige AnzahlAusgabe(const gb::Datenbank &db, const Tabelle &tabelle, const FilterWerte &filter)
{
    Anzeige a;
    if (tabelle.ZeilenStopp()) {
        a.farbe = GlobaleDaten::Rot;
        if (!Dialekt::IstServer(db))
            a.text
                = StringUtils::ErsetzeText(ResNurXModelleWarnung(), QString::number(MaxBildZeilen),
                                           QString::number(tabelle.AbfrageAnzahl()));
        else
            a.text = ResNichtAlleModelleWarnung();
        return a;
    }
    const int zeilen = tabelle.ZeilenAnzahl();
    a.farbe = GlobaleDaten::Schwarz;
    if (zeilen == 1) {
        a.text = QStringLiteral("1 ") + ResEintrag();
    } else if (zeilen > 1) {
        a.text = QString::number(zeilen) + ResEintraege();
    } else if (FilterGesetzt(filter)) {
        a.farbe = GlobaleDaten::Rot;
        a.text = ResKeinModellWarnung();
    }
    return a;
}

QString ResEintrag()
{
    return QCoreApplication::translate("Modelle", " Record", "ResEintrag");
}

QString ResEintraege()
{
    return QCoreApplication::translate("Modelle", " Records", "ResEintraege");
}

QString ResKeinModellWarnung()
{
    return QCoreApplication::translate("Modelle", "No train corresponds to your selection",
                                       "ResKeinModellWarnung");
}

QString ResNurXModelleWarnung()
{
    return QCoreApplication::translate("Modelle", "Only ^1 of ^2 modells are shown",
                                       "ResNurXModelleWarnung");
}

QString ResNichtAlleModelleWarnung()
{
    return QCoreApplication::translate("Modelle", "Not all trains are shown",
                                       "ResNichtAlleModelleWarnung");
}

} // namespace ModellListe
