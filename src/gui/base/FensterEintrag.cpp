/*
 * Choosing an entry brings forward the open windows whose title equals its text.
 */
#include "gui/base/FensterEintrag.h"

#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"

#include <QPointer>
#include <QWidget>

FensterEintrag::FensterEintrag(const QString &titel)
    : MenuItem(titel)
{
    // Keeps an "&" in a window title visible instead of marking a shortcut letter.
    SetTextWoertlich(true);
    SetText(titel);
}

void FensterEintrag::Event_Action()
{
    Schutz::Ausfuehren([this] {
        // Each window once, although bringing one forward changes the order.
        QList<QPointer<QWidget>> fenster;
        for (QWidget *w : Menue::OffeneFenster())
            fenster.append(w);
        const QString titel = Text();
        for (const QPointer<QWidget> &w : fenster) {
            // The QPointer is null if the window was destroyed meanwhile.
            if (w && w->windowTitle() == titel) {
                w->show();
                w->raise();
                w->activateWindow();
            }
        }
    });
}
