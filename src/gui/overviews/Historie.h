#pragma once

#include "gui/overviews/UebersichtFenster.h"

#include <functional>
#include <memory>

namespace HistorieUebersicht {
class Leser;
}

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
    bool MenuAction(const QString &name, int index) override;
    // Reads the rows the list has not got yet, at once.
    void LiesRest();

    static QString ResFensterTitel();
    static QString ResHauptliste();

protected:
    void ErstelleListe() override;
    QString DruckTitel() const override { return ResFensterTitel(); }
    void FilterChange() override { DimAktualisiere(); }
    int SpalteModellID() const override;
    void changeEvent(QEvent *event) override;

private:
    // The read under way while the rest of the rows comes in, and its next step.
    std::shared_ptr<HistorieUebersicht::Leser> m_leser;
    std::function<void(int)> m_wachse;
};

namespace Fenster {
::Historie &Historie();
} // namespace Fenster
