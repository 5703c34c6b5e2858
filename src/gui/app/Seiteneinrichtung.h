#pragma once

#include <QPageLayout>
#include <QString>

// The printer's page set-up as the settings keep it ("Papierformat"): paper, orientation and
// margins in one line of text.
namespace Seiteneinrichtung {

QString Text(const QPageLayout &layout);
// False, with the layout untouched, for a text that is not such a line.
bool Lese(const QString &text, QPageLayout &layout);

} // namespace Seiteneinrichtung
