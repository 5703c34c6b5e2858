#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/output/Steckbrief.h"
#include "core/schema/DBAnlegen.h"
#include "support/AufzeichnendeAusgabe.h"
#include "support/JedesFeld.h"
#include "support/TexteSichtbar.h"

#include <QFile>

#include <optional>

namespace {

// What the tests compare with, committed beside the other test data.
QString gespeichert(const char *name)
{
    QFile f(QStringLiteral(GB_QUELLORDNER "/tests/data/output/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

using SteckbriefFelderTest = ModelleAktionenTest;

// With every field of the seeded list-column table marked, the sheet draws each one in its
// table's order, in its way, and draws nothing for the two it has no line for.
TEST_P(SteckbriefFelderTest, EveryFieldOfTheSeededTableIsDrawnAsItWas)
{
    DBAnlegen::ListenInit(&db());
    vorEin->SetDatumFormat(0);
    const JedesFeld jedes(*fabrik);
    AufzeichnendeAusgabe a(595, 842 * 4);
    a.Masse().links = 40;
    a.Masse().rand = 5;
    a.flaeche.SetzeSchrift(s("Helvetica"), 10);
    Steckbrief::DruckeDokument(db(), a, Steckbrief::LeseFelder(db()), {jedes.modell});
    QString gezeichnet;
    for (const AufzeichnendeFlaeche::Eintrag &e : a.flaeche.eintraege) {
        if (e.art == AufzeichnendeFlaeche::Eintrag::Text)
            gezeichnet += QString::number(e.seite) + QLatin1Char('\t') + e.text;
        else if (e.art == AufzeichnendeFlaeche::Eintrag::Bild)
            gezeichnet += s("%1\t[%2x%3]").arg(e.seite).arg(e.w).arg(e.h);
        else
            continue;
        gezeichnet += QLatin1Char('\n');
    }
    gezeichnet = jedes.OhneIDs(gezeichnet);
    EXPECT_EQ(gezeichnet, gespeichert("steckbrief_jedes_feld.txt"));
}

// The sheet labels a sub-record's field without the name of its area, in either language; a
// model's field keeps its label as it is.
TEST_P(SteckbriefFelderTest, SubRecordLabelsLeaveOffTheirAreaInBothLanguages)
{
    DBAnlegen::ListenInit(&db());
    for (const bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "Deutsch" : "English");
        std::optional<DeutscheTexte> texte;
        if (deutsch) {
            texte.emplace();
            ASSERT_TRUE(texte->Geladen());
        }
        const Steckbrief::FeldTabelle t = Steckbrief::LeseFelder(db());
        EXPECT_TRUE(t.bereich[Steckbrief::Modell].ausgabe.contains(deutsch ? s("Gewicht (Modell)")
                                                                           : s("Weight (Model)")));
        const QStringList gezeigt = deutsch
            ? QStringList {s("Dienststelle"), s("Art"), s("Zug"), s("Wagen Nr."), s("Aktion")}
            : QStringList {s("Home"), s("Item"), s("Train"), s("Number"), s("Action")};
        QStringList unter;
        for (int b = Steckbrief::Historie; b <= Steckbrief::Zugbildung; ++b)
            unter += t.bereich[b].ausgabe;
        for (const QString &l : gezeigt)
            EXPECT_TRUE(unter.contains(l)) << l.toStdString();
        ASSERT_GT(unter.size(), 20);
        for (const QString &l : std::as_const(unter))
            EXPECT_FALSE(l.contains(QLatin1Char('('))) << l.toStdString();
    }
}

INSTANTIATE_BOTH_KINDS(SteckbriefFelderTest);
