#pragma once

#include <QCoreApplication>
#include <QString>

// The program's identity, needed below the helpers that format texts.
namespace Programm {

inline QString Name()
{
    return QStringLiteral("Gleisbuch");
}
// Replaces every "^P" by the program's name.
inline QString MitName(QString text)
{
    return text.replace(QStringLiteral("^P"), Name());
}

namespace detail {
inline QString &ordner()
{
    static QString o;
    return o;
}
} // namespace detail

// The folder that holds the executable, beside which the connection file of a portable
// installation and the resources folder lie. Tests place the program elsewhere.
inline QString Ordner()
{
    return detail::ordner().isEmpty() ? QCoreApplication::applicationDirPath() : detail::ordner();
}
inline void SetzeOrdner(const QString &ordner)
{
    detail::ordner() = ordner;
}

} // namespace Programm
