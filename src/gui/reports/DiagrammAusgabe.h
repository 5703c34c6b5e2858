#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Putting a chart picture on paper, into a PDF file or a PNG file. Printing and PDF go through
// the program's output run (gui/output/AusgabeLauf): one page to exactly one target, the
// chart stretched over the whole page; the chart is asked for as a picture once.
namespace DiagrammAusgabe {

using Bild = std::function<QImage()>;

// The print command: the target the preferences choose. False when nothing was put out.
bool Drucken(QWidget *parent, const QString &titel, const Bild &bild);
// The PDF command, whatever the preferences say. False when nothing was written.
bool DruckePDF(QWidget *parent, const QString &titel, const Bild &bild);
// The PNG command: asks for the file, proposing the title; a name without ".png" still gets a
// PNG. False after a cancel or a failed write (the user was told).
bool ExportierePNG(const QString &titel, const Bild &bild);

// Writes the file through QSaveFile; false (after the write-protect message) when it fails.
bool SchreibePNG(const QImage &bild, const QString &datei);

} // namespace DiagrammAusgabe
