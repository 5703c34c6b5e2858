#pragma once

#include "core/subrecords/FunktionSatz.h"
#include "gui/subrecords/ModellUnterEditor.h"

#include <QLabel>

// The decoder function editor: one decoder function of the model open in the model editor,
// new (insert mode) or existing (change mode). No field is checked; OK is always enabled. The
// record's computation is core's FunktionSatz.
class FunktionBearbeiten : public ModellUnterEditor
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 254};
    static constexpr QSize MinGroesse {591, 250};

    explicit FunktionBearbeiten(QWidget *parent = nullptr);
    ~FunktionBearbeiten() override;

    // The one editor, or nullptr before it is made or after it closed.
    static FunktionBearbeiten *Offen();

    QLabel *FunktionText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Funktion() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *NummerText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Nummer() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *WertText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Wert() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // A new function of the model; its ID is drawn now.
    void SetzeEinfuegen(const QString &modellID);
    // The function with that ID, at that row of the opener's list.
    void SetzeAendern(const QString &id, int zeile);

    bool WerteEintragen(const QString &id) override;
    bool IsGeaendert() const override;
    bool DBEinfuegen() override;
    bool DBAenderung() override;
    FunktionSatz::Werte LeseWerte() const;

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
