#pragma once

#include "gui/base/MenueFenster.h"
#include "gui/ui/Formular.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class PopupMenu;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class TextFeld;

// The speed measurement: a stopwatch over a test distance. Start and Stop time the model; a
// 10 ms timer keeps the output current while a measurement runs, and closing the window ends
// the measurement.
class Tacho : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    explicit Tacho(QWidget *parent = nullptr);
    ~Tacho() override;

    static Tacho *Offen();

    PopupMenu *NennGroesse() const;
    TextFeld *Distanz() const;
    QPushButton *StartStop() const;
    QPushButton *Schliessen() const;
    QGroupBox *AusgabeBox() const;
    QLabel *Zeit() const;
    QLabel *Modell() const;
    QLabel *Original() const;
    QLabel *Korrigiert() const;
    QTimer *Wiederholung() const { return m_timer; }
    QWidget *Element(const QString &name) const;

    double StartZeit = 0;
    double EndeZeit = 0;
    bool TimerAktiv = false;
    bool DistanzOK = false;

    void StartStop_Action();
    void Wiederholung_Action();
    void Ausgeben();
    void DistanzTesten();
    void DimOK();
    void Event_Open();

    bool MenuAction(const QString &name, int index) override;

    // The clock in seconds (a steady clock); tests set their own, nullptr puts it back.
    static void SetzeUhr(std::function<double()> uhr);

    static QString ResFensterTitel();
    static QString ResEingabeDP();
    static QString ResNennGroesseDP();
    static QString ResDistanzDP();
    static QString ResAusgabeDP();
    static QString ResZeitDP();
    static QString ResModellDP();
    static QString ResOriginalDP();
    static QString ResKorrigiertDP();
    static QString ResStart();
    static QString ResStop();
    static QString HlpNennGroesse();
    static QString HlpDistanz();
    static QString HlpZeit();
    static QString HlpModell();
    static QString HlpOriginal();
    static QString HlpKorrigiert();
    static QString HlpStartStop();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Close();

    QWidget *m_inhalt = nullptr;
    std::unique_ptr<Formular::Form> m_form;
    QTimer *m_timer = nullptr;
    bool m_registriert = false;
};

namespace Fenster {
::Tacho &Tacho();
} // namespace Fenster
