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

// Reduces the chosen lists of db with the progress window, then reorganises db; the number of
// pictures reduced. The PNG column of each picture is read (on PostgreSQL its large
// object); a picture that does not decode, fits the maximum or is missing stays as it is. Each
// reduced picture is stored on its own through picture storage, with today as the group's
// changed date where the table has one; a refused statement raises gb::DBFehler, and what was
// stored until then stays.
int Reduzieren(gb::Datenbank &db, const Auswahl &auswahl);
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
