// The window's share of the list: its refresh, its rows and columns, and the record commands
// (new, change, copy, delete); Hauptliste does the work.

#include "gui/mainwindow/Modelle.h"

#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/ModelleIntern.h"

#include <QProgressBar>

using ModelleIntern::datenbankOffen;

void Modelle::Aktualisiere()
{
    QProgressBar *rad = InArbeit();
    rad->setVisible(true);
    rad->repaint();
    SetzeLetztWerte();
    DimAktualisiere();
    if (datenbankOffen()) {
        // A list the database did not give (the server lost) is marked as not refreshed.
        m_stand.SetzeAngewandt(m_hauptliste->Aktualisiere(m_stand.LetztWerte()));
        DimAktualisiere();
        DimButtons();
    }
    rad->setVisible(false);
}

void Modelle::AktualisiereNebenher()
{
    QProgressBar *rad = InArbeit();
    rad->setVisible(true);
    SetzeLetztWerte();
    DimAktualisiere();
    if (!datenbankOffen()) {
        rad->setVisible(false);
        return;
    }
    m_hauptliste->AktualisiereNebenher(m_stand.LetztWerte(), [this](bool ok) {
        m_stand.SetzeAngewandt(ok);
        DimAktualisiere();
        DimButtons();
        InArbeit()->setVisible(false);
    });
}

void Modelle::GesamtAktualisiere()
{
    FuelleVorgaben();
    if (datenbankOffen()) {
        m_hauptliste->ErstelleModellTitel();
        m_hauptliste->SetzeKategorienTitel();
    }
    Aktualisiere();
}

void Modelle::DimButtons()
{
    m_hauptliste->DimButtons();
}

QString Modelle::GetID(int zeile) const
{
    return zeile >= 0 && zeile < GetListAnzahl() ? m_hauptliste->GetID(zeile) : QString();
}

int Modelle::GetListAnzahl() const
{
    return m_hauptliste->GetListAnzahl();
}

// The list rebuilds itself through the window's refresh after a copy or a delete.
void Modelle::KopiereModell()
{
    m_hauptliste->KopiereModell();
}

void Modelle::Loesche()
{
    m_hauptliste->Loesche();
}

void Modelle::Einfuege()
{
    m_hauptliste->Einfuege();
}

void Modelle::Aendere()
{
    m_hauptliste->Aendere();
}

void Modelle::Aktualisieren_Action()
{
    Aktualisiere();
}
