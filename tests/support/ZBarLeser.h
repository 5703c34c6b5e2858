#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Reads QR Code pictures back with zbarimg (Debian zbar-tools), an independent decoder.
namespace ZBarLeser {

struct Auftrag
{
    QImage bild;
    // true: the symbol's bytes as stored; false: the text as zbar turns it into UTF-8.
    bool binaer = false;
};

struct Ergebnis
{
    bool gelesen = false;
    QByteArray daten;
    QString fehler;
};

// Whether zbarimg can be run.
bool Vorhanden();

// Decodes every picture (written as PNG to a temporary folder), several processes at a time,
// each with its own time-out. The results are in the order of the jobs.
QList<Ergebnis> Lese(const QList<Auftrag> &auftraege, int zeitLimitMs = 60000);

} // namespace ZBarLeser
