/*
 * Reads and writes the settings for list display, printing, the data sheet, export and HTML
 * headings, each kept as text in a row of number 1. Getters supply the default themselves, so
 * reading a setting that has no row writes nothing. Setters turn numbers and flags into text and
 * drop the result of SpeichereFeld, so a refused write is not visible to their caller. Two
 * settings need more than one row or key: the list colour has a key for each appearance, and the
 * page set-up counts only together with its platform mark and its length.
 */
#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/VoreinstellungenWerte.h"
#include "core/util/HilfsroutinenBasis.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <algorithm>

using namespace VoreinstellungenWerte;

namespace {

// The platform number with "22" appended as text, not added: a platform number of 3 gives "322".
// SetPapierformat stores this mark and GetPapierformat compares with it, so a change to its form
// makes page set-ups stored before it read as empty.
QString plattformMarke()
{
    return GanzzahlText(Hilfsroutinen::GetTargetOS()) + QStringLiteral("22");
}

} // namespace

QString Voreinstellungen::GetSchriftArtBildschirm()
{
    return LadeText(QStringLiteral("ListSchriftArtBildschirm"), QStringLiteral("System"));
}

void Voreinstellungen::SetSchriftArtBildschirm(const QString &wert)
{
    SpeichereFeld(QStringLiteral("ListSchriftArtBildschirm"), wert);
}

qint64 Voreinstellungen::GetSchriftGroesseBildschirm()
{
    // The default here is 0, while the printer's font size starts at 10.
    return LadeGanzzahl(QStringLiteral("ListSchriftGroesseBildschirm"), 0);
}

void Voreinstellungen::SetSchriftGroesseBildschirm(qint64 wert)
{
    SpeichereFeld(QStringLiteral("ListSchriftGroesseBildschirm"), GanzzahlText(wert));
}

QString Voreinstellungen::GetSchriftArtDrucker()
{
    return LadeText(QStringLiteral("ListSchriftArtDrucker"), QStringLiteral("System"));
}

void Voreinstellungen::SetSchriftArtDrucker(const QString &wert)
{
    SpeichereFeld(QStringLiteral("ListSchriftArtDrucker"), wert);
}

qint64 Voreinstellungen::GetSchriftGroesseDrucker()
{
    return LadeGanzzahl(QStringLiteral("ListSchriftGroesseDrucker"), 10);
}

void Voreinstellungen::SetSchriftGroesseDrucker(qint64 wert)
{
    SpeichereFeld(QStringLiteral("ListSchriftGroesseDrucker"), GanzzahlText(wert));
}

bool Voreinstellungen::GetListHintergrund()
{
    return LadeFlag(QStringLiteral("ListHintergrund"), true);
}

void Voreinstellungen::SetListHintergrund(bool wert)
{
    SpeichereFeld(QStringLiteral("ListHintergrund"), Flag(wert));
}

bool Voreinstellungen::DunkleDarstellung()
{
    // Without a GUI application there is no palette to ask, and the light appearance is assumed.
    if (!qGuiApp)
        return false;
    const QPalette p = QGuiApplication::palette();
    // Dark means that the window background is darker than the text on it: lightness 50 under text
    // of 220 is dark, 240 under 0 is light, and equal values count as light.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor Voreinstellungen::GetListFarbe()
{
    return GetListFarbe(DunkleDarstellung());
}

// Reads "red,green,blue" from the key of the chosen appearance. A stored "300,20" gives 255, 20,
// 0: the first part is clamped and the missing third stays 0. Parts after the third are ignored.
// One part that is no number discards the whole stored colour, not just that part, and the default
// of the same appearance is returned.
QColor Voreinstellungen::GetListFarbe(bool dunkel)
{
    const QColor vorgabe = dunkel ? QColor(52, 52, 52) : QColor(237, 243, 254);
    QString wert;
    if (!LadeFeld(dunkel ? QStringLiteral("ListFarbeDark") : QStringLiteral("ListFarbe"), wert))
        return vorgabe;
    // Red, green and blue; a missing component is 0, one that is no number spoils the colour.
    const QStringList felder = wert.split(QLatin1Char(','));
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < felder.size(); ++i) {
        if (!Zahl(felder.at(i)))
            return vorgabe;
        // Clamped while still 64 bits wide, so a huge stored number becomes 255 instead of
        // wrapping in the cast to int; QColor needs components from 0 to 255.
        rgb[i] = static_cast<int>(std::clamp<qint64>(Ganzzahl(felder.at(i), 0), 0, 255));
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void Voreinstellungen::SetListFarbe(const QColor &farbe)
{
    SetListFarbe(farbe, DunkleDarstellung());
}

void Voreinstellungen::SetListFarbe(const QColor &farbe, bool dunkel)
{
    // Converted first, so a colour given as HSV or CMYK is stored by its RGB parts too. The alpha
    // value is not stored. The light default would be written as "237,243,254", the form that
    // GetListFarbe splits at the commas.
    const QColor rgb = farbe.toRgb();
    SpeichereFeld(dunkel ? QStringLiteral("ListFarbeDark") : QStringLiteral("ListFarbe"),
                  QStringLiteral("%1,%2,%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue()));
}

QString Voreinstellungen::GetPapierformat()
{
    // Asks for the keys held at this moment, not those of the last event handled. The test of
    // qGuiApp comes first because the query needs a running GUI application.
    const bool umschalt
        = qGuiApp && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    return GetPapierformat(umschalt);
}

QString Voreinstellungen::GetPapierformat(bool umschalt)
{
    // Holding Shift brings the page set-up dialog back.
    if (umschalt)
        return QString();
    // The mark is checked before the format is loaded. With no DruckerOS row the text is empty and
    // never equals the mark, which ends in "22", so a format without a mark is not used.
    if (GetDruckerOS() != plattformMarke())
        return QString();
    QString format;
    if (!LadeFeld(QStringLiteral("Papierformat"), format))
        return QString();
    return IsPapierformatOK(format) ? format : QString();
}

// Stores three rows that belong together: the format, its length in UTF-8 bytes and the platform
// mark. GetPapierformat hands the format out only if the other two fit, so a format must be
// written through this method and not by its row alone.
void Voreinstellungen::SetPapierformat(const QString &format)
{
    SpeichereFeld(QStringLiteral("Papierformat"), format);
    // Counts bytes, not characters: "Maß" is stored with length 4. IsPapierformatOK has to count
    // the same way, or formats with such characters would be rejected.
    SpeichereFeld(QStringLiteral("PapierformatPruef"), GanzzahlText(format.toUtf8().size()));
    SetDruckerOS(plattformMarke());
}

// Compares the stored length with that of the loaded format, which catches a text that was cut or
// lengthened, but not one changed at equal length. A format without a length row is accepted; a
// length that is no number rejects it.
bool Voreinstellungen::IsPapierformatOK(const QString &format)
{
    QString pruef;
    if (!LadeFeld(QStringLiteral("PapierformatPruef"), pruef))
        return true;
    const std::optional<double> laenge = Zahl(pruef);
    return laenge && *laenge == static_cast<double>(format.toUtf8().size());
}

QString Voreinstellungen::GetDruckerOS()
{
    return LadeText(QStringLiteral("DruckerOS"), QString());
}

void Voreinstellungen::SetDruckerOS(const QString &wert)
{
    SpeichereFeld(QStringLiteral("DruckerOS"), wert);
}

bool Voreinstellungen::GetDruckenCUPS()
{
    // Off until switched on, whereas PDF printing below is on by default.
    return LadeFlag(QStringLiteral("DruckenCUPS"), false);
}

void Voreinstellungen::SetDruckenCUPS(bool wert)
{
    SpeichereFeld(QStringLiteral("DruckenCUPS"), Flag(wert));
}

bool Voreinstellungen::GetDruckenPDF()
{
    return LadeFlag(QStringLiteral("DruckenPDF"), true);
}

void Voreinstellungen::SetDruckenPDF(bool wert)
{
    SpeichereFeld(QStringLiteral("DruckenPDF"), Flag(wert));
}

bool Voreinstellungen::GetSteckbriefSeite()
{
    return LadeFlag(QStringLiteral("SteckbriefSeite"), false);
}

void Voreinstellungen::SetSteckbriefSeite(bool wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefSeite"), Flag(wert));
}

bool Voreinstellungen::GetSteckbriefTrenn()
{
    return LadeFlag(QStringLiteral("SteckbriefTrenn"), false);
}

void Voreinstellungen::SetSteckbriefTrenn(bool wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefTrenn"), Flag(wert));
}

bool Voreinstellungen::GetSteckbriefFormatiert()
{
    return LadeFlag(QStringLiteral("SteckbriefFormatiert"), false);
}

void Voreinstellungen::SetSteckbriefFormatiert(bool wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefFormatiert"), Flag(wert));
}

qint64 Voreinstellungen::GetSteckbriefTitel()
{
    return LadeGanzzahl(QStringLiteral("SteckbriefTitel"), 0);
}

void Voreinstellungen::SetSteckbriefTitel(qint64 wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefTitel"), GanzzahlText(wert));
}

qint64 Voreinstellungen::GetSteckbriefBildGroesseVon()
{
    // Von and Bis are rows of their own, both 3 by default. Neither setter looks at the other
    // value, so the order of the two is up to the caller.
    return LadeGanzzahl(QStringLiteral("SteckbriefBildGroesseVon"), 3);
}

void Voreinstellungen::SetSteckbriefBildGroesseVon(qint64 wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefBildGroesseVon"), GanzzahlText(wert));
}

qint64 Voreinstellungen::GetSteckbriefBildGroesseBis()
{
    return LadeGanzzahl(QStringLiteral("SteckbriefBildGroesseBis"), 3);
}

void Voreinstellungen::SetSteckbriefBildGroesseBis(qint64 wert)
{
    SpeichereFeld(QStringLiteral("SteckbriefBildGroesseBis"), GanzzahlText(wert));
}

qint64 Voreinstellungen::GetExportTrenn()
{
    // The row is named ExportTrennZeichen but holds the code number, not the character;
    // GetExportTrennZeichen does the translation.
    return LadeGanzzahl(QStringLiteral("ExportTrennZeichen"), 0);
}

void Voreinstellungen::SetExportTrenn(qint64 wert)
{
    SpeichereFeld(QStringLiteral("ExportTrennZeichen"), GanzzahlText(wert));
}

// With nothing stored the code is 0 and the result a semicolon.
QString Voreinstellungen::GetExportTrennZeichen()
{
    switch (GetExportTrenn()) {
    case 0:
        return QStringLiteral(";");
    case 1:
        return QStringLiteral(",");
    case 2:
        return QStringLiteral("\t");
    case 3:
        return QStringLiteral(" ");
    // SetExportTrenn takes any number, so a code outside 0 to 3, such as 7, ends here and gives an
    // empty separator.
    default:
        return QString();
    }
}

bool Voreinstellungen::GetTitelExportieren()
{
    return LadeFlag(QStringLiteral("TitelExportieren"), false);
}

void Voreinstellungen::SetTitelExportieren(bool wert)
{
    SpeichereFeld(QStringLiteral("TitelExportieren"), Flag(wert));
}

QString Voreinstellungen::GetHTMLUebersicht()
{
    // The default is the translated heading, looked up at each call and not stored: it follows the
    // program's language until a text is set. From then on the stored text stays the same in every
    // language, and a stored empty text gives an empty heading. The other HTML headings work
    // alike.
    return LadeText(QStringLiteral("HTMLUebersicht"), ResHTMLUebersicht());
}

void Voreinstellungen::SetHTMLUebersicht(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLUebersicht"), wert);
}

QString Voreinstellungen::GetHTMLHistorie()
{
    return LadeText(QStringLiteral("HTMLHistorie"), ResHTMLHistorie());
}

void Voreinstellungen::SetHTMLHistorie(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLHistorie"), wert);
}

QString Voreinstellungen::GetHTMLErsatz()
{
    return LadeText(QStringLiteral("HTMLErsatz"), ResHTMLErsatz());
}

void Voreinstellungen::SetHTMLErsatz(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLErsatz"), wert);
}

QString Voreinstellungen::GetHTMLLeben()
{
    return LadeText(QStringLiteral("HTMLLeben"), ResHTMLLeben());
}

void Voreinstellungen::SetHTMLLeben(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLLeben"), wert);
}

QString Voreinstellungen::GetHTMLNotiz()
{
    return LadeText(QStringLiteral("HTMLNotiz"), ResHTMLNotiz());
}

void Voreinstellungen::SetHTMLNotiz(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLNotiz"), wert);
}

QString Voreinstellungen::GetHTMLFunktionen()
{
    return LadeText(QStringLiteral("HTMLFunktionen"), ResHTMLFunktionen());
}

void Voreinstellungen::SetHTMLFunktionen(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLFunktionen"), wert);
}

QString Voreinstellungen::GetHTMLZugbildung()
{
    return LadeText(QStringLiteral("HTMLZugbildung"), ResHTMLZugbildung());
}

void Voreinstellungen::SetHTMLZugbildung(const QString &wert)
{
    SpeichereFeld(QStringLiteral("HTMLZugbildung"), wert);
}

qint64 Voreinstellungen::GetHTMLVorschauHoehe()
{
    return LadeGanzzahl(QStringLiteral("HTMLVorschauHoehe"), 10);
}

void Voreinstellungen::SetHTMLVorschauHoehe(qint64 wert)
{
    SpeichereFeld(QStringLiteral("HTMLVorschauHoehe"), GanzzahlText(wert));
}

// The context, the English text and the third argument together form the key of the translation.
// If one of them changes here but not in the translation files, the lookup fails and the English
// text appears. The same holds for the headings below.
QString Voreinstellungen::ResHTMLUebersicht()
{
    return QCoreApplication::translate("Voreinstellungen", "Overview", "ResHTMLUebersicht");
}

QString Voreinstellungen::ResHTMLHistorie()
{
    return QCoreApplication::translate("Voreinstellungen", "History", "ResHTMLHistorie");
}

QString Voreinstellungen::ResHTMLErsatz()
{
    return QCoreApplication::translate("Voreinstellungen", "Spare Parts", "ResHTMLErsatz");
}

QString Voreinstellungen::ResHTMLLeben()
{
    return QCoreApplication::translate("Voreinstellungen", "Life cycle", "ResHTMLLeben");
}

QString Voreinstellungen::ResHTMLNotiz()
{
    return QCoreApplication::translate("Voreinstellungen", "Notice", "ResHTMLNotiz");
}

QString Voreinstellungen::ResHTMLFunktionen()
{
    return QCoreApplication::translate("Voreinstellungen", "Functions", "ResHTMLFunktionen");
}

QString Voreinstellungen::ResHTMLZugbildung()
{
    return QCoreApplication::translate("Voreinstellungen", "Marshaling", "ResHTMLZugbildung");
}
