#include "gui/update/UpdateFenster.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/update/UpdatePruefen.h"
#include "gui/update/UpdateFragen.h"

#include <QApplication>

namespace UpdateFenster {

void Installiere()
{
    UpdatePruefen::SetzeFrage([](const QString &seite) {
        UpdateFragen fragen(QApplication::activeWindow());
        fragen.SetzeHinweis(seite);
        fragen.exec();
    });
}

void PruefeManuell()
{
    GlobaleDaten::UpdateManuell = true;
    // The check lives until its request has ended, then deletes itself.
    auto *pruefung = new UpdatePruefen::Pruefung(qApp);
    pruefung->Starte(UpdatePruefen::VersionsAdresse());
}

} // namespace UpdateFenster
