#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// The program's fixed pictures: PNG files in the resources folder beside the program, each
// read at most once per run after it has loaded. An accessor gives a null picture when its
// file is missing or unreadable, and tries the file again at its next call.
namespace Bilder {

// The picture of that name ("KalenderIcon" for "KalenderIcon.png").
QPixmap Bild(const QString &name);
// The names of all 58 pictures.
QStringList Namen();
// Forgets the loaded pictures (tests that move the resources folder).
void LeereCache();

// Icons; each has a twin for dark mode that the control's open handler hands over.
QPixmap KalenderIcon();
QPixmap KalenderIconDark();
QPixmap Linkspfeil();
QPixmap LinkspfeilDark();
QPixmap Rechtspfeil();
QPixmap RechtspfeilDark();
QPixmap LinksPfeilGross();
QPixmap LinksPfeilGrossDark();
QPixmap RechtsPfeilGross();
QPixmap RechtsPfeilGrossDark();
QPixmap Hochpfeil();
QPixmap HochpfeilDark();
QPixmap Tiefpfeil();
QPixmap TiefpfeilDark();
QPixmap RechtsMittel();
QPixmap RechtsMittelDark();
QPixmap ErsatzteilBild();
QPixmap ErsatzteilBildDark();
QPixmap MailIcon();
QPixmap MailIconDark();
QPixmap WebIcon();
QPixmap WebIconDark();
QPixmap QrCodeIcon();
QPixmap QrCodeIconDark();

// Bevel-button faces for dark mode, by the button size in pixels.
QPixmap Enabled18x18();
QPixmap Enabled20x20();
QPixmap Enabled21x20();
QPixmap Enabled21x21();
QPixmap Enabled22x18();
QPixmap Enabled22x22();
QPixmap Enabled24x24();
QPixmap Enabled26x18();
QPixmap Enabled43x20();
QPixmap Enabled45x22();
QPixmap Enabled50x22();
QPixmap Enabled80x20();
QPixmap Enabled150x20();
QPixmap Disabled18x18();
QPixmap Disabled20x20();
QPixmap Disabled21x20();
QPixmap Disabled21x21();
QPixmap Disabled22x18();
QPixmap Disabled22x22();
QPixmap Disabled24x24();
QPixmap Disabled26x18();
QPixmap Disabled43x20();
QPixmap Disabled45x22();
QPixmap Disabled50x22();
QPixmap Disabled80x20();
QPixmap Disabled150x20();

// The about box.
QPixmap Aboutbild();
QPixmap SchriftzugLin();

} // namespace Bilder
