#pragma once

#include "gui/ui/EinFenster.h"
#include "gui/ui/FortschrittBasis.h"

class QPushButton;
class UpdateLaden;

// The progress of the update download in thousands of bytes, with the one way to end it:
// Abbrechen, which asks the running download to cancel. The download closes the window when
// it ends. One window, made on first use.
class UpdateFortschritt : public FortschrittBasis, public EinFenster<UpdateFortschritt>
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {348, 135};

    explicit UpdateFortschritt(QWidget *parent = nullptr);

    // Lets the window follow the download.
    static void Verbinde(UpdateLaden *laden);

    QPushButton *Abbrechen() const { return m_abbrechen; }

    void SetzeStart(qint64 maximum);
    void SetzeAktWert(qint64 wert);
    void Abbrechen_Action();

    static QString ResHinweis();

private:
    QPushButton *m_abbrechen = nullptr;
};
