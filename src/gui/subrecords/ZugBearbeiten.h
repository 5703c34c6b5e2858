#pragma once

#include "core/subrecords/ZugSatz.h"
#include "gui/subrecords/ModellUnterEditor.h"

#include <QLabel>

// The train membership editor: the membership of the model open in the model editor in one
// train, new (insert mode) or existing (change mode). No field is checked; OK is always
// enabled. The record's computation is core's ZugSatz.
class ZugBearbeiten : public ModellUnterEditor
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 212};
    static constexpr QSize MinGroesse {591, 200};

    explicit ZugBearbeiten(QWidget *parent = nullptr);
    ~ZugBearbeiten() override;

    // The one editor, or nullptr before it is made or after it closed.
    static ZugBearbeiten *Offen();

    QLabel *ZugText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Zug() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *WagenNrText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *WagenNr() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TitelText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Titel() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // A new membership of the model; its ID is drawn now.
    void SetzeEinfuegen(const QString &modellID);
    // The membership with that ID, at that row of the opener's list.
    void SetzeAendern(const QString &id, int zeile);

    bool WerteEintragen(const QString &id) override;
    bool IsGeaendert() const override;
    bool DBEinfuegen() override;
    bool DBAenderung() override;
    ZugSatz::Werte LeseWerte() const;

    // The edited record's ID (SatzID).
    QString &ZugID = SatzID;

    static QString ResFensterTitel();
    static QString ResAendernTitel();
};

namespace Fenster {
// The train membership editor's implicit instance, made on first use; not shown by itself.
::ZugBearbeiten &ZugBearbeiten();
} // namespace Fenster
