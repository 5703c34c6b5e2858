#pragma once

#include <QByteArray>
#include <QString>

// The MacRoman character set (the classic Mac OS encoding), from our own table.
namespace MacRoman {

// Bytes to text; every byte has a character.
QString ZuText(const QByteArray &bytes);
// Text to bytes; a character that MacRoman cannot hold becomes the byte of ersatz.
QByteArray AusText(const QString &text, char ersatz = '?');

} // namespace MacRoman
