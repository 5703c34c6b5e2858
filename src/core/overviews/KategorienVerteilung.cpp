/*
 * Reads the models once to collect sums per category number in one hash for each level, then reads
 * the categories and attaches those sums to them. Berechne records children by level and mother
 * key, marks folders and sorts the deeper levels. Kinder reads the finished tree through the same
 * key, and Zeile and GesamtZeile give both kinds of row the same cell layout.
 */
#include "core/overviews/KategorienVerteilung.h"

#include "core/queries/DBInterface.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace KategorienVerteilung {

using Uebersicht::Produkt;
using Uebersicht::Summe;

// Prices count per piece: a menge of 3 at a katalogPreis of 500 adds 3 to anzahl and 1500 to
// katalog.
void Summen::Addiere(qint64 menge, qint64 katalogPreis, qint64 aktuellerWert, qint64 kaufPreis,
                     qint64 verkaufsPreis)
{
    anzahl = Summe(anzahl, menge);
    katalog = Summe(katalog, Produkt(menge, katalogPreis));
    aktuell = Summe(aktuell, Produkt(menge, aktuellerWert));
    kauf = Summe(kauf, Produkt(menge, kaufPreis));
    verkauf = Summe(verkauf, Produkt(menge, verkaufsPreis));
}

void Summen::Addiere(const Summen &s)
{
    anzahl = Summe(anzahl, s.anzahl);
    katalog = Summe(katalog, s.katalog);
    aktuell = Summe(aktuell, s.aktuell);
    kauf = Summe(kauf, s.kauf);
    verkauf = Summe(verkauf, s.verkauf);
}

namespace {

// Level 2 with mother 10 gives "2|10". The level keeps equal numbers on different levels apart,
// and Berechne recognises level 1 by its prefix.
QString schluessel(int ebene, const QString &mutter)
{
    return QString::number(ebene) + QLatin1Char('|') + mutter;
}

std::optional<QDateTime> grenze(const QString &text)
{
    QDateTime d;
    if (text.isEmpty() || !ZeitUtils::ParseDatum(text, d))
        return std::nullopt;
    return d;
}

} // namespace

Verteilung Verteilung::Berechne(gb::Datenbank &db, const Zeitraum &z)
{
    Verteilung v;
    // The sums of every category number, per level.
    std::array<QHash<QString, Summen>, 5> proEbene;
    {
        const std::optional<QDateTime> von = grenze(z.von), bis = grenze(z.bis);
        const bool mitDatum = von || bis;
        gb::RowSet rs = DBInterface::DBSelModelleKatVerteilung(db);
        const std::array<QString, 5> spalten
            = {QStringLiteral("Kategorie1"), QStringLiteral("Kategorie2"),
               QStringLiteral("Kategorie3"), QStringLiteral("Kategorie4"),
               QStringLiteral("Kategorie5")};
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            if (mitDatum) {
                const QDateTime kauf = rs.Date(QStringLiteral("KaufDatum"));
                // With a limit set, a model without a valid purchase date is left out; without
                // limits it counts.
                if (!Hilfsroutinen::IstDatum(kauf))
                    continue;
                // Both limits are inclusive.
                if ((von && *von > kauf) || (bis && kauf > *bis))
                    continue;
            }
            Summen s;
            s.Addiere(rs.Integer(QStringLiteral("Anzahl")),
                      rs.Integer(QStringLiteral("KatalogPreis")),
                      rs.Integer(QStringLiteral("AktuellerWert")),
                      rs.Integer(QStringLiteral("KaufPreis")),
                      rs.Integer(QStringLiteral("VerkaufsPreis")));
            // A model adds its full sums to the category it names on each level, so nothing is
            // passed up from child to mother.
            for (int e = 0; e < 5; ++e) {
                const QString nummer = rs.Text(spalten[size_t(e)]);
                if (!nummer.isEmpty())
                    proEbene[size_t(e)][nummer].Addiere(s);
            }
        }
    }

    gb::RowSet rs = DBInterface::DBSelKategorien(db);
    QSet<QString> mitKindern;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        Kategorie k;
        k.ebene = int(rs.Integer(QStringLiteral("Ebene")));
        // The level minus 1 indexes the five hashes, so other levels must be gone before that
        // access.
        if (k.ebene < 1 || k.ebene > 5)
            continue;
        k.nummer = rs.Text(QStringLiteral("Nummer"));
        k.wert = rs.Text(QStringLiteral("Wert"));
        k.summen = proEbene[size_t(k.ebene - 1)].value(k.nummer);
        const QString mutter = k.ebene == 1 ? QString() : rs.Text(QStringLiteral("MotherNummer"));
        // Recorded under the mother's own level: a level 3 row with mother 12 inserts "2|12",
        // which the folder loop below looks up.
        mitKindern.insert(schluessel(k.ebene - 1, mutter));
        // The place is the size before the push_back further down. Indexes stay valid while the
        // vector grows, pointers would not.
        v.m_kinder[schluessel(k.ebene, mutter)].push_back(int(v.m_kategorien.size()));
        // Deeper levels hold the same models again and would count them twice.
        if (k.ebene == 1)
            v.m_gesamt.Addiere(k.summen);
        v.m_kategorien.push_back(std::move(k));
    }
    // Runs after the read, because a child's row may come later than its mother's.
    for (Kategorie &k : v.m_kategorien)
        k.ordner = k.ebene == 1 || mitKindern.contains(schluessel(k.ebene, k.nummer));
    // Below level 1 each level is listed by its text, as the category popups list it.
    for (auto it = v.m_kinder.begin(); it != v.m_kinder.end(); ++it) {
        if (it.key().startsWith(QLatin1String("1|")))
            continue;
        // Equal texts keep the order in which they were read.
        std::stable_sort(it->begin(), it->end(), [&v](int a, int b) {
            return v.m_kategorien[size_t(a)].wert < v.m_kategorien[size_t(b)].wert;
        });
    }
    return v;
}

// The pointers lead into m_kategorien, so they hold only while this Verteilung exists unchanged.
// An unknown mother gives an empty list.
std::vector<const Kategorie *> Verteilung::Kinder(int ebene, const QString &mutter) const
{
    std::vector<const Kategorie *> r;
    const auto it = m_kinder.constFind(schluessel(ebene, ebene == 1 ? QString() : mutter));
    if (it == m_kinder.cend())
        return r;
    for (int i : *it) {
        const Kategorie &k = m_kategorien[size_t(i)];
        if (k.summen.anzahl != 0)
            r.push_back(&k);
    }
    return r;
}

namespace {

void werte(QStringList &z, const Summen &s)
{
    z << QString::number(s.anzahl);
    for (qint64 b : {s.katalog, s.aktuell, s.kauf, s.verkauf})
        z << StringUtils::Betrag2Text(b, true, true);
}

} // namespace

// The text stands in the column of its level: level 3 fills cell 2 and leaves the other four
// empty. Cells 5 to 9 come from werte, then follow the hidden level and number.
QStringList Verteilung::Zeile(const Kategorie &k)
{
    QStringList z;
    for (int i = 1; i <= 5; ++i)
        z << (i == k.ebene ? k.wert : QString());
    werte(z, k.summen);
    z << QString::number(k.ebene) << k.nummer;
    return z;
}

// Level 0 marks the Total row, as Berechne keeps only levels 1 to 5.
QStringList Verteilung::GesamtZeile(const Summen &s)
{
    QStringList z {ResGesamt(), QString(), QString(), QString(), QString()};
    werte(z, s);
    z << QStringLiteral("0") << QString();
    return z;
}

QString ResGesamt()
{
    return QCoreApplication::translate("Kategorienverteilung", "Total", "ResGesamt");
}

} // namespace KategorienVerteilung
