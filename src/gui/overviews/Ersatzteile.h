#pragma once

#include "gui/overviews/UebersichtFenster.h"

// The spare-part overview: one folder row per kind, maker and item number of the spare parts
// used in history entries, expanding into the uses of the part with their entries and models.
class Ersatzteile : public UebersichtFenster
{
    Q_OBJECT

public:
    explicit Ersatzteile(QWidget *parent = nullptr);
    ~Ersatzteile() override;

    // The open window, or nullptr.
    static Ersatzteile *Offen();

    PopupMenu *Art() const { return Vorgabe(); }
    void DimButtons() override;
    void ErweitereListe(int zeile);

    static QString ResFensterTitel();
    static QString ResHauptliste();

protected:
    void ErstelleListe() override;
    QString DruckTitel() const override { return ResFensterTitel(); }
    void FilterChange() override { DimButtons(); }
    int SpalteModellID() const override;
};

namespace Fenster {
// The spare-part overview, created and opened (its list built) when it is not open.
::Ersatzteile &Ersatzteile();
} // namespace Fenster
