/*
 * Gives editor tests a filled database, an open main window and helpers to work both, for the kind
 * of database in GetParam. SetUp builds from the bottom up: database, settings, rows, window.
 * TearDown goes the other way, because the windows and the factory work on the database. Input
 * goes in as key events, and Wert reads back what was stored.
 */
#pragma once

#include "core/dbbase/Hilfsroutinen.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "gui/base/HauptMenue.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/PopMenues.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using Art = ModellSatz::Art;
using Feld = ModellSatz::Feld;

// Takes text known only at run time, such as a column title passed to a helper, which
// QStringLiteral cannot.
inline QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A seeded database with settings, the main window on it sorted by class, and the editor
// driven through its controls.
class EditorBasis : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // TearDown runs after a skip too, when db may still be empty; hence its check of the
        // pointer.
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::VorEin->SetDatumFormat(0); // dd.mm.yyyy
        GlobaleDaten::VorEin->SetAutoSpeichern(false);
        GlobaleDaten::FensterStatusSpeichern = true;
        fabrik = std::make_unique<ModellFabrik>(*db->db);
        roco = fabrik->Vorgabe(s("Hersteller"), s("Werk Nord"));
        fabrik->Vorgabe(s("Hersteller"), s("Werk Sued"));
        fabrik->Kategorie(1, s("Top"), s("9001"), s("Dampf"));
        fabrik->Kategorie(2, s("9001"), s("9002"), s("Tender"));
        for (const char *br : {"BR 01", "BR 03", "BR 18", "BR 41"})
            ids << fabrik->Modell({{s("Baureihe"), s(br)}, {s("Textfeld"), s(br) + s(" Text")}});
        Modelle &m = Fenster::Modelle();
        QCoreApplication::processEvents();
        // Spalte asks the open main window, so this cannot come before the window exists.
        m.Liste().SetzeSortSpalte(Spalte("Baureihe"), true);
        m.Aktualisiere();
    }
    void TearDown() override
    {
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        if (Modelle *m = Modelle::Offen()) {
            GlobaleDaten::AutoBeenden = false;
            m->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
        GlobaleDaten::FensterStatusSpeichern = false;
        // Cleared before u.vor is released, so that the global pointer cannot be left referring to
        // a freed object.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        fabrik.reset();
        if (db && db->db)
            db->db->Close();
    }

    Modelle &haupt() { return *Modelle::Offen(); }
    // Gives -1 for a title the list does not have.
    int Spalte(const char *titel) { return int(haupt().Liste().TitelNamen().indexOf(s(titel))); }
    QString Zelle(int zeile, const char *titel)
    {
        return haupt().HauptlisteBox()->Zelle(zeile, Spalte(titel));
    }
    // The first match wins; where models share a class, ZeileVonID is the one to use.
    int ZeileVon(const QString &baureihe)
    {
        for (int z = 0; z < haupt().GetListAnzahl(); ++z)
            if (Zelle(z, "Baureihe") == baureihe)
                return z;
        return -1;
    }
    int ZeileVonID(const QString &id)
    {
        for (int z = 0; z < haupt().GetListAnzahl(); ++z)
            if (haupt().GetID(z) == id)
                return z;
        return -1;
    }
    // Opens the editor on the model at that row of the main list, as the main window does.
    ModellBearbeiten &Aendere(int zeile)
    {
        // The same editor may still be showing from an earlier call, so it is hidden while the
        // model is exchanged.
        ModellBearbeiten &e = Fenster::ModellBearbeiten();
        e.hide();
        e.SetzeAendern(haupt().GetID(zeile), zeile);
        e.show();
        QCoreApplication::processEvents();
        return e;
    }
    QVariant Wert(const QString &id, const char *spalte)
    {
        // A column name cannot be bound as a parameter and is put into the text; the ID is bound.
        return db->db->SelectWert(s("select %1 from Modelle where ID = ?").arg(s(spalte)), {id});
    }
    static void Tippe(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    static int Zeile(PopupMenu *p, const QString &text)
    {
        for (int i = 0; i < p->ZeilenAnzahl(); ++i)
            if (p->AnzeigeText(i) == text)
                return i;
        return -1;
    }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    WechselUmgebung u;
    // Declared before fabrik, which works on it, and therefore destroyed after it.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> fabrik;
    QString roco;
    // In order of creation: the first ID belongs to BR 01, the fourth to BR 41.
    QStringList ids;
};

