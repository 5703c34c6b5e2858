#pragma once

#include <QtGlobal>

// The one table of characters and their numbers that the markup references and the RTF
// escapes share. Its typographic block uses numbers of its own (131 for the double dagger,
// 135 for the per mille sign, 137 for the macron), not code points.
namespace Zeichentabelle {

// The number under which the markup conversion writes the character, 0 when it has none.
int ReferenzNummer(char32_t zeichen);
// The character that a markup reference of that number stands for, 0 when none.
char32_t ZeichenZuNummer(char32_t nummer);
// The character that the RTF escape of that number stands for in stored notes, 0 when none.
char32_t RtfZeichen(qint64 nummer);
// The character of the typographic block with that number, 0 when none.
char32_t BlockZeichen(char32_t nummer);

} // namespace Zeichentabelle
