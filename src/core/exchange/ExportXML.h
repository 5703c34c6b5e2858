#pragma once

#include "core/mainlist/ListenQuelle.h"
#include "core/rescue/SchreibschutzLuecken.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace gb {
class Datenbank;
}

// The exchange file: whole models with their sub-records, written byte for byte by hand (the
// XML import reads it back), the pictures as JPEG files beside it.
namespace Export {

// The scope question, the save dialog and the file of the models of the list's rows (their
// record IDs in the hidden column).
void ExportiereXML(gb::Datenbank &db, const ListenQuelle &liste, const QString &name,
                   bool ganzeListe);
// The same for one model, without the question (the model editor).
void ExportiereXML(gb::Datenbank &db, const QString &id, const QString &name);

// The file of db's models with these IDs, in this order; pictures go into its folder. False
// (and no exchange file) when a file cannot be written. schritt runs after every model. In a
// read-only run a model that meets damage is left out whole, its ID put into ausgelassen.
// ausDateien gets the models' pictures it took from their files, the database holding no bytes
// of them.
bool SchreibeXML(gb::Datenbank &db, const QString &pfad, const QStringList &ids,
                 const std::function<void()> &schritt = {}, QStringList *ausgelassen = nullptr,
                 Schreibschutz::AusDateien *ausDateien = nullptr);

// The pieces of the file.
// The document element's start tag: the program's name, with attributes naming the formats the
// values are written in (date format, decimal separator and places of amounts) and the
// language whose words name the elements, so that a database of other settings, or a program
// in another language, reads them as meant.
QString Dokumentanfang(const QString &sprache);
QString SetzeStartTag(const QString &titel);
QString SetzeEndeTag(const QString &titel);
// Two upper-case hexadecimal digits per character; characters above U+00FF give nothing.
QString KodierHex(const QString &text);
// A value as an element holds it: the XML text conversion, with the angle brackets it leaves
// written as character references.
QString XMLWert(const QString &text);
// The JPEG file name of a picture: title, record ID and ".jpg"; empty when the ID is not made
// of letters, digits, "-" and "_" only or the title holds a path separator (such a picture is
// left out).
QString BildDateiname(const QString &titel, const QString &id);

QString ResListe();
// In one shipped language; the empty code is the interface's.
QString ResZeile(QStringView sprache = {});

} // namespace Export
