#include "core/dbbase/Schreibschutz.h"
#include "core/rescue/Auflistung.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "gui/app/App.h"
#include "support/TestUmgebung.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The IDs of n models that an export of a damaged file could not read.
QStringList modellIDs(int n)
{
    QStringList ids;
    for (int i = 0; i < n; ++i)
        ids << QString::number(4711 + i);
    return ids;
}

} // namespace

// The end of an export that names many models it could not read, in the message hook's own
// box: the box stays within the screen and its OK can be pressed, the text says how many
// models there are and lists the first of them, and the details hold every one. A short list
// stays whole in the text, without details.
TEST(Auflistung, AnExportsEndNamingManyModelsFitsTheScreenAndListsThemAllInItsDetails)
{
    for (const int anzahl : {200, Auflistung::Zeilen, 1}) {
        SCOPED_TRACE(anzahl);
        TestUmgebung::Zuruecksetzen();
        const QStringList ids = modellIDs(anzahl);
        // No database holds them: each is named by its ID.
        const QStringList namen = Schreibschutz::ModellNamen(ids);
        ASSERT_EQ(namen.size(), anzahl);
        Schreibschutz::MeldeAusgelassen(ids, {}, false);
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        const QString text = TestUmgebung::Gesehen().meldungen.first();
        const QString details = TestUmgebung::Gesehen().details.first();
        EXPECT_TRUE(text.startsWith(anzahl == 1 ? Schreibschutz::ResAusgelassenEins()
                                                : Schreibschutz::ResAusgelassen().replace(
                                                    QStringLiteral("^1"), QString::number(anzahl))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(namen.first()));
        if (anzahl > Auflistung::Zeilen) {
            EXPECT_EQ(details.toStdString(), namen.join(QLatin1Char('\n')).toStdString());
            EXPECT_FALSE(text.contains(namen.last()));
        } else {
            EXPECT_TRUE(details.isEmpty());
            EXPECT_TRUE(text.endsWith(namen.join(QLatin1Char('\r'))));
        }

        std::unique_ptr<QMessageBox> box(App::MeldungsFenster(text, details));
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QRect bildschirm = box->screen()->availableGeometry();
        EXPECT_TRUE(bildschirm.contains(box->frameGeometry()))
            << box->frameGeometry().height() << " > " << bildschirm.height();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(bildschirm.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        ok->click();
        EXPECT_FALSE(box->isVisible());
    }
}
