#pragma once

#include "core/exchange/Import.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The import of the program's XML exchange file: reading it into a small tree, the check pass
// with its error list and the import pass that writes every model with its sub-records and
// pictures.
namespace ImportXML {

QString ResXMLFehler();
QString ResZeileFehler();
QString ResModelleFehlgeschlagen();

// One element of the file. Text that holds only white space counts only in an element without
// child elements, so the line breaks between elements are never nodes.
struct Knoten
{
    QString name;
    QVector<Knoten> kinder;
    QStringList texte; // the element's text nodes, in order

    // Child nodes: elements and text nodes.
    int KnotenAnzahl() const { return int(kinder.size() + texte.size()); }
    // The text of the only child node; empty when there is none, several, or an element.
    QString Wert() const;
};

// The largest file read: the tree of a larger one would not fit into memory.
constexpr qint64 GroesstDatei = qint64(1) << 30;

struct Datei
{
    bool ok = false;
    Knoten wurzel;
    Import::Dateiformat format; // the writer's formats, as far as the document element names them
    QString fehler; // why it could not be read
    qint64 zeile = 0; // where
};

// Reads a file with QXmlStreamReader. A document type declaration (and so every entity of one)
// is refused, as are files larger than GroesstDatei.
Datei Lies(const QString &pfad);
Datei LiesText(const QByteArray &inhalt);

// Two hexadecimal digits per character code; an odd last digit is dropped, a pair that is no
// hexadecimal number gives no character.
QString DekodierHex(const QString &text);
// A value as the parser delivers it, back to the stored text: the C1 controls that the parser
// makes of the typographic characters' references are those characters again, and the written
// line break "<br>" is a line end.
QString XmlWert(const QString &text);

struct FehlerZeile
{
    int zeile = 0; // the model element's position within its list element, from 1
    QString feld;
    QString text;
};

// The check pass; it writes nothing. Values are read in the formats the file names
// (Datei::format). schritt, when given, is called after each model element.
QVector<FehlerZeile> Teste(const Knoten &wurzel, bool ergaenzen, const QString &ordner,
                           const std::function<void()> &schritt = {},
                           const Import::Dateiformat &format = {});

struct Ergebnis
{
    int geschrieben = 0;
    int bilderUebersprungen = 0;
    QStringList fehlgeschlagen; // "list.line: reason" of the models not written
    QString meldung;            // for the user; empty when all went well
};

// The import pass. Each model element stands or falls whole: its sub-records, the deletion of
// the model it replaces, its row and pictures are written under one savepoint, and a failure
// undoes them before the next model starts; models are grouped into transactions. Which stored
// models are replaced is decided before anything is written.
// With ergaenzen, the preset values the file names and the list lacks are added, inside the
// model's writes.
Ergebnis Importiere(const Knoten &wurzel, bool ueberschreiben, const QString &ordner,
                    const std::function<void()> &schritt = {},
                    const Import::Dateiformat &format = {}, bool ergaenzen = false);

} // namespace ImportXML
