#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The interface languages the program ships, and a localisable text in each of them whatever
// the interface shows: a file named in the words of one language is read in another.
namespace Sprachen {

// A localisable text as QT_TRANSLATE_NOOP3 gives it: the English text and its constant's name.
struct Quelle
{
    const char *text;
    const char *name;
};

// "en", the texts in the code, then the language of every catalogue the program carries.
QStringList Alle();

// The language whose texts the interface shows now.
QString Oberflaeche();

// The text in one shipped language; an empty code is the interface's language, a code the
// program does not ship gives the English text.
QString Text(QStringView sprache, const char *kontext, Quelle quelle);

} // namespace Sprachen
