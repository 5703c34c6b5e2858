#pragma once

#include "core/overviews/Uebersicht.h"
#include "core/queries/DBInterface.h"
#include "gui/overviews/KategorienKaskade.h"
#include "gui/overviews/ListenFenster.h"

class PopupMenu;
class QCheckBox;

// The train formation: the trains kept as presets of the kind "Zugbildung", each expanding
// into its member models in 24 columns, filtered by railway, era and the five category levels,
// with the total length of each train on request.
class Zugbildung : public ListenFenster
{
    Q_OBJECT

public:
    explicit Zugbildung(QWidget *parent = nullptr);
    ~Zugbildung() override;

    static Zugbildung *Offen();

    PopupMenu *Gesellschaft() const;
    PopupMenu *Epoche() const;
    PopupMenu *Kategorie(int n) const;
    QCheckBox *ZugLaenge() const;

    DBInterface::UebersichtFilter Filter() const;
    Uebersicht::Positionen Positionen() const;
    void SetzeLetztWerte();
    void DimButtons();
    void ErstelleKategorienListe(int ebene);
    void ErweitereListe(int zeile);
    void Aendere();
    void Event_Open();
    bool MenuAction(const QString &name, int index) override;

    static QString ResFensterTitel();
    static QString ResHauptliste();
    static QString ResZugLaenge();

protected:
    void ErstelleListe() override;
    QString DruckTitel() const override { return ResFensterTitel(); }
    void Event_Close() override;

private:
    bool Zeichne(QPainter &g, int zeile, int spalte, const QRect &r);

    Uebersicht::Positionen m_letzt;
    KategorienKaskade m_kaskade;
};

namespace Fenster {
::Zugbildung &Zugbildung();
} // namespace Fenster
