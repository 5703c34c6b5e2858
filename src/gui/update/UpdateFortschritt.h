#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class UpdateLaden;

// The progress of the update download in thousands of bytes, with the one way to end it:
// Abbrechen, which asks the running download to cancel. The download closes the window when
// it ends. One window, made on first use.
class UpdateFortschritt : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {348, 135};

    explicit UpdateFortschritt(QWidget *parent = nullptr);
    ~UpdateFortschritt() override;

    static UpdateFortschritt &Instanz();
    static UpdateFortschritt *Offen();
    // Lets the window follow the download.
    static void Verbinde(UpdateLaden *laden);

    QProgressBar *FortschrittBalken() const { return m_balken; }
    QLabel *Hinweis() const { return m_hinweis; }
    QPushButton *Abbrechen() const { return m_abbrechen; }

    void SetzeStart(qint64 maximum);
    void SetzeAktWert(qint64 wert);
    void Abbrechen_Action();

    static QString ResHinweis();

private:
    QLabel *m_hinweis = nullptr;
    QProgressBar *m_balken = nullptr;
    QPushButton *m_abbrechen = nullptr;
};
