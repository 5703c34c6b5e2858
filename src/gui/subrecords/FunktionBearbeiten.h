#pragma once

#include "core/subrecords/FunktionSatz.h"
#include "gui/subrecords/TextSatzEditor.h"

#include <QLabel>

// The decoder function editor: one decoder function of the model open in the model editor. The
// record is core's FunktionSatz.
class FunktionBearbeiten : public TextSatzEditor<FunktionBearbeiten, FunktionSatz>
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 254};
    static constexpr QSize MinGroesse {591, 250};

    explicit FunktionBearbeiten(QWidget *parent = nullptr);

    QLabel *FunktionText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Funktion() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *NummerText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Nummer() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *WertText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Wert() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // The edited record's ID (SatzID).
    QString &FunktionID = SatzID;

    static QString ResFensterTitel();
    static QString ResAendernTitel();
    static QString ResFunktionDP();
    static QString ResNummerDP();
    static QString ResWertDP();
};

namespace Fenster {
// The decoder function editor's implicit instance, made on first use; not shown by itself.
::FunktionBearbeiten &FunktionBearbeiten();
} // namespace Fenster
