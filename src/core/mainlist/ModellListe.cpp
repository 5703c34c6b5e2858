#include "core/mainlist/ModellListe.h"

#include "core/db/HilfsroutinenBilder.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Einstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QSet>

#include <vector>

namespace ModellListe {

namespace {

// ---- Reading a result column by its index, as gb::RowSet reads it by name ---------------------

QString alsText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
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
        return static_cast<qint64>(t.toDouble());
    }
    if (v.typeId() == QMetaType::Double)
        return static_cast<qint64>(v.toDouble());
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

// The formats of the settings, read once per build.
struct Formate
{
    StringUtils::Waehrung waehrung;
    QChar komma;
    qint64 datumFormat = 0;
};

Formate leseFormate()
{
    Formate f;
    f.waehrung = StringUtils::AktuelleWaehrung();
    f.komma = f.waehrung.trenn == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    f.datumFormat = Einstellungen::DatumFormat();
    return f;
}

// Writes the text of one cell and, for a column that sorts by value, its sort value.
void formatiere(const Feld &feld, const QVariant &v, const Formate &fm, QString &text,
                qint64 &wert)
{
    switch (feld.art) {
    case Art::Text:
        text = alsText(v);
        break;
    case Art::Vorgabe:
        text = Hilfsroutinen::ID2Vorgabe(alsText(v));
        break;
    case Art::Kategorie:
        text = Hilfsroutinen::Nummer2Kategorie(alsText(v));
        break;
    case Art::Betrag:
        wert = alsGanzzahl(v);
        text = StringUtils::Betrag2Text(wert, false, true, fm.waehrung);
        break;
    case Art::Ganzzahl:
        wert = alsGanzzahl(v);
        text = StringUtils::Integer2Text(wert, false);
        break;
    case Art::Anzahl:
        wert = alsGanzzahl(v);
        text = StringUtils::Integer2Text(wert, true);
        break;
    case Art::Mass: {
        const double d = v.toDouble();
        wert = DoubleSchluessel(d);
        text = StringUtils::Double2Text(d, false, fm.komma);
        break;
    }
    case Art::Jahr: {
        const qint64 j = alsGanzzahl(v);
        text = StringUtils::Jahr2Text(j);
        wert = text.isEmpty() ? KeinWert : j;
        break;
    }
    case Art::Datum: {
        const QDate tag = alsTag(v);
        text = tag.isValid()
                   ? StringUtils::Date2Text(QDateTime(tag, QTime(0, 0), Qt::UTC), fm.datumFormat)
                   : QString();
        wert = text.isEmpty() ? KeinWert : tag.toJulianDay();
        break;
    }
    case Art::Flagge:
        text = alsFlagge(v) ? QStringLiteral("X") : QString();
        break;
    case Art::Bild:
        break;
    }
}

// A shown column as the build reads it.
struct Leser
{
    const Feld *feld = nullptr; // nullptr: a key the list does not know
    int index = -1;             // the result column, -1 when the result lacks it
    int wert = -1;              // index among the row's sort values
    bool durchsucht = false;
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

    const Formate fm = leseFormate();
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
        if (!l.feld)
            continue;
        if (l.feld->art == Art::Bild) {
            bildSpalten.push_back(s);
            continue;
        }
        l.index = rs.ColumnIndex(QString::fromLatin1(l.feld->spalte));
        l.durchsucht = WirdDurchsucht(l.feld->art);
    }
    for (int s = 0, k = 0; s < n; ++s) {
        if (leser[std::size_t(s)].feld && SortiertNachWert(leser[std::size_t(s)].feld->art))
            leser[std::size_t(s)].wert = k++;
    }
    const int idSpalte = rs.ColumnIndex(QStringLiteral("ID"));

    std::vector<QString> texte(static_cast<std::size_t>(n + 1));
    std::vector<qint64> werte(std::size_t(t.WertSpalten()), 0);
    std::vector<QStringView> suche;
    std::vector<std::pair<int, QImage>> bilder;
    int bilderAnzahl = 0;

    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString id = alsText(rs.Value(idSpalte));
        if (nachZug && !imZug.contains(id))
            continue;

        suche.clear();
        for (int s = 0; s < n; ++s) {
            const Leser &l = leser[std::size_t(s)];
            QString &text = texte[std::size_t(s)];
            text.clear();
            if (!l.feld || l.feld->art == Art::Bild)
                continue;
            qint64 wert = KeinWert;
            formatiere(*l.feld, l.index >= 0 ? rs.Value(l.index) : QVariant(), fm, text, wert);
            if (l.wert >= 0)
                werte[std::size_t(l.wert)] = wert;
            if (l.durchsucht && !text.isEmpty())
                suche.push_back(text);
        }
        texte[std::size_t(n)] = id;
        if (!freiText.IsAusgeben(suche))
            continue;

        if (!bildSpalten.empty() && t.ZeilenAnzahl() >= MaxBildZeilen) {
            t.SetzeZeilenStopp(rs.RowCount());
            break;
        }

        // Pictures only for rows that are shown, left to right, until the limit.
        bilder.clear();
        for (int s : bildSpalten) {
            const int nummer = BildNummer(*leser[std::size_t(s)].feld);
            if (!Hilfsroutinen::IsPictureAvailable(rs, nummer))
                continue;
            if (bilderAnzahl >= MaxBilder) {
                texte[std::size_t(s)] = QStringLiteral("...");
                continue;
            }
            QImage bild = Hilfsroutinen::BildLaden(rs, QString::fromLatin1(leser[std::size_t(s)].feld->spalte), false);
            if (bild.isNull())
                continue;
            bilder.emplace_back(s, std::move(bild));
            ++bilderAnzahl;
        }

        t.FuegeZeileAn(texte, werte);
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
            a.text = StringUtils::ErsetzeText(ResNurXModelleWarnung(),
                                              QString::number(MaxBildZeilen),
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
