#pragma once

#include "gui/overviews/UebersichtFenster.h"

// The history overview: every history entry of every model, one row each, with identifying
// columns of its model.
class Historie : public UebersichtFenster
{
    Q_OBJECT

public:
    explicit Historie(QWidget *parent = nullptr);
    ~Historie() override;

    static Historie *Offen();

    PopupMenu *Aktion() const { return Vorgabe(); }
    // The refresh hint; DimButtons only the Change button.
    void DimAktualisiere();
    void DimButtons() override;
    void Event_Activate();

    static QString ResFensterTitel();
    static QString ResHauptliste();

protected:
    void ErstelleListe() override;
    QString DruckTitel() const override { return ResFensterTitel(); }
    void FilterChange() override { DimAktualisiere(); }
    int SpalteModellID() const override;
    void changeEvent(QEvent *event) override;
};

namespace Fenster {
::Historie &Historie();
} // namespace Fenster
