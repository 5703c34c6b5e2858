#pragma once

#include "core/subrecords/ZugSatz.h"
#include "gui/subrecords/TextSatzEditor.h"

#include <QLabel>

// The train membership editor: the membership of the model open in the model editor in one
// train. The record is core's ZugSatz.
class ZugBearbeiten : public TextSatzEditor<ZugBearbeiten, ZugSatz>
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 212};
    static constexpr QSize MinGroesse {591, 200};

    explicit ZugBearbeiten(QWidget *parent = nullptr);

    QLabel *ZugText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Zug() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *WagenNrText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *WagenNr() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TitelText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Titel() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // The edited record's ID (SatzID).
    QString &ZugID = SatzID;

    static QString ResFensterTitel();
    static QString ResAendernTitel();
};

namespace Fenster {
// The train membership editor's implicit instance, made on first use; not shown by itself.
::ZugBearbeiten &ZugBearbeiten();
} // namespace Fenster
