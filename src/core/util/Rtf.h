#pragma once

#include <QString>

class QTextDocument;

// Styled text to RTF and back. The styles carried are those of the note editor: font family
// and size, bold, italic, underline, strike-out, text and background colour, super- and
// subscript, paragraph alignment, indents and spacing. Every character of the text survives
// the round trip.
namespace Rtf {

QString Schreibe(const QTextDocument &dokument);

// Replaces the document's content by the RTF's. False, with the reason in fehler, when the
// text is no RTF or nests too deeply; the document is then left empty.
bool Lese(const QString &rtf, QTextDocument &dokument, QString *fehler = nullptr);

// The generator group that our writer puts into the header. Its escapes mean code points, so
// the clean-up for older notes (StringUtils::KorrLinuxToRTF) leaves such RTF alone.
QString Kennung();
bool VonUns(const QString &rtf);

// Where the fall-back characters after a Unicode escape end, from pos just past the escape:
// anzahl units (a character, a hexadecimal escape or a control word), never past a brace. A
// writer that declared no count ("\ucN", anzahl < 0) puts a "?" or a hexadecimal escape there
// or nothing: one such unit is skipped, other text is not.
qsizetype ErsatzEnde(const QString &rtf, qsizetype pos, int anzahl);

} // namespace Rtf
