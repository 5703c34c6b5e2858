#pragma once

#include "framework/Datenbank.h"

#include <QSize>
#include <QString>

// The work of the picture-reduction dialog: every stored picture of the chosen lists that is
// wider or higher than the maximum is scaled down to fit it, keeping its aspect ratio, and
// stored again through picture storage (both encodings; on PostgreSQL new large objects).
namespace BildReduktion {

struct Auswahl
{
    bool modelle = false;
    bool lebenslauf = false;
    bool dokumente = false;
    double maxBreite = 1024;
    double maxHoehe = 768;
};

// The number a maximum field holds: its leading number, 0 when it starts with none.
double FeldWert(const QString &text);
// A maximum is usable above 10 pixels.
bool MassGueltig(double wert);

// The size a picture of size alt is scaled to: with f = max(width / W, height / H), each side
// divided by f and cut to whole pixels, but never below 1 pixel. alt itself when the picture
// fits already.
QSize NeueGroesse(const QSize &alt, double maxBreite, double maxHoehe);

enum class Ergebnis {
    KeinBild, // the PNG column holds no picture
    Passt, // fits the maximum
    Reduziert,
    Unlesbar, // stored bytes that do not decode, or a damaged picture: left as they are
};

// Reduces one picture group of the row set's current row of a picture table. The PNG column
// is read (on PostgreSQL its large object); a reduced picture is stored through picture
// storage, with today as the group's changed date where the table has one.
Ergebnis ReduziereBild(const gb::RowSet &rs, const QString &tabelle, const QString &prefix,
                       double maxBreite, double maxHoehe);

// Reduces the chosen lists with the progress window, then reorganises the open database; the
// number of pictures reduced. Each picture is stored on its own; a refused statement raises
// gb::DBFehler, and what was stored until then stays.
int Reduzieren(const Auswahl &auswahl);
// The message that ends a reduction of that many pictures.
QString Fertig(int reduziert);

// Texts of the dialog
QString ResListen();
QString ResModelle();
QString ResMaxGroesseDP();
QString ResMaxBreiteDP();
QString ResMaxHoeheDP();
QString ResReduziere();
QString ResFertig();
QString ResFertigEins();

} // namespace BildReduktion
