#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class Leinwand;
class QLabel;
class QPainter;
class QPushButton;

namespace Formular {
class Form;
}

// What the two copy windows share: a caution icon, the question, Cancel and OK. OK runs the
// copy while the window stays on screen, then closes it; Cancel (also Escape) closes it without
// copying. Nothing is handed back but whether the copy completed.
class KopiereDBFrage : public QDialog
{
    Q_OBJECT

public:
    ~KopiereDBFrage() override;

    Leinwand *Icon() const;
    QLabel *MeldungsText() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    void Icon_Paint(QPainter &g);
    void Abbrechen_Action();
    void OK_Action();

    // True when OK was pressed and the data were copied.
    bool GetKopiert() const { return m_kopiert; }

    void reject() override;

protected:
    // breite: the window's width; the controls keep their distances to its right edge.
    KopiereDBFrage(QWidget *parent, int breite, const QString &titel, const QString &meldung,
                   std::function<bool()> kopiere);

private:
    void Event_Open();
    void schliesse(int ergebnis);

    std::unique_ptr<Formular::Form> m_form;
    std::function<bool()> m_kopiere;
    bool m_kopiert = false;
};
