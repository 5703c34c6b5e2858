#pragma once

#include <QString>
#include <QStringList>

namespace gb {
class Datenbank;
}

#include <span>

// The 28 kinds of preset values (column Art of Vorgabewerte): their keys, the texts that name
// them, the columns that refer to their values and what contact details they carry; the
// mapping of a kind list's text back to its key; and whether a record uses a value.
namespace VorgabeArten {

enum class Kontakt {
    Keine, // no window shows or edits contact details
    Notiz, // the note only
    Adresse, // the whole address card with the note
};

struct Spalte
{
    const char *tabelle;
    const char *spalte;
};

struct Art
{
    const char *key;
    QString (*name)(); // the kind's name text (the preset editor's title)
    QString (*listenText)(); // its text in the preferences' kind list
    std::span<const Spalte> spalten; // the columns that hold IDs of its values
    Kontakt kontakt;
};

// The texts of the preferences window that name two kinds in its kind list.
QString ResOrt();
QString ResFunktionen();

// The key of the kind whose list text (in the current language) equals the text; the first
// in list order wins; empty for none.
QString KeyVonListenText(const QString &text);
// The 28 list texts, in list order.
QStringList ListenTexte();

// Whether any record holds the value's ID in a column that refers to a preset value: models,
// history entries, spare parts (kind and maker), decoder functions, train memberships and the
// paint scheme of life-log entries; in db.
bool InBenutzung(gb::Datenbank &db, const QString &id);

} // namespace VorgabeArten
