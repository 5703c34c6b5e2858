#include "gui/app/Seiteneinrichtung.h"

#include <QPageSize>
#include <QSizeF>
#include <QStringList>

namespace Seiteneinrichtung {

namespace {
const QString marke = QStringLiteral("Seite1");
} // namespace

// "Seite1;<paper id>;<width>;<height>;<orientation>;<left>;<top>;<right>;<bottom>", sizes in
// points, so that a paper of its own size comes back as well.
QString Text(const QPageLayout &layout)
{
    const QSizeF groesse = layout.pageSize().size(QPageSize::Point);
    const QMarginsF rand = layout.margins(QPageLayout::Point);
    QStringList felder {marke,
                        QString::number(int(layout.pageSize().id())),
                        QString::number(groesse.width()),
                        QString::number(groesse.height()),
                        QString::number(int(layout.orientation())),
                        QString::number(rand.left()),
                        QString::number(rand.top()),
                        QString::number(rand.right()),
                        QString::number(rand.bottom())};
    return felder.join(QLatin1Char(';'));
}

bool Lese(const QString &text, QPageLayout &layout)
{
    const QStringList felder = text.split(QLatin1Char(';'));
    if (felder.size() != 9 || felder.at(0) != marke)
        return false;
    double zahlen[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        zahlen[i] = felder.at(i + 1).toDouble(&ok);
        if (!ok || zahlen[i] < 0)
            return false;
    }
    const int id = int(zahlen[0]);
    if (id < 0 || id > int(QPageSize::LastPageSize))
        return false;
    const QPageSize seite = id == int(QPageSize::Custom)
        ? QPageSize(QSizeF(zahlen[1], zahlen[2]), QPageSize::Point)
        : QPageSize(QPageSize::PageSizeId(id));
    if (!seite.isValid())
        return false;
    const int richtung = int(zahlen[3]);
    if (richtung != QPageLayout::Portrait && richtung != QPageLayout::Landscape)
        return false;
    layout = QPageLayout(seite, QPageLayout::Orientation(richtung),
                         QMarginsF(zahlen[4], zahlen[5], zahlen[6], zahlen[7]), QPageLayout::Point);
    return true;
}

} // namespace Seiteneinrichtung
