/*
 * Shows a text with at most Zeilen entries of its list, and hands Hooks::Message the full list as
 * a second argument only when entries were cut.
 */
#include "core/rescue/Auflistung.h"

#include "framework/Hooks.h"

#include <QCoreApplication>

namespace Auflistung {

void Melde(const QString &text, const QStringList &liste)
{
    if (liste.isEmpty()) {
        Hooks::Message(text);
        return;
    }
    QString kurz = text + QStringLiteral("\r\r") + liste.mid(0, Zeilen).join(QLatin1Char('\r'));
    if (liste.size() <= Zeilen) {
        Hooks::Message(kurz);
        return;
    }
    // With 20 entries the box lists 16 and "^1" becomes 4.
    kurz += QLatin1Char('\r')
        + ResUndMehr().replace(QStringLiteral("^1"), QString::number(liste.size() - Zeilen));
    Hooks::Message(kurz, liste.join(QLatin1Char('\n')));
}

QString ResUndMehr(const QString &)
{
    return QCoreApplication::translate("Auflistung", "... and ^1 more (see the details)",
                                       "ResUndMehr");
}

} // namespace Auflistung
