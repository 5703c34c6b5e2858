#pragma once

#include "framework/Datenbank.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A small collection for the database copies, and a complete picture of a database to compare
// before and after.
namespace KopierFixture {

QByteArray PngBild(int breite, int hoehe, Qt::GlobalColor farbe);
QByteArray JpegBild(int breite, int hoehe, Qt::GlobalColor farbe);

// What Befuelle wrote, for the tests that look at single rows.
struct Inhalt
{
    QString modellMitBildern; // pictures 1 (PNG and JPEG) and 2 (an empty picture)
    QString modellOhneBilder;
    QString historieOhneDatum; // Datum NULL
    QString leben; // with a picture
    QString doku; // with a picture
    QByteArray png;
    QByteArray jpeg;
    QByteArray lebenPng;
    QByteArray dokuJpeg;
};

// Adds two models with all kinds of sub-record, pictures, a NULL date, text beyond ASCII, and
// the settings rows that the copy into a server leaves behind (an empty value, the paper
// format) next to one that it takes (the empty-value marker). The database holds the
// program's tables already.
Inhalt Befuelle(gb::Datenbank &db);

// Every row of the 13 tables as "column=value|..." texts, sorted; pictures as their length and
// hash (on a server the content of the large object, "<fehlt>" for one that is gone), NULL as
// "<null>".
using Abbild = QMap<QString, QStringList>;
Abbild Abbilden(gb::Datenbank &db);

// What a copy makes of the picture: NULL dates become the invalid date; into a server the
// settings rows with an empty value and the paper format stay behind.
Abbild NachKopie(Abbild a, bool zumServer);

// The number of large objects of a server database.
qint64 GrosseObjekte(gb::Datenbank &db);

} // namespace KopierFixture
