#pragma once

#include "core/exchange/ExportDatei.h"
#include "framework/Datenbank.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// What the exchange file and the web pages share: pictures taken from a row and written as
// JPEG files, safe file names, the check of the target folder.
namespace ExportIntern {

// A stored picture: JPEG bytes as stored (written unchanged; beside a PNG only its JPEG copy),
// PNG bytes to encode, or a picture to encode.
struct BildQuelle
{
    QByteArray jpeg;
    QByteArray png;
    QImage bild;
    bool Leer() const { return jpeg.isEmpty() && png.isEmpty() && bild.isNull(); }
};

// The picture of a group of the current row, in the order the program loads it: the PNG
// column, else the JPEG column, else the linked file; beside a PNG, the JPEG column when it is
// the PNG's copy (Hilfsroutinen::IstJPEGKopie).
BildQuelle LeseBild(const gb::RowSet &rs, const QString &prefix, bool dokument);
// The same taking a server's objects from those read ahead (DBInterface::DBSelBildObjekte) where
// they are among them.
BildQuelle LeseBild(const gb::RowSet &rs, const QString &prefix, bool dokument,
                    const QHash<qint64, QByteArray> &objekte);

// The same for these groups ("Bild1" to "Bild4") of a model of a local file, in one pass over
// its row, through a connection to the file of the calling thread's own. False when they cannot
// be read (nor when a group is not one of those four).
bool LeseModellBilder(gb::Datenbank &db, const QString &id, const QStringList &gruppen,
                      std::vector<BildQuelle> &quellen);
// The columns of one of those groups of a model alone, for LeseBild: a picture after it in the
// row that cannot be read costs this one nothing. Throws gb::DBFehler, also for a group that is
// none of those four.
gb::RowSet LeseBildSpalten(gb::Datenbank &db, const QString &id, const QString &gruppe);

enum class BildErgebnis { Geschrieben, Unbrauchbar, Fehler };
// Writes the picture as JPEG file (through QSaveFile). Stored JPEG bytes that decode are
// written unchanged; a picture that does not decode or has no height is Unbrauchbar (nothing
// written); Fehler when the file cannot be written.
BildErgebnis SchreibeJPEG(const BildQuelle &quelle, const QString &pfad,
                          Sichern sichern = Sichern::Sofort);

// What those two write, made in memory (on any thread): the bytes of the file when Geschrieben.
BildErgebnis JPEGDaten(const BildQuelle &quelle, QByteArray &jpeg);
BildErgebnis VorschauDaten(const BildQuelle &quelle, int hoehe, QByteArray &jpeg);
// Writes bytes made so as a file: Geschrieben or Fehler.
BildErgebnis SchreibeDaten(const QByteArray &jpeg, const QString &pfad, Sichern sichern);

// A date column as the preference date format shows it; empty for the invalid date. Stored
// dates before 1716 (the invalid date among them) are known empty without being parsed.
QString DatumText(const gb::RowSet &rs, const QString &spalte, qint64 format);

// Whether a record ID may become part of a file name: letters, digits, "-" and "_" only.
bool SichereID(const QString &id);
// "&", "<" and ">" as character references, nothing else changed.
QString NurKlammern(const QString &text);
// Whether files may be written into the folder of the path (by its permission bits).
bool OrdnerBeschreibbar(const QString &pfad);

} // namespace ExportIntern
