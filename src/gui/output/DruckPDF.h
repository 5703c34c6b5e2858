#pragma once

#include "core/output/Optionen.h"

#include <QDialog>

#include <memory>

class PopupMenu;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Formular {
class Form;
}

// The options of a PDF output: paper, orientation, font, size and the two borders. A caller
// makes one per output, may disable rows, shows it modally and reads GetWerte. The choices
// are remembered as the window values "WertePDF" 1 to 6.
class DruckPDF : public QDialog
{
    Q_OBJECT

public:
    explicit DruckPDF(QWidget *parent = nullptr);
    ~DruckPDF() override;

    void DisableBorder();
    void DisableFont();
    // False when the dialog was cancelled.
    bool GetWerte(Optionen::PdfWerte &werte) const;

    PopupMenu *Papierformat() const;
    PopupMenu *Ausrichtung() const;
    PopupMenu *SchriftArt() const;
    PopupMenu *SchriftGroesse() const;
    QLineEdit *BlattRand() const;
    QLineEdit *BlattLinks() const;
    QPushButton *OK() const;
    QPushButton *Abbrechen() const;

    void OK_Action();
    void Abbrechen_Action();
    void reject() override;

    static QString ResFensterTitel();
    static QString ResPapierformatDP();
    static QString ResPapierformate();
    static QString ResAusrichtungDP();
    static QString ResAusrichtungen();
    static QString ResGroesseDP();
    static QString ResRandDP();
    static QString ResLinksDP();

private:
    void Event_Open();
    void Event_Close();
    void SpeichereWerte();
    QWidget *Element(const char *name) const;

    std::unique_ptr<Formular::Form> m_form;
    Optionen::PdfWerte m_werte;
    bool m_okGedrueckt = false;
};
