#pragma once

#include "core/output/Optionen.h"
#include "gui/output/DruckOptionen.h"

class PopupMenu;
class QLineEdit;

// The options of a PDF output: paper, orientation, font, size and the two borders. A caller
// makes one per output, may disable rows, shows it modally and reads GetWerte. The choices
// are remembered as the window values "WertePDF" 1 to 6.
class DruckPDF : public DruckOptionen
{
    Q_OBJECT

public:
    explicit DruckPDF(QWidget *parent = nullptr);
    ~DruckPDF() override;

    void DisableBorder();
    // False when the dialog was cancelled.
    bool GetWerte(Optionen::PdfWerte &werte) const;

    PopupMenu *Papierformat() const;
    PopupMenu *Ausrichtung() const;
    PopupMenu *SchriftArt() const;
    PopupMenu *SchriftGroesse() const;
    QLineEdit *BlattRand() const;
    QLineEdit *BlattLinks() const;

    static QString ResFensterTitel();
    static QString ResPapierformatDP();
    static QString ResPapierformate();
    static QString ResAusrichtungDP();
    static QString ResAusrichtungen();
    static QString ResGroesseDP();
    static QString ResRandDP();
    static QString ResLinksDP();

protected:
    void SpeichereWerte() override;
    void Event_Close() override;

private:
    void Event_Open();

    Optionen::PdfWerte m_werte;
};
