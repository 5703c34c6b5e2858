#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The encodings in which a PDF document writes its text.
enum class PdfKodierung {
    UTF8,
    WindowsLatin1, // code page 1252, the PDF WinAnsiEncoding of the standard fonts
};

namespace PdfText {

// The text in the encoding. A character that Windows Latin-1 lacks becomes "?", a surrogate pair
// counting as one character, so that widths and written bytes agree.
QByteArray Kodiere(QStringView text, PdfKodierung kodierung);

// The code of one character in the encoding: its byte in Windows Latin-1 (63 for "?" when it
// has none), its code point in UTF-8.
uint ZeichenCode(char32_t zeichen, PdfKodierung kodierung);

// The characters of the text as code points (surrogate pairs joined).
QList<char32_t> CodePunkte(QStringView text);

} // namespace PdfText
