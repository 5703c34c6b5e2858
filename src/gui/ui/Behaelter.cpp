/*
 * Fills a placeholder with one part; the placeholder must not have a layout yet.
 */
#include "gui/ui/Behaelter.h"

#include <QHBoxLayout>
#include <QWidget>

void SetzeInBehaelter(QWidget *behaelter, QWidget *teil)
{
    auto *lay = new QHBoxLayout(behaelter);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(teil);
}
