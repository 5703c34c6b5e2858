#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The progress window of long work: one line of text and a bar, no buttons. Every call lets
// the pending interface events run, so that the program keeps drawing and reacting while the
// work runs on the interface thread. One window for the whole program, made on first use;
// closing it ends it, and the next use makes a fresh one. Lower layers reach it through
// framework/Fortschritt once Installiere has run.
class FortschrittFenster : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {348, 95};

    explicit FortschrittFenster(QWidget *parent = nullptr);
    ~FortschrittFenster() override;

    // The one window, made when there is none; nullptr when none is made.
    static FortschrittFenster &Instanz();
    static FortschrittFenster *Offen();
    // Makes this window the one framework/Fortschritt drives.
    static void Installiere();

    QProgressBar *FortschrittBalken() const { return m_balken; }
    QLabel *Hinweis() const { return m_hinweis; }

    void SetzeStart(const QString &text, qint64 maximum);
    void Weiter();
    void SetzeAktWert(qint64 wert);
    void Bewege();
    void SetzeRefreshRate(int rate);
    // The bar's maximum as set by SetzeStart (the bar itself shows 0 as an empty bar of 1).
    int Maximum() const { return m_maximum; }

    int RefreshRate = 0;
    int RefreshValue = 0;
    // How often the window was redrawn at once, for the tests of the rate.
    int Neuzeichnungen() const { return m_neu; }

    void Event_Open();

private:
    void Neuzeichnen();
    void SetzeBereich(qint64 maximum);
    static void Ereignisse();

    QLabel *m_hinweis = nullptr;
    QProgressBar *m_balken = nullptr;
    int m_neu = 0;
    int m_maximum = 0;
};
