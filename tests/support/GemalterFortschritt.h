#pragma once

#include "framework/Fortschritt.h"
#include "gui/ui/FortschrittFenster.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QProgressBar>

// The real progress window installed for the lifetime of the object, and what of it reached the
// screen: each window the work showed painted, and the values its bar was painted with, in
// order (each once), with the bar's maximum then.
class GemalterFortschritt : public QObject
{
public:
    struct Stand
    {
        int wert;
        int maximum;
        int fensterGemalt; // paints of the window until then
    };

    GemalterFortschritt()
    {
        FortschrittFenster::Installiere();
        qApp->installEventFilter(this);
    }
    ~GemalterFortschritt() override
    {
        qApp->removeEventFilter(this);
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fortschritt::Setze(nullptr);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        if (qobject_cast<FortschrittFenster *>(o)) {
            ++fensterGemalt;
        } else if (auto *balken = qobject_cast<QProgressBar *>(o);
                   balken && qobject_cast<FortschrittFenster *>(balken->window())) {
            if (balken->value() > 0
                && (staende.isEmpty() || staende.last().wert != balken->value()))
                staende << Stand {balken->value(), balken->maximum(), fensterGemalt};
        }
        return false;
    }

    // The window was painted before the bar first moved, and the bar was painted with more
    // than one value on its way to its maximum, where it ended.
    bool GingSichtbarVoran(QString *warum) const
    {
        const auto nein = [&](const QString &w) {
            if (warum)
                *warum = w;
            return false;
        };
        if (staende.size() < 2)
            return nein(QStringLiteral("the bar was painted with %1 values").arg(staende.size()));
        if (staende.first().fensterGemalt == 0)
            return nein(QStringLiteral("the window was first painted after the bar moved"));
        if (staende.last().wert != staende.last().maximum)
            return nein(QStringLiteral("the bar ended at %1 of %2")
                            .arg(staende.last().wert)
                            .arg(staende.last().maximum));
        return true;
    }

    int fensterGemalt = 0;
    QList<Stand> staende;
};
