#include "core/mainlist/ModellListe.h"

#include "core/db/HilfsroutinenBilder.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>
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

// Preset IDs and category numbers to the table's numbers of their texts, for one build: each
// ID is looked up (through the program's caches) once.
class Nachschlagen
{
public:
    explicit Nachschlagen(Tabelle &t)
        : m_t(t)
    {
    }
    quint32 vorgabe(const QString &id) { return nummer(m_vorgaben, id, false); }
    quint32 kategorie(const QString &nr) { return nummer(m_kategorien, nr, true); }

private:
    quint32 nummer(QHash<QString, quint32> &h, const QString &schluessel, bool kategorie)
    {
        const auto it = h.constFind(schluessel);
        if (it != h.constEnd())
            return it.value();
        const quint32 n = m_t.Intern(kategorie ? Hilfsroutinen::Nummer2Kategorie(schluessel)
                                               : Hilfsroutinen::ID2Vorgabe(schluessel));
        h.insert(schluessel, n);
        return n;
    }

    Tabelle &m_t;
    QHash<QString, quint32> m_vorgaben;
    QHash<QString, quint32> m_kategorien;
};

// The models of the chosen train, read once for the whole build.
QSet<QString> zugModelle(const QString &zug)
{
    QSet<QString> ids;
    gb::RowSet rs = DBInterface::DBSelZugbildungZugID(zug);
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

Tabelle ErstelleListe(const QStringList &titelNamen, const FilterWerte &filter, int sortSpalte,
                      bool aufsteigend)
{
    Debug::SchreibeDebug(QStringLiteral("Modelle"));
    Tabelle t(titelNamen);
    t.SetzeStil(LeseDarstellung());
    const int n = t.SpaltenAnzahl();
    if (n == 0) {
        Debug::SchreibeDebug(QStringLiteral("Modelle Ende"));
        return t;
    }

    // Like its neighbours on the extended panel, the train counts only while the panel is shown.
    const bool nachZug = filter.erweitert && filter.zug.gesetzt();
    const QSet<QString> imZug = nachZug ? zugModelle(filter.zug.tag) : QSet<QString>();
    const FreiText freiText(filter.filter, filter.filterArt);

    gb::RowSet rs = DBInterface::DBSelModelle(AbfrageFilter(titelNamen, filter));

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
    Nachschlagen nachschlagen(t);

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
        const QString id = alsText(rs.Value(idSpalte));
        if (nachZug && !imZug.contains(id))
            continue;

        for (int s = 0; s < n; ++s) {
            const Leser &l = leser[std::size_t(s)];
            if (!l.feld || l.feld->art == Art::Bild)
                continue;
            const QVariant v = l.index >= 0 ? rs.Value(l.index) : QVariant();
            switch (l.feld->art) {
            case Art::Text:
                texte[std::size_t(l.platz)] = alsText(v);
                break;
            case Art::Vorgabe:
                intern[std::size_t(l.platz)] = nachschlagen.vorgabe(alsText(v));
                break;
            case Art::Kategorie:
                intern[std::size_t(l.platz)] = nachschlagen.kategorie(alsText(v));
                break;
            case Art::Flagge:
                intern[std::size_t(l.platz)] = alsFlagge(v) ? kreuz : 0;
                break;
            default:
                werte[std::size_t(l.platz)] = wertVon(l.feld->art, v);
                break;
            }
        }
        texte[std::size_t(idPlatz)] = id;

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
    t.Sortiere(sortSpalte, aufsteigend);
    Debug::SchreibeDebug(QStringLiteral("Modelle Ende"));
    return t;
}

Anzeige AnzahlAusgabe(const Tabelle &tabelle, const FilterWerte &filter)
{
    Anzeige a;
    if (tabelle.ZeilenStopp()) {
        a.farbe = GlobaleDaten::Rot;
        if (GlobaleDaten::DatenbankTyp == gb::DBTyp::SQLite)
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
