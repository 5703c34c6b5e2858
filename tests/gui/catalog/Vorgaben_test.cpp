/*
 * Tests the three places where default values are edited: the editor for one kind, the page
 * listing all kinds, and the dialog for a value's additional data. They differ in when they write:
 * the editor and the dialog on OK, the page when another kind is selected. Each test puts its rows
 * in through the factory, drives the window by its handlers and then reads the tables back. Values
 * used by a model or a train must survive a deletion and raise a message instead.
 */
#include "KatalogFensterBasis.h"

#include "core/prefs/Resourcen.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/TextFeld.h"
#include "support/TestUmgebung.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class VorgabenFenster : public KatalogFensterTest
{
protected:
    // Column 0 of the list, top to bottom.
    QStringList Werte(const ListBox *l)
    {
        QStringList z;
        for (int i = 0; i < l->ZeilenAnzahl(); ++i)
            z.append(l->Zelle(i, 0));
        return z;
    }
    // Reads the stored text, not the one in the window, to tell whether an edit has been written.
    QString Wert(const QString &id)
    {
        return db->db->SelectWert(s("select Wert from Vorgabewerte where ID = ?"), {id}).toString();
    }
};

TEST_P(VorgabenFenster, EditorOhneWerte)
{
    VorgabeVerwalten v;
    // The first text is only shown, as in the title; the second is the kind under which the values
    // are stored.
    v.Setze(s("Maker"), s("Hersteller"));
    EXPECT_EQ(v.windowTitle(), s("Administer default values (Maker)"));
    EXPECT_EQ(v.size(), QSize(425, 410));
    EXPECT_EQ(v.Hauptliste()->ZeilenAnzahl(), 0);
    EXPECT_FALSE(v.Loeschen()->isEnabled());
    // OK on an untouched empty list must not create a row.
    v.OK_Action();
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte")), 0);
}

TEST_P(VorgabenFenster, EditorEinfuegenAendernLoeschen)
{
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    const QString a = fabrik->Vorgabe(s("Epoche"), s("III"));
    const QString b = fabrik->Vorgabe(s("Epoche"), s("IV"));
    // Only IV is in use, so row 1 refuses deletion and row 0 allows it.
    fabrik->Modell({{s("Epoche"), b}});
    VorgabeVerwalten v;
    v.Setze(s("Era"), s("Epoche"));
    EXPECT_EQ(Werte(v.Hauptliste()), (QStringList {s("III"), s("IV")}));
    // In use: the message, the row stays.
    v.Hauptliste()->SetzeAuswahlIndex(1);
    EXPECT_TRUE(v.Loeschen()->isEnabled());
    v.Loeschen_Action();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Resourcen::ResVorgabeVorhanden()});
    EXPECT_EQ(v.Hauptliste()->ZeilenAnzahl(), 2);
    v.Hauptliste()->SetzeAuswahlIndex(0);
    v.Loeschen_Action();
    EXPECT_EQ(Werte(v.Hauptliste()), QStringList {s("IV")});
    // No row is selected after a deletion, so a second click cannot remove the next value.
    EXPECT_FALSE(v.Loeschen()->isEnabled());
    v.Einfuegen_Action();
    const int neu = v.Hauptliste()->LetzteZeile();
    v.Hauptliste()->SetzeZelle(neu, 0, s("Rock & Roll"));
    // The handler takes the edited cell over; Lese() then returns its text.
    v.Hauptliste_CellLostFocus(neu, 0);
    EXPECT_EQ(v.Lese(), s("Rock & Roll"));
    v.OK_Action();
    // III is gone, IV stayed and the new value was added, which makes two. The query below also
    // shows that "&" is stored as typed and that the kind is "Epoche", not the displayed "Era".
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte")), 2);
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte where Wert = 'Rock & Roll' and "
                       "Art = 'Epoche'")),
              1);
    EXPECT_EQ(Anzahl(s("select count(*) from Geloescht where LoeschID = ?"), {a}), 1);
}

TEST_P(VorgabenFenster, EditorAbbrechenSchreibtNichts)
{
    const QString a = fabrik->Vorgabe(s("Epoche"), s("III"));
    VorgabeVerwalten v;
    v.Setze(s("Era"), s("Epoche"));
    v.Einfuegen_Action();
    v.Hauptliste()->SetzeZelle(0, 0, s("geändert"));
    v.Hauptliste_CellLostFocus(0, 0);
    v.Abbrechen_Action();
    // Lese() still gives the entered text after cancelling, so a caller cannot tell from it
    // whether anything was stored.
    EXPECT_EQ(v.Lese(), s("geändert"));
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte")), 1);
    EXPECT_EQ(Wert(a), s("III"));
}

TEST_P(VorgabenFenster, SeiteSpeichertBeimWechselDerArt)
{
    const QString ort = fabrik->Vorgabe(s("Ort"), s("Keller"));
    fabrik->Vorgabe(s("Achsfolge"), s("Bo'Bo'"));
    // Sets all change stamps far back, so that any later write shows up as a newer one.
    db->db->SQLExecute(s("update Vorgabewerte set Geaendert = '2020-01-01 00:00:00'"));
    VorgabeSeite seite;
    // The kinds sorted by text: "Action" first in English.
    EXPECT_EQ(seite.GetVorgabeArt(), s("Aktion"));
    EXPECT_EQ(seite.VorgabeArtListe()->ZeilenAnzahl(), 28);
    // Picks a kind by its displayed English text, as a user would. Changing the selection is also
    // what makes the page save the kind it leaves.
    const auto waehle = [&](const char *text) {
        const ListBox *l = seite.VorgabeArtListe();
        for (int i = 0; i < l->ZeilenAnzahl(); ++i)
            if (l->Zelle(i, 0) == s(text))
                seite.VorgabeArtListe()->SetzeAuswahlIndex(i);
    };
    waehle("Location");
    EXPECT_EQ(seite.LetztVorgabeArt, s("Ort"));
    EXPECT_EQ(Werte(seite.VorgabeWerteListe()), QStringList {s("Keller")});
    // Nothing changed: nothing written.
    EXPECT_FALSE(seite.VorgabeDirty);
    waehle("Axles");
    EXPECT_EQ(seite.LetztVorgabeArt, s("Achsfolge"));
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte where Geaendert > '2021-01-01 00:00:00'")), 0);
    waehle("Location");
    seite.VorgabeWerteListe()->SetzeZelle(0, 0, s("Dachboden"));
    // Setting a cell from code is followed by the handler call that reports it as an edit.
    seite.VorgabeWerteListe_CellTextChange();
    seite.VorgabeEinfuegen_Action();
    waehle("Axles");
    // Leaving "Location" wrote both changes: the renamed row kept its ID, and the inserted one
    // brings the kind to two rows.
    EXPECT_EQ(Wert(ort), s("Dachboden"));
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte where Art = 'Ort'")), 2);
    // The kind being opened is only read, so its old stamp must remain.
    EXPECT_EQ(Anzahl(s("select count(*) from Vorgabewerte where Art = 'Achsfolge' and "
                       "Geaendert > '2021-01-01 00:00:00'")),
              0);
    // No kind selected: the list keeps its kind.
    seite.VorgabeArtListe()->SetzeAuswahlIndex(-1);
    EXPECT_EQ(seite.GetVorgabeArt(), QString());
    EXPECT_EQ(seite.LetztVorgabeArt, s("Achsfolge"));
}

TEST_P(VorgabenFenster, SeiteLoeschtNichtsBenutztes)
{
    const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
    // The train refers to the value by its ID, which is enough to count as use.
    fabrik->Zug(fabrik->Modell(), {{s("Zug"), zug}});
    VorgabeSeite seite;
    for (int i = 0; i < seite.VorgabeArtListe()->ZeilenAnzahl(); ++i)
        if (seite.VorgabeArtListe()->Zelle(i, 0) == s("Marshaling"))
            seite.VorgabeArtListe()->SetzeAuswahlIndex(i);
    seite.VorgabeWerteListe()->SetzeAuswahlIndex(0);
    seite.VorgabeLoeschen_Action();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(seite.VorgabeWerteListe()->ZeilenAnzahl(), 1);
    // A refused deletion leaves the page unchanged, so the next change of kind has nothing to
    // save.
    EXPECT_FALSE(seite.VorgabeDirty);
}

TEST_P(VorgabenFenster, ZusatzInfoAdresseUndNotiz)
{
    const QString id = fabrik->Vorgabe(s("Hersteller"), s("Fleischmann"));
    {
        ZusatzInfo z;
        z.SetzeWerte(id, true);
        EXPECT_EQ(z.size(), QSize(340, 462));
        // The additional name is a field of its own and is not filled from the value's text.
        EXPECT_TRUE(z.Name()->text().isEmpty());
        z.Name()->setText(s("Fleischmann & Co"));
        z.Mail()->setText(s("info@example.com"));
        // Seven digits are typed and five are kept.
        QTest::keyClicks(z.PLZ(), s("9012345"));
        EXPECT_EQ(z.PLZ()->text(), s("90123"));
        // One character below the limit of 1024, so that of the two typed next only the first
        // fits.
        z.Notiz()->setPlainText(QString(1023, QLatin1Char('n')));
        z.show();
        z.Notiz()->setFocus();
        // setPlainText() leaves the cursor at the start; the typed keys are meant to append.
        z.Notiz()->moveCursor(QTextCursor::End);
        QTest::keyClicks(z.Notiz(), s("xy"));
        QCoreApplication::processEvents();
        EXPECT_EQ(z.Notiz()->toPlainText().size(), 1024);
        z.Notiz()->setPlainText(s("Notiz"));
        z.OK_Action();
    }
    EXPECT_EQ(db->db->SelectWert(s("select ZusatzName from Vorgabewerte where ID = ?"), {id})
                  .toString(),
              s("Fleischmann & Co"));
    EXPECT_EQ(db->db->SelectWert(s("select ZusatzPLZ from Vorgabewerte where ID = ?"), {id})
                  .toString(),
              s("90123"));
    {
        ZusatzInfo z;
        z.SetzeWerte(id, false);
        // Needed for the two checks below: in a window that is not shown, isVisible() is false for
        // every child.
        z.show();
        EXPECT_FALSE(z.Name()->isVisible());
        EXPECT_FALSE(z.WebButton()->isVisible());
        // Without the address fields the note moves up and takes over their space.
        EXPECT_EQ(z.NotizText()->geometry().topLeft(), QPoint(20, 24));
        EXPECT_EQ(z.Notiz()->geometry(), QRect(79, 21, 243, 378));
        EXPECT_EQ(z.Notiz()->toPlainText(), s("Notiz"));
        z.Notiz()->setPlainText(s("Nur die Notiz"));
        z.OK_Action();
    }
    // Saving in note mode leaves the address name empty, although the first dialog had stored one.
    // Only the note carries over.
    EXPECT_EQ(db->db->SelectWert(s("select ZusatzName from Vorgabewerte where ID = ?"), {id})
                  .toString(),
              QString());
    EXPECT_EQ(db->db->SelectWert(s("select ZusatzNotiz from Vorgabewerte where ID = ?"), {id})
                  .toString(),
              s("Nur die Notiz"));
    ZusatzInfo z;
    z.SetzeWerte(id, true);
    z.Notiz()->setPlainText(s("verworfen"));
    // Cancelling leaves the note from the second dialog in the table.
    z.Abbrechen_Action();
    EXPECT_EQ(db->db->SelectWert(s("select ZusatzNotiz from Vorgabewerte where ID = ?"), {id})
                  .toString(),
              s("Nur die Notiz"));
}

INSTANTIATE_BOTH_KINDS(VorgabenFenster);

} // namespace
