#pragma once

#include "core/overviews/Uebersicht.h"
#include "core/queries/DBInterface.h"
#include "gui/overviews/KategorienKaskade.h"
#include "gui/overviews/ListenFenster.h"

class PopupMenu;

// The twin report windows over all models, the spare-part and the history overview: a preset
// filter (the spare parts' kind or the history entries' action), a maker filter and the five
// cascading category popups above the list. A filter change does not rebuild the list: while
// the filters differ from those of the last build the hint asks for an update. The window
// remembers its geometry, column widths and filter positions.
class UebersichtFenster : public ListenFenster
{
    Q_OBJECT

public:
    UebersichtFenster(const QString &key, const QString &titel, QWidget *parent = nullptr);

    PopupMenu *Vorgabe() const; // Art or Aktion
    PopupMenu *Hersteller() const;
    PopupMenu *Kategorie(int n) const; // levels 1 to 5

    // The filter as the popups stand now (a disabled popup filters nothing).
    DBInterface::UebersichtFilter Filter() const;
    Uebersicht::Positionen Positionen() const;
    void SetzeLetztWerte();
    bool FilterGeaendert() const;
    void ErstelleKategorienListe(int ebene);
    // Opens the model editor on the selected row.
    void Aendere();
    virtual void DimButtons() = 0;
    void Event_Open();

protected:
    // Builds the form: the preset popup's name, its label's text and its preset kind, and the
    // column of the dates, which sort by their value.
    void Baue(std::span<const Formular::Element> tabelle, const char *vorgabe,
              const QString &vorgabeText, const QString &vorgabeArt, int datumSpalte);
    void Event_Close() override;
    // Evaluates the refresh hint after a filter change.
    virtual void FilterChange() = 0;
    virtual int SpalteModellID() const = 0;

    Uebersicht::Positionen m_letzt;

private:
    const char *m_vorgabe = "Art";
    KategorienKaskade m_kaskade;
};
