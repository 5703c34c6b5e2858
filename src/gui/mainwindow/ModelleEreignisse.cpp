// The window's events: opening (which also starts the phone server), activation, keys and
// closing.

#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/ModelleIntern.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

using ModelleIntern::datenbankOffen;
using ModelleIntern::fensterKey;
using ModelleIntern::instanz;

// Takes the window through its life: Event_Open restores place, filter and sorting and builds the
// first list, activation refreshes the buttons, and closing stores the state. Two flags guard the
// order: m_registriert lets the state be saved once and only after the place was loaded, and
// m_geoeffnet holds back activations until the first list is there.
void Modelle::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    // The calendar buttons never take the focus, whatever the preparation allows.
    for (BevelButton *k : {KaufDatumVonKalender(), KaufDatumBisKalender(),
                           VerkaufsDatumVonKalender(), VerkaufsDatumBisKalender()})
        k->setFocusPolicy(Qt::NoFocus);
    // Read while the panel still has its design place: 50 for its first row and 170 for the
    // category row.
    PositionAusgeblendet = Platz(Label(QStringLiteral("GesellschaftText"))).top();
    PositionEingeblendet = Platz(Label(QStringLiteral("KategorieText"))).top();
    FensterRoutinen::LadeFensterInfo(this, fensterKey);
    m_registriert = true;
    // The stored size may differ, and a window not yet shown gets no layout pass by itself.
    m_inhalt->resize(width(), height() - menuBar()->sizeHint().height());
    m_form->Layout()->setGeometry(m_inhalt->rect());

    int sortSpalte = -1;
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && datenbankOffen())
        StelleWiederHer();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && datenbankOffen())
        sortSpalte = int(vor->GetFensterWert(fensterKey, 15, qint64(-1)));

    SetzeEinAusGeblendet();
    FindeInfo.clear();
    // Taken after the restore, so that the restored filter counts as the last one and not as a
    // change.
    SetzeLetztWerte();
    DialogHilfsroutinen::SetzeLetztKategorie(0, m_letztKategorie);
    if (datenbankOffen()) {
        m_hauptliste->ErstelleModellTitel();
        m_hauptliste->SetzeKategorienTitel();
    }
    m_liste->SetzeName(QStringLiteral("ModellListe"));
    // The stored column is checked against the titles just built: with 10 titles 0 to 9 pass, and
    // 10 falls back to -1, no sorting.
    if (sortSpalte >= 0 && sortSpalte < m_hauptliste->TitelNamen().size())
        m_hauptliste->SetzeSortSpalte(sortSpalte);
    else
        m_hauptliste->SetzeSortSpalte(-1);
    m_stand.AlleTesten(LeseFilterWerte());
    Aktualisiere();
    m_geoeffnet = true;
    // The phone server runs from start-up while this computer's direct-sync switch is on;
    // the database has no say in it.
    if (GlobaleDaten::VorEin && datenbankOffen())
        SyncDienst::ServerRestart(Voreinstellungen::GetiOSSyncDirekt());
}

void Modelle::Event_Activate()
{
    if (m_geoeffnet)
        DimButtons();
}

bool Modelle::Event_KeyDown(const QString &taste)
{
    if (taste.isEmpty() || taste.at(0).unicode() != Eingabe::Rueckschritt)
        return false;
    // Without a selected row the key is not used up and goes on to QMainWindow.
    if (m_liste->AuswahlIndex() < 0)
        return false;
    Loesche();
    return true;
}

void Modelle::Event_Close()
{
    if (m_registriert) {
        // Cleared before saving, so a second close event stores nothing again.
        m_registriert = false;
        FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
        if (GlobaleDaten::VorEin && datenbankOffen())
            SpeichereWerte();
    }
}

void Modelle::closeEvent(QCloseEvent *event)
{
    // Accepted first, so the window closes even when saving fails.
    event->accept();
    Schutz::Ausfuehren([this] { Event_Close(); });
    // The window is deleted later; from now on the accessor makes a new one.
    if (instanz == this)
        instanz.clear();
    if (GlobaleDaten::AutoBeenden)
        Hooks::RequestQuit();
}

void Modelle::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event also comes when the window loses activation; only gaining it counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Schutz::Ausfuehren([this] { Event_Activate(); });
}

void Modelle::keyPressEvent(QKeyEvent *event)
{
    Eingabe::TastenScope scope(event);
    const QString taste = Eingabe::TastenText(event);
    if (Schutz::Ergebnis(false, [&] { return Event_KeyDown(taste); })) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
