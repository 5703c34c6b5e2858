#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ModellFelder.h"
#include "core/prefs/ResourcenSpalten.h"
#include "support/TsUebersetzer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QString u(const char *t)
{
    return QString::fromUtf8(t);
}

// One text the program makes from the rows: its entries and, for each, the field it stands for.
struct Gemacht
{
    const char *name;
    QString text;
    QChar trenner;
    QStringList felder;
};

QString bereichTabelle(ListenSpalten::Bereich b)
{
    using B = ListenSpalten::Bereich;
    switch (b) {
    case B::Modell:
        return u("Modelle");
    case B::Historie:
        return u("Historie");
    case B::Ersatz:
        return u("ErsatzTeile");
    case B::Funktion:
        return u("Funktionen");
    case B::Leben:
        return u("Lebenslauf");
    case B::Zug:
        return u("Zugbildung");
    }
    return QString();
}

QStringList listenFelder(bool nurAnfangs)
{
    QStringList out;
    for (const ListenSpalten::Spalte &s : ListenSpalten::Alle()) {
        if (!nurAnfangs || s.Hat(ListenSpalten::Anfangs))
            out << bereichTabelle(s.bereich) + u(".") + u(s.spalte);
    }
    return out;
}

QStringList austauschFelder()
{
    QStringList out(ModellFelder::AustauschAnzahl());
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        if (f.austausch)
            out[f.austausch - 1] = u("Modelle.") + u(f.spalte);
    }
    return out;
}

// What tells the catalogue's entries from the program's, each named by its field: an entry the
// catalogue lacks, one it has too many, one that it holds otherwise. The two lists are aligned
// on their longest common run, so that one entry left out names itself instead of shifting
// every entry after it. gleich compares a made entry with the catalogue's.
QStringList unterschiede(const QString &wo, const QStringList &gemacht, const QStringList &felder,
                         const QStringList &katalog,
                         const std::function<bool(qsizetype, const QString &)> &gleich)
{
    const qsizetype n = gemacht.size(), m = katalog.size();
    std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            l[i][j] = gleich(i, katalog.at(j)) ? l[i + 1][j + 1] + 1
                                               : std::max(l[i + 1][j], l[i][j + 1]);
    }
    const auto feld = [&](qsizetype i) {
        return u("entry %1 of %2 (%3)").arg(i + 1).arg(n).arg(felder.value(i, u("?")));
    };
    QStringList out;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && gleich(i, katalog.at(j))) {
            ++i;
            ++j;
        } else if (i < n && j < m && l[i + 1][j + 1] == l[i][j]) {
            out << u("%1, %2: the catalogue holds \"%3\", the program makes \"%4\"")
                       .arg(wo, feld(i), katalog.at(j), gemacht.at(i));
            ++i;
            ++j;
        } else if (i < n && (j == m || l[i + 1][j] == l[i][j])) {
            out << u("%1, %2: the catalogue lacks \"%3\"").arg(wo, feld(i), gemacht.at(i));
            ++i;
        } else {
            out << u("%1, after entry %2: the catalogue holds \"%3\", which the program does not "
                     "make")
                       .arg(wo)
                       .arg(i)
                       .arg(katalog.at(j));
            ++j;
        }
    }
    return out;
}

} // namespace

// The catalogue finds a text by the text the program asks with: one that no longer matches its
// entry would seed the defaults in every language, or title the exchange in English only. The
// texts are made from the rows, their entries in the catalogue kept by hand: each entry that is
// missing, one too many or another is named with its field, in the source and in the
// translation. The seed's texts are keys, the same in every language; the exchange's German
// titles are the German titles of the fields' list columns, where they have one.
TEST(ResourcenSpalten, TheCatalogueHoldsEachEntryAsTheProgramMakesIt)
{
    const Gemacht texte[]
        = {{"ResSpaltenDeutsch", Resourcen::ResSpaltenDeutsch(), u';', listenFelder(false)},
           {"ResSpaltenEnglisch", Resourcen::ResSpaltenEnglisch(), u';', listenFelder(false)},
           {"ResSpaltenInitial", Resourcen::ResSpaltenInitial(), u';', listenFelder(true)},
           {"ResImportHauptListe", Resourcen::ResImportHauptListe(), u'\t', austauschFelder()}};
    QStringList deutsch(ModellFelder::AustauschAnzahl());
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        if (f.austausch && f.InListe())
            deutsch[f.austausch - 1] = u(f.deutsch);
    }
    QStringList deutschGenannt = deutsch;
    for (QString &d : deutschGenannt) {
        if (d.isEmpty())
            d = u("a German title of its own");
    }
    int gefunden = 0;
    for (const TsUebersetzer::Eintrag &e : TsUebersetzer::Lies()) {
        if (e.kontext != QLatin1String("Resourcen"))
            continue;
        for (const Gemacht &t : texte) {
            if (e.kommentar != QLatin1String(t.name))
                continue;
            ++gefunden;
            const QStringList gemacht = t.text.split(t.trenner);
            ASSERT_EQ(gemacht.size(), t.felder.size()) << t.name;
            const bool austausch = t.trenner == u'\t';
            QStringList falsch = unterschiede(
                u("%1, its source").arg(u(t.name)), gemacht, t.felder, e.quelle.split(t.trenner),
                [&](qsizetype i, const QString &k) { return gemacht.at(i) == k; });
            falsch << unterschiede(
                u("%1, its translation").arg(u(t.name)), austausch ? deutschGenannt : gemacht,
                t.felder, e.text.split(t.trenner), [&](qsizetype i, const QString &k) {
                    if (!austausch)
                        return gemacht.at(i) == k;
                    // A field without a list column: any title of its own.
                    return deutsch.at(i).isEmpty() ? !k.isEmpty() : deutsch.at(i) == k;
                });
            EXPECT_TRUE(falsch.isEmpty())
                << falsch.join(QLatin1Char('\n')).toStdString()
                << "\ntranslations/gleisbuch_de.ts holds the entry with the comment " << t.name
                << " by hand; its source reads as the program makes it:\n"
                << t.text.toStdString();
            EXPECT_FALSE(e.unfertig) << t.name;
        }
    }
    EXPECT_EQ(gefunden, 4);
}
