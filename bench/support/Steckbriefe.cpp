/*
 * Fills collections whose models carry everything a data sheet can show: notes, history with spare
 * parts, functions, periods of service, a train and, if wanted, photographs. Datei() and
 * DateiMitPNG() pass Fuelle() to Sammlungen::Datei(), which calls it only when no finished file is
 * there. Contents follow from counters and fixed seeds, so that a collection made again has the
 * same texts and photographs.
 */
#include "support/Steckbriefe.h"

#include "support/BenchBestand.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cmath>

namespace Steckbriefe {

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// quality: -1 for the default, as the program saves a picture.
QByteArray kodiert(const QImage &bild, const char *format, int qualitaet = -1)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    schreiber.setQuality(qualitaet);
    schreiber.write(bild);
    return daten;
}

QString Notiz(int n)
{
    return s("Modell %1: Ausführung mit Digitaldecoder, Sound und Rauchgenerator. Gehäuse "
             "nachlackiert, Griffstangen ergänzt, Kupplungen getauscht. Laufeigenschaften sehr "
             "gut, Motor 2019 gereinigt und geschmiert; Originalkarton mit Einlage vorhanden. "
             "Zweite Zeile der Notiz mit Preis 329,00 € und „Zustand“ – gut erhalten.")
        .arg(n);
}

// png: the photographs as a local file keeps a picture the program stored, as PNG and JPEG.
void Fuelle(gb::Datenbank &db, bool bilder, bool png)
{
    // The models and their list columns come first, since the rows below refer to the returned
    // IDs. What follows runs in one transaction, which spares a commit for each of the many small
    // statements.
    ModellFabrik f(db);
    const QStringList ids = f.VieleModelle(Modelle);
    BenchBestand::FuelleAlleSpalten(db, f, 0);
    const QString aktion = f.Vorgabe(s("Aktion"), s("Revision"));
    gb::Transaktion tx(db);
    int n = 0;
    for (const QString &id : ids) {
        ++n;
        db.SQLExecute(s("UPDATE Modelle SET NotizPlain = ? WHERE ID = ?"), {Notiz(n), id});
        for (int h = 0; h < 2; ++h) {
            // The ID of the history entry is kept because the spare part belongs to the entry, not
            // to the model.
            const QString hist = f.Historie(id,
                                            {{s("Aktion"), aktion},
                                             {s("Datum"), ModellFabrik::Datum(2010 + h, 3, 1)},
                                             {s("Titel"), s("Wartung %1").arg(h + 1)},
                                             {s("Textfeld"), s("Räder gereinigt, geölt")}});
            f.Ersatzteil(hist,
                         {{s("ArtikelNummer"), s("E-%1-%2").arg(n).arg(h)},
                          {s("Anzahl"), 2},
                          {s("Preis"), 1250},
                          {s("Textfeld"), s("Haftreifen")}});
        }
        for (int fn = 0; fn < 3; ++fn)
            f.Funktion(id,
                       {{s("Nummer"), s("F%1").arg(fn)},
                        {s("Wert"), s("Licht %1").arg(fn)},
                        {s("Textfeld"), s("schaltbar")}});
        // The two periods follow each other without a gap: 1960 to 1964, then 1965 to 1969.
        for (int l = 0; l < 2; ++l)
            f.Leben(id,
                    {{s("Dienststelle"), s("Bw Hamm %1").arg(l)},
                     {s("VonDatum"), ModellFabrik::Datum(1960 + 5 * l, 1, 1)},
                     {s("BisDatum"), ModellFabrik::Datum(1964 + 5 * l, 12, 31)},
                     {s("Einsatz"), s("Güterzugdienst")},
                     {s("Umbauten"), s("Indusi nachgerüstet")}});
        // Wagon numbers run from 1 to 9 and start over: model 8 gets 9, model 9 gets 1.
        f.Zug(id, {{s("Titel"), s("Rheingold")}, {s("WagenNr"), QString::number(n % 9 + 1)}});
    }
    if (bilder) {
        // Each photograph is encoded once and one UPDATE without WHERE gives the same set to every
        // model. Values must be added in the order of their placeholders: with png, the PNG of a
        // photograph before its JPEG.
        QStringList setzen;
        QVariantList werte;
        for (int b = 1; b <= FotosJeModell; ++b) {
            const QImage foto = Foto(b);
            if (png) {
                setzen << s("Bild%1PNG = ?").arg(b);
                werte << kodiert(foto, "png");
            }
            setzen << s("Bild%1JPEG = ?, Bild%1Pfad = '/bilder/foto%1.jpg'").arg(b);
            werte << (png ? kodiert(foto, "jpeg") : kodiert(foto, "jpeg", 85));
        }
        db.SQLExecute(s("UPDATE Modelle SET ") + setzen.join(s(", ")), werte);
    }
    if (!tx.Commit())
        qFatal("no commit");
    db.SQLExecute(s("ANALYZE"));
}

} // namespace

// Draws waves, blocks with hard edges and grain, so that the picture compresses more like a
// photograph than flat colour or pure noise would. The seed depends on variante alone, so the same
// variante and size give the same pixels.
QImage Foto(int variante, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QRandomGenerator zufall(quint32(17 + variante));
    for (int y = 0; y < bild.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const double welle = std::sin((x + 90 * variante) / 70.0) * std::cos(y / 55.0);
            // Gives -12 to 11.
            const int korn = int(zufall.bounded(24u)) - 12;
            // Steps of 0, 30 or 60 in blocks of 200 by 150 pixels. For variante 1 the top left
            // pixel has kante 30 and a wave of about 0.96, so its red is 90 + 57 + 30 = 177 before
            // the grain.
            const int kante = ((x / 200 + y / 150 + variante) % 3) * 30;
            // The clamp matters for large pictures: blue gains one every 16 columns and would pass
            // 255 at the right edge of a wide one.
            zeile[x] = qRgb(std::clamp(90 + int(60 * welle) + kante + korn, 0, 255),
                            std::clamp(110 + y / 12 - kante / 2 + korn, 0, 255),
                            std::clamp(140 + x / 16 + int(40 * welle) + korn, 0, 255));
        }
    }
    return bild;
}

// Each variant has a file name of its own, so the collections lie side by side and none replaces
// another.
QString Datei(bool bilder)
{
    return Sammlungen::Datei(bilder ? s("blatt_bilder") : s("blatt_text"),
                             [bilder](gb::Datenbank &db) { Fuelle(db, bilder, false); });
}

QString DateiMitPNG()
{
    return Sammlungen::Datei(s("blatt_bilder_png"),
                             [](gb::Datenbank &db) { Fuelle(db, true, true); });
}

} // namespace Steckbriefe
