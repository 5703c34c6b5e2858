#pragma once

#include "core/output/Optionen.h"
#include "gui/output/DruckOptionen.h"

#include <QLabel>

class BevelButton;
class PopupMenu;
class QLineEdit;

// The options of a CUPS print: paper, resolution, the page picture's size and margins in
// pixels, and the print and delete commands. A caller makes one per job, shows it modally and
// reads GetWerte. OK stays off while the width or height cannot make a page picture.
class DruckCUPS : public DruckOptionen
{
    Q_OBJECT

public:
    explicit DruckCUPS(QWidget *parent = nullptr);
    ~DruckCUPS() override;

    // False when the dialog was cancelled.
    bool GetWerte(Optionen::CupsWerte &werte) const;

    PopupMenu *Papierformat() const;
    PopupMenu *DruckAufloesung() const;
    QLineEdit *Rand() const;
    QLineEdit *Breite() const;
    QLineEdit *Links() const;
    QLineEdit *Hoehe() const;
    QLineEdit *DruckPara() const;
    QLineEdit *LoeschPara() const;
    BevelButton *DruckParaStandard() const;
    BevelButton *LoeschParaStandard() const;

    void SetDetail();
    // Return reaches the default button even while it is off: then nothing happens.
    void OK_Action() override;
    void DruckParaStandard_Action();
    void LoeschParaStandard_Action();

    static QString ResFensterTitel();
    static QString ResPapierformatDP();
    static QString ResPapierFormate();
    static QString ResAufloesungDP();
    static QString ResAufloesungen();
    static QString ResDetailsDP();
    static QString ResRandDP();
    static QString ResBreiteDP();
    static QString ResLinksDP();
    static QString ResHoeheDP();
    static QString ResDruckParameterDP();
    static QString ResDruckenDP();
    static QString ResLoeschenDP();

protected:
    void SpeichereWerte() override;
    void Event_Close() override;

private:
    void Event_Open();
    void PruefeGroesse();

    Optionen::CupsWerte m_werte;
};
