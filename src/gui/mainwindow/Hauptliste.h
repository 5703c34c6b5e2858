#pragma once

#include "core/mainlist/ModellListe.h"
#include "core/mainlist/ModelleAktionen.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CopyListe;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the main window that the main list drives. The window owns them.
struct HauptlisteTeile
{
    CopyListe *liste = nullptr; // "Hauptliste"
    QLabel *anzahlAus = nullptr; // the count label below the list
    QWidget *inArbeit = nullptr; // the busy indicator
    QPushButton *einfuegen = nullptr;
    QPushButton *aendern = nullptr;
    QPushButton *loeschen = nullptr;
    QPushButton *kopieren = nullptr;
    // What a new model takes over from the filter panel.
    std::function<ModelleAktionen::EinfuegeWerte()> einfuegeWerte;
};

// Binds the main list built in core (ModellListe) to the window's list box and buttons: the
// columns and headings, a build with the panel's filter handed to the view in one reset, the
// count label, sorting, painting, the list's events and the four record actions.
class Hauptliste : public QObject
{
    Q_OBJECT

public:
    explicit Hauptliste(HauptlisteTeile teile, QObject *parent = nullptr);
    ~Hauptliste() override;

    // The shown columns from the list-column table, with their headings.
    void ErstelleModellTitel();
    // The category columns take the user's names of the category levels.
    void SetzeKategorienTitel();
    const QStringList &TitelNamen() const;
    int BilderAnzahl() const;

    // Builds the list with this filter and shows it. On a database error the previous list
    // stays and false is returned (the error has been reported).
    bool Aktualisiere(const ModellListe::FilterWerte &filter);
    const ModellListe::Tabelle &Tabelle() const;

    // The sort column (-1: the query's order) and direction used by the next build.
    int SortSpalte() const;
    void SetzeSortSpalte(int spalte, bool aufsteigend = true);

    // The record actions and the button rule.
    void DimButtons();
    void Einfuege();
    bool Aendere();
    bool Loesche();
    QString KopiereModell();

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};
