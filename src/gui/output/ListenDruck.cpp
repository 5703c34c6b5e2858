/*
 * Prints a list or exports it to PDF: the two functions taking a ListBox copy its rows into a
 * table, and the third starts an output run, writes the table to it and ends it.
 */
#include "gui/output/ListenDruck.h"

#include "core/output/DruckenListe.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/ListBoxListe.h"

#include <QFontMetricsF>

namespace Drucken {

void DruckeListe(QWidget *parent, const ListenQuelle &liste, const QFont &bildschirmSchrift,
                 const QString &titel, bool pdfExport)
{
    std::unique_ptr<AusgabeLauf> lauf = AusgabeLauf::Starte(parent, titel, pdfExport);
    // An empty pointer means that no run came about, and then nothing is measured, written or
    // ended.
    if (!lauf)
        return;
    const double schirm = QFontMetricsF(bildschirmSchrift).horizontalAdvance(SchriftProbe());
    DruckeDokument(*lauf, liste, titel, schirm);
    lauf->Beende();
}

void DruckeListe(ListBox *liste, bool flag, const QString &titel)
{
    Q_UNUSED(flag)
    if (!liste)
        return;
    // The rows are copied out first: the window may rebuild its list while dialogs are open.
    const ListenTabelle tabelle = ListBoxListen::Schnappschuss(liste, ListenQuellen::Alle);
    DruckeListe(liste->window(), tabelle, liste->font(), titel, false);
}

void ExportiereListePDF(ListBox *liste, bool flag, const QString &titel)
{
    Q_UNUSED(flag)
    if (!liste)
        return;
    // This copy too is made before the run starts; the PDF command differs from printing only by
    // the true passed below.
    const ListenTabelle tabelle = ListBoxListen::Schnappschuss(liste, ListenQuellen::Alle);
    DruckeListe(liste->window(), tabelle, liste->font(), titel, true);
}

} // namespace Drucken
