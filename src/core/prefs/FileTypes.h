#pragma once

#include <QString>
#include <QStringList>

// The program's file types, by which the open and save dialogs filter. A dialog names the
// types by their display names, several separated by ";".
namespace FileTypes {

struct FileType
{
    QString Name; // the name the dialog filters name the type by (fixed, not translated)
    QString Extensions; // each with its leading ".", separated by ";"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    QString UTI;
    QString ConformsTo;
    bool Imported = false;

    // "*.jpg" for ".jpg", one per extension.
    QStringList Muster() const;
    // The name the dialogs show, in the interface language.
    QString Anzeige() const;
    // One entry of a file dialog's filter: "shown name (*.ext ...)".
    QString Filter() const;
};

// Registers the thirteen types; called once in the early start-up. Later calls change nothing.
void Initialize();

const FileType *TextDatei();
const FileType *BildJpeg();
const FileType *BildP();
const FileType *BildMacpict();
const FileType *BildBmp();
const FileType *BildGif();
const FileType *XMLDatei();
const FileType *HTMLDatei();
const FileType *PDFDatei();
const FileType *BildPng();
const FileType *Untitled();

// The file dialog filter for display names separated by ";": one entry per known type, led by
// an entry of all of them when there are several. Empty (all files) when no name is known.
QString DialogFilter(const QString &namen);

} // namespace FileTypes
