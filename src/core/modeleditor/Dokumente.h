#pragma once

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/Abgleich.h"
#include "framework/Datenbank.h"

#include <QImage>
#include <QString>

// The documents of a model without their list: inserting the four kinds, writing back an
// edited row, new paths for a moved file and carrying a new folder over to the documents that
// lay in the old one, and what may be opened. Each works on the database it is given: every
// read, new ID and write goes there. A write that fails throws gb::DBFehler and leaves the
// database as it was.
namespace Dokumente {

enum Art { URL = 1, Datei = 2, Bild = 3, Notiz = 4 };

// The path of a file in the shell form kept in DateiPfadShell: every character a shell would
// read specially escaped with a backslash. StringUtils::ShellPathKorrektur undoes it.
QString ShellForm(const QString &pfad);

// Each inserts one row under the model and returns its ID.
QString FuegeURLEin(gb::Datenbank &db, const QString &modellID, const QString &titel,
                    const QString &text, const QString &adresse);
// A file or folder: its name as title, its path as text.
QString FuegeDateiEin(gb::Datenbank &db, const QString &modellID, const QString &pfad);
// A picture file with the picture, encoded for db (see BildAuftrag), stored in the row, in one
// transaction.
QString FuegeBildEin(gb::Datenbank &db, const QString &modellID, const QString &pfad,
                     const Hilfsroutinen::BildKodiert &kodiert);
// A note; line feeds are taken out of all three texts.
QString FuegeNotizEin(gb::Datenbank &db, const QString &modellID, const QString &titel,
                      const QString &text, const QString &rtf);

// Writes title, text and RTF into the document with that ID. False when there is none.
bool Aendere(gb::Datenbank &db, const QString &id, const QString &titel, const QString &text,
             const QString &rtf);

// A document's texts as its list row shows them, and as the list read them (basis), for an
// edit beside other clients' writes (see Abgleich).
struct Texte
{
    QString titel;
    QString text;
    QString rtf;
};
Abgleich::Basis Basis(const Texte &geladen);
enum class Ergebnis { Geschrieben, KeinDokument, Konflikt };
// Writes the parts of the row that differ from what the list read: the title ("Titel"), and
// the text with its RTF ("Text"); one that another client changed meanwhile to another value is
// a conflict, and nothing is written. basis follows what was written.
Ergebnis Aendere(gb::Datenbank &db, const QString &id, const Texte &texte, Abgleich::Basis &basis,
                 QVector<Abgleich::Konflikt> *konflikte = nullptr);
// New paths for a file that was chosen again; the RTF text is emptied.
bool SetzePfade(gb::Datenbank &db, const QString &id, const QString &titel, const QString &text,
                const QString &pfad, const QString &shellPfad);

// Carries a new folder over: every document of every model whose path lies in the folder of
// the old file (or below it) gets the same rest of path under the folder of the new file. The
// folder is replaced only at the start of a path and only once: a document that already lies
// in the new folder (when that lies inside the old one) keeps its path. One transaction. The
// number of documents changed.
int UebertrageOrdner(gb::Datenbank &db, const QString &alteDatei, const QString &neueDatei);

// The stored shell path of a file document as a native path (backslash escapes undone).
QString DateiPfad(const QString &shellPfad);
// Whether a file may be handed to the desktop to open: an existing ordinary file that the
// desktop would not run (not executable, no desktop entry). Folders, devices and programs are
// refused.
bool IstOeffenbar(const QString &pfad);

QString ResNichtOeffenbar();

} // namespace Dokumente
