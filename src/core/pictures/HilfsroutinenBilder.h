#pragma once

#include "framework/Datenbank.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Storage of record pictures.
//
// A picture group is a column prefix of one of the tables that hold pictures: "Bild1" to
// "Bild4" of Modelle, "Bild" of Lebenslauf and Dokumente. Its columns are <prefix>PNG,
// <prefix>JPEG and, outside Dokumente, <prefix>Pfad, <prefix>Eingearbeitet and
// <prefix>Geaendert. Every picture is stored twice: on SQLite as PNG and as JPEG bytes in the
// two columns, on PostgreSQL as two large objects that both hold the JPEG encoding, their IDs
// in the two columns. Stored bytes are decoded by their content.
//
// Table and group names are checked against this fixed list before they go into a statement;
// anything else raises gb::DBFehler before any write. Writes join the caller's transaction
// when one is open (and never commit it), else they run in one of their own, so that a
// failure never leaves a column naming a large object that is gone or was never made.
namespace Hilfsroutinen {

// How far decoding got.
enum class BildFehler {
    Keiner,
    KeinBild, // empty, or no picture format that can be read
    Beschaedigt, // a damaged or incomplete picture (a truncated file)
    ZuGross, // larger than the program decodes (see BildGrenzeMB)
};

// The most memory one decoded picture may take.
constexpr int BildGrenzeMB = 256;
// Gives the image readers that limit. A setting of the whole process: set once at start-up,
// before any worker decodes.
void SetzeBildGrenze();

// Decodes an encoded picture (PNG, JPEG or any other format the platform reads) by its
// content, within BildGrenzeMB. A damaged picture of which a part could be decoded comes back
// with that part and the error Beschaedigt; otherwise an error gives a null picture.
QImage BildAusDaten(const QByteArray &daten, BildFehler *fehler = nullptr);
// The same no larger than passt (proportions kept); a smaller picture comes at its own size.
QImage BildAusDaten(const QByteArray &daten, const QSize &passt, BildFehler *fehler = nullptr);
// The size a picture of the stored size is wanted at; an invalid size: as stored.
using BildGroesseFn = std::function<QSize(const QSize &gespeichert)>;
// The same at the size groesseFn gives (a JPEG decodes far quicker at a fraction of its size);
// gespeichert receives the size the picture is stored at when it decodes.
QImage BildAusDaten(const QByteArray &daten, const BildGroesseFn &groesseFn, QSize *gespeichert,
                    BildFehler *fehler = nullptr);
// Whether the stored bytes of a picture read to their end without a fault that its decoder
// finds, checked at a fraction of the cost of drawing it (HilfsroutinenBildPruefen.cpp): a
// JPEG's entropy-coded data decoded to its end mark without a complaint, each block's
// coefficients and none of the inverse transforms; a PNG's chunks each matching its CRC, and its
// image data inflating, by the zlib stream's own check sum, to exactly the rows its header
// gives. Bytes of another format count as sound. puffer is scratch space that the caller keeps
// for the next picture (on any thread, one for each).
bool BildDatenGanz(QByteArrayView daten, std::vector<unsigned char> &puffer);
// The message for a failed picture: "^1" takes the file name.
QString BildFehlerText(BildFehler fehler, const QString &name);

// Opens the picture file at a native path. An empty path, a missing file, a file that is no
// picture, a damaged or incomplete one and one too large give a null picture; fehler tells
// which (Keiner for an empty path or a missing file).
QImage GetBildByPfad(const QString &pfad, BildFehler *fehler = nullptr);
QImage GetBildByPfad(const QString &pfad, const BildGroesseFn &groesseFn, QSize *gespeichert,
                     BildFehler *fehler = nullptr);

// A picture with an alpha channel: the picture itself when it has one, else a copy of equal
// size and resolution that has one. A null picture stays null.
QImage ModernizePicture(const QImage &bild);

// True when the current model row's "Bild" + n + "Pfad" is not empty (n from 1 to 4).
bool IsPictureAvailable(const gb::RowSet &rs, qint64 n);

// The writes below go to the database db they are given, whose row the row set holds.

// Stores a picture into the group of the row set's current row (identified by its ID) in both
// encodings, then its origin: with an empty shell path the group's Pfad column, the row's own
// Eingearbeitet and Geaendert and the group's two dates; with a shell path (documents only)
// DateiPfadAbs and DateiPfadShell. On PostgreSQL the new picture gets two new large objects
// and the group's old ones are unlinked, so that nothing of the old picture remains. A null
// picture changes nothing and gives false. The row set is not refreshed.
bool BildSpeichern(gb::Datenbank &db, const gb::RowSet &rs, const QString &tabelle,
                   const QString &prefix, const QImage &bild, const QString &pfad,
                   const QString &shellPfad, const QDateTime &eingearbeitet,
                   const QDateTime &geaendert);
// A picture in the encodings it is stored in: on a local file the PNG and the JPEG, on a
// server the JPEG alone (kept twice). Made without the database, so on any thread, before the
// row is written: a picture that fails to encode then writes nothing.
struct BildKodiert
{
    QByteArray png; // empty for a server
    QByteArray jpeg;
    QSize groesse;
};
// Whether db keeps a PNG beside the JPEG (a local file).
bool MitPNG(const gb::Datenbank &db);
// Both encodings, the JPEG at the encoder's default quality; nothing when either fails (a null
// picture, one the encoder cannot write). With beiseite the JPEG is made on a worker while this
// thread makes the PNG, so that one picture takes only as long as its PNG; a worker that has not
// begun it by then leaves it to this thread, so the call never waits on a queue.
std::optional<BildKodiert> KodiereBild(const QImage &bild, bool mitPNG, bool beiseite = false);
// BildSpeichern with the picture already encoded for db; raises gb::DBFehler when it was
// encoded for the other kind. The row's other columns of dazu are written in the same
// statement: on a local file every statement on a row writes its pictures again.
bool BildSpeichern(gb::Datenbank &db, const gb::RowSet &rs, const QString &tabelle,
                   const QString &prefix, const BildKodiert &kodiert, const QString &pfad,
                   const QString &shellPfad, const QDateTime &eingearbeitet,
                   const QDateTime &geaendert, const gb::DatabaseRow &dazu = {});
// The values of a group's PNG and JPEG columns for a row about to be inserted with the
// picture: on a local file the two encodings, on a server two new large objects (so call it
// inside the insert's transaction). Raises gb::DBFehler when it was encoded for the other kind.
std::pair<QVariant, QVariant> BildSpalten(gb::Datenbank &db, const BildKodiert &kodiert,
                                          const QString &prefix);
// Replaces only the two encodings of a group of the row with that ID; the path and the dates
// stay, except that a valid geaendert becomes the group's changed date (not in Dokumente,
// which has none).
bool BildErsetzen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                  const QString &prefix, const QImage &bild,
                  const QDateTime &geaendert = QDateTime());
// The same with the picture already encoded for db.
bool BildErsetzen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                  const QString &prefix, const BildKodiert &kodiert,
                  const QDateTime &geaendert = QDateTime());

// Loads the picture of a group of the current row: the PNG column, when that gives none the
// JPEG column. On SQLite the picture comes with an alpha channel, and when neither column
// gives one the picture file named by DateiPfadAbs (dokument set) or the group's Pfad column
// is opened. On PostgreSQL a missing or empty large object gives none, without the file.
QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument);
// The same decoded at the size groesseFn gives for the stored size, which gespeichert receives;
// smaller than stored, from the JPEG copy where there is one (BildQuelle::kopie). ausDatei, where
// given, receives whether the picture came from its file.
QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument,
                 const BildGroesseFn &groesseFn, QSize *gespeichert, bool *ausDatei = nullptr);
// Whether jpeg is the JPEG copy stored beside the PNG picture png: a complete JPEG stream of
// the size the PNG's header gives. Every writer of a local file stores both encodings of one
// picture (the JPEG at the same default quality the program saves any JPEG at), so the copy
// serves wherever the picture is wanted as JPEG or drawn smaller than stored. deckend receives
// whether the PNG can have no transparent pixel, which the copy would lose.
bool IstJPEGKopie(const QByteArray &png, const QByteArray &jpeg, bool *deckend = nullptr);

// What BildLaden decodes first, read from the current row, so that the decoding can run on
// another thread: the PNG column's bytes, else the JPEG column's.
struct BildQuelle
{
    QByteArray daten;
    QString spalte;
    bool alpha = false; // comes with an alpha channel, as BildLaden gives it on SQLite
    // On a local file, the JPEG column when it is the copy of an opaque PNG in daten: decoded
    // in its place for a size smaller than stored.
    QByteArray kopie;
};
BildQuelle BildQuelleLesen(const gb::RowSet &rs, const QString &prefix);
// The same from a row of a local file, read with the row set's own connection (on any thread).
BildQuelle BildQuelleLokal(const gb::RowSet &rs, const QString &prefix);
// Decodes it as BildLaden would (on any thread). A null picture when it gives none: BildLaden
// then tries the other sources.
QImage BildDekodieren(const BildQuelle &quelle, const BildGroesseFn &groesseFn, QSize *gespeichert,
                      BildFehler *fehler = nullptr);
// The bytes both encodings of these groups of a model take in a local file, from its row's
// header: the pictures themselves are not read. Groups outside the fixed list raise DBFehler.
qint64 GespeicherteBytes(gb::Datenbank &db, const QString &modellID, const QStringList &gruppen);
// The stored bytes of one encoding of the current row (a <prefix>PNG or <prefix>JPEG column),
// undecoded; empty when there are none or the large object is gone.
QByteArray BildSpalteDaten(const gb::RowSet &rs, const QString &spalte);
// One stored encoding of the current row (a <prefix>PNG or <prefix>JPEG column) decoded;
// a null picture when it is empty, gone or does not decode (fehler tells which).
QImage LadeBildSpalte(const gb::RowSet &rs, const QString &spalte,
                      const BildGroesseFn &groesseFn = {}, QSize *gespeichert = nullptr,
                      BildFehler *fehler = nullptr);

// Releases the stored pictures of a picture group for every row from the row set's current
// row to its end (the row set is left past its last row). On PostgreSQL the large objects the
// rows name now are unlinked; on both kinds the encodings become NULL and, unless pfadBehalten
// is set, the group's Pfad column the empty text (Dokumente has no path column; its paths are
// never written). The dates stay. The row set must hold the table's ID. Files on disk are not
// touched.
void BildLoeschen(gb::Datenbank &db, gb::RowSet &rs, const QString &tabelle, const QString &gruppe,
                  bool pfadBehalten);
// The same for several groups of one table in one pass.
void BildLoeschen(gb::Datenbank &db, gb::RowSet &rs, const QString &tabelle,
                  const QStringList &gruppen, bool pfadBehalten);
// What BildLoeschen sets in a row of a local file for the groups (the path not kept), to go
// with the row's other columns into one statement. Raises gb::DBFehler on a server, whose
// pictures' objects are unlinked first.
gb::DatabaseRow BildLeer(const gb::Datenbank &db, const QString &tabelle,
                         const QStringList &gruppen);

// Texts
QString ResKeineBildgruppe();
QString ResKeinBild();
QString ResBildBeschaedigt();
QString ResBildZuGross();

} // namespace Hilfsroutinen
