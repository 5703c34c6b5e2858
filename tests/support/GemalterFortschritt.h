#pragma once

#include "framework/Fortschritt.h"
#include "gui/ui/FortschrittFenster.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QProgressBar>
#include <QStringList>

#include <functional>
#include <mutex>
#include <utility>

// The real progress window installed for the lifetime of the object, and what of it reached the
// screen: each window the work showed painted, and the values its bar was painted with, in
// order (each once), with the bar's maximum then; and in one list, with what a test notes there
// from any thread (Merke), when the window was shown ("Zeige") and closed ("Schliesse"), with
// the window that owned it then.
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
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide)
            && qobject_cast<FortschrittFenster *>(o)) {
            auto *f = static_cast<FortschrittFenster *>(o);
            if (e->type() == QEvent::Show) {
                eigner << f->parentWidget();
                m_gemalt = false;
            }
            Merke(e->type() == QEvent::Show ? QStringLiteral("Zeige")
                                            : QStringLiteral("Schliesse"));
            if (e->type() == QEvent::Hide && beimSchliessen)
                beimSchliessen();
            return false;
        }
        if (e->type() != QEvent::Paint)
            return false;
        if (qobject_cast<FortschrittFenster *>(o)) {
            ++fensterGemalt;
            // The first paint once shown.
            if (!std::exchange(m_gemalt, true))
                Merke(QStringLiteral("Gemalt"));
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

    void Merke(const QString &was)
    {
        const std::lock_guard<std::mutex> l(m_sperre);
        m_ablauf << was;
    }
    QStringList Ablauf() const
    {
        const std::lock_guard<std::mutex> l(m_sperre);
        return m_ablauf;
    }

    int fensterGemalt = 0;
    QList<Stand> staende;
    QList<const QWidget *> eigner; // at each showing, to be compared only
    std::function<void()> beimSchliessen; // runs as the window closes

private:
    mutable std::mutex m_sperre;
    QStringList m_ablauf;
    bool m_gemalt = true;
};
