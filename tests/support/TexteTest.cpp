/*
 * Sets up language, database and preferences in that order, then shows a window and runs the text
 * checks on it, with the findings as the failure message.
 */
#include "support/TexteTest.h"

#include "core/prefs/GlobaleDaten.h"

#include <QCoreApplication>
#include <QWidget>

std::string TexteTest::Sprache(const ::testing::TestParamInfo<bool> &info)
{
    return info.param ? "Deutsch" : "English";
}

void TexteTest::SetUp()
{
    if (GetParam()) {
        deutsch.emplace();
        // A failed assertion leaves SetUp before db is made, which is why TearDown tests it.
        ASSERT_TRUE(deutsch->Geladen());
    }
    db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
    db->AlsGlobale();
    u.MitVoreinstellungen();
}

void TexteTest::TearDown()
{
    // Windows waiting for deletion go first, while the preferences and the database still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::VorEin = nullptr;
    u.vor.reset();
    if (db)
        db->db->Close();
}

void TexteTest::PruefeTexte(QWidget &w)
{
    w.show();
    // Layouts must have run before geometry is measured.
    QCoreApplication::processEvents();
    const QList<VerdeckterText> verdeckt = VerdeckteTexte(&w);
    EXPECT_TRUE(verdeckt.isEmpty())
        << w.objectName().toStdString() << " " << w.windowTitle().toStdString() << "\n"
        << Beschreibe(verdeckt);
    const QList<VerdeckterText> koepfe = AbgeschnitteneUeberschriften(&w);
    EXPECT_TRUE(koepfe.isEmpty()) << w.objectName().toStdString() << " "
                                  << w.windowTitle().toStdString() << "\n"
                                  << Beschreibe(koepfe);
}

void TexteTest::Pruefe(QWidget &w)
{
    PruefeTexte(w);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
