#pragma once

#include "core/overviews/KategorienVerteilung.h"
#include "gui/overviews/ListenFenster.h"

#include <memory>

class TextFeld;

// The category distribution: the categories that hold models, level by level on demand, with
// the quantity and the four price sums of their models, limited to a range of purchase dates,
// and a Total row over the level-1 categories.
class Kategorienverteilung : public ListenFenster
{
    Q_OBJECT

public:
    explicit Kategorienverteilung(QWidget *parent = nullptr);
    ~Kategorienverteilung() override;

    static Kategorienverteilung *Offen();

    TextFeld *DatumVon() const;
    TextFeld *DatumBis() const;
    BevelButton *DatumKalenderVon() const;
    BevelButton *DatumKalenderBis() const;

    bool DatumVonOK = true;
    bool DatumBisOK = true;
    QString LetztDatumVon;
    QString LetztDatumBis;

    void DimAktualisiere();
    void ErweitereListe(int zeile);
    void Event_Open();

    static QString ResFensterTitel();
    static QString ResHauptliste();
    static QString ResKaufdatumVonDP();
    static QString ResBisDB();

protected:
    void ErstelleListe() override;
    // The title's constant ends in a carriage return, which has no place in a page title or a
    // file name.
    QString DruckTitel() const override { return ResFensterTitel().trimmed(); }
    void Event_Close() override;

private:
    void Kalender(TextFeld *feld, BevelButton *knopf);
    bool Zeichne(QPainter &g, int zeile, int spalte, const QRect &r);
    std::shared_ptr<const KategorienVerteilung::Verteilung> m_verteilung;
};

namespace Fenster {
::Kategorienverteilung &Kategorienverteilung();
} // namespace Fenster
