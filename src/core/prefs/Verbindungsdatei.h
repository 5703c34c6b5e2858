#pragma once

#include <QByteArray>
#include <QString>

// The connection file "^P.ini": which database the program opens at start-up. Seven fields
// back to back, no header: kind (float), path, database name, host (texts), port (float),
// user name, password (texts). A float is 4 bytes IEEE 754 single precision, big-endian; a
// text is one length byte n and n bytes of UTF-8. The password field is always written empty:
// the password lives in the credential store.
namespace Verbindungsdatei {

constexpr int MaxTextBytes = 255;

struct Felder
{
    int typ = 0;
    QString pfad;
    QString name;
    QString host;
    int port = 0;
    QString user;
    QString password; // the password field as found in the file
};

// How far reading got.
enum class Lesestand {
    Vollstaendig, // all seven fields
    Abgebrochen, // the file ends inside a field, or a field is not what it should be
};

struct Gelesen
{
    Felder felder;
    Lesestand stand = Lesestand::Vollstaendig;
    // Fields read whole, in file order (0 to 7). Fields from this one on keep their defaults
    // (empty texts, port 0) and the kind stays at the caller's value when it was not read.
    int anzahl = 0;
};

// Reads the fields from the bytes of a file. Bytes after the seventh field are ignored. A
// float that is not finite or does not fit an int, a length that runs past the end and a text
// that is not UTF-8 each end the reading at that field.
Gelesen Lese(const QByteArray &daten);

// The bytes of a file holding the fields, with an empty password field. Fails, naming the
// first text that is longer than 255 bytes in UTF-8 in zuLang, when one is.
bool Schreibe(const Felder &felder, QByteArray &daten, QString *zuLang = nullptr);

// The credential store's name for the password of one server connection.
QString SchluesselbundName(const QString &host, int port, const QString &name, const QString &user);

// Writes the file at pfad through QSaveFile. Does nothing and gives false when the file is
// write-protected, or, when it does not exist yet, its folder cannot be written (a missing
// folder is created).
bool SchreibeDatei(const QString &pfad, const QByteArray &daten);

// Whether the program may write the file: for a file that exists, it and its owner-write
// permission; else the folder (or, when the folder is missing, the nearest existing parent).
bool Beschreibbar(const QString &pfad);

} // namespace Verbindungsdatei
