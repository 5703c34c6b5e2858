/*
 * Holds the storage of the program-wide variables and supplies interface texts, file names and
 * marks. A translated text is looked up on each call, so it follows the translator installed at
 * that moment and falls back to the English source when none matches. Names, marks and factors
 * bypass that lookup. Placeholders such as ^P and ^0 are returned unfilled, for the caller to
 * replace.
 */
#include "core/prefs/GlobaleDaten.h"

#include <QCoreApplication>
#include <QLocale>

namespace GlobaleDaten {

int DatenbankTyp = 0;
QString DatenbankPfad;

bool ForceQuit = false;
bool AutoBeenden = true;
bool FensterStatusSpeichern = false;

QHash<QString, QString> KategorienPuffer;
QHash<QString, QString> VorgabePuffer;

QString PrefOrdner;
Voreinstellungen *VorEin = nullptr;

bool DebugAusgeben = false;
QStringList SchriftArten;
bool DokuAvailable = false;
bool UpdateManuell = false;
QPointer<QObject> UpdateVerfuegbar;

// A namespace-scope const has internal linkage by default; the extern declarations in the included
// header are what make these colours visible to other units.
const QColor Weiss(255, 255, 255);
const QColor HellRot(255, 220, 200);
const QColor Rot(200, 0, 0);
const QColor DunkelRot(148, 17, 0);
const QColor HellGelb(255, 246, 162);
const QColor DunkelGruen(41, 128, 38);
const QColor Gruen(0, 200, 0);
const QColor HellGrau(200, 200, 200);
const QColor DunkelGrau(100, 100, 100);
const QColor Blau(0, 0, 255);
const QColor DunkelBlau(0, 0, 200);
const QColor Schwarz(0, 0, 0);

void LeerePuffer()
{
    KategorienPuffer.clear();
    VorgabePuffer.clear();
}

QString LeerEintrag()
{
    // Must differ from the text of KeinEintrag, or a stored empty value and an absent row would
    // look alike.
    return QStringLiteral("_Leer_");
}

QString KeinEintrag()
{
    return QStringLiteral("_Kein_Eintrag_");
}

QString VersionsAusgabe()
{
    return QCoreApplication::translate("GlobaleDaten", "Version ^0", "VersionsAusgabe");
}

QString Variante()
{
    return QCoreApplication::translate("GlobaleDaten", "English", "Variante");
}

QString ProduktURL()
{
    return QCoreApplication::translate(
        "GlobaleDaten", "https://www.gleisbuch.example/Seiten/Englisch/Programme/Gleisbuch.html",
        "ProduktURL");
}

QString AutorURL()
{
    return QCoreApplication::translate(
        "GlobaleDaten", "https://www.gleisbuch.example/Seiten/Englisch/", "AutorURL");
}

QString AutorSMTP()
{
    return QCoreApplication::translate("GlobaleDaten", "mailto:info@gleisbuch.example?subject=^P",
                                       "AutorSMTP");
}

QString DatenschutzURL()
{
    return QCoreApplication::translate("GlobaleDaten",
                                       "https://www.gleisbuch.example/Seiten/Englisch/privacy.html",
                                       "DatenschutzURL");
}

QString GraphikMonate(const QLocale &ort)
{
    // The locale's own short names: a fixed list gave the English interface a German "Mai".
    QStringList monate {QString()};
    // Starts at 2 because the list already holds the empty January field, giving ",Feb,Mar" and so
    // on in English. A comma inside a month name would shift the later fields, so it is removed
    // first.
    for (int m = 2; m <= 12; ++m)
        monate << ort.monthName(m, QLocale::ShortFormat).remove(QLatin1Char(','));
    return monate.join(QLatin1Char(','));
}

QString GewichtEinheiten()
{
    return QCoreApplication::translate("GlobaleDaten", "t,kg,lb,g", "GewichtEinheiten");
}

QString LeistungEinheiten()
{
    return QCoreApplication::translate("GlobaleDaten", "kW,hp,hpi,W,kpm/s,kcal/h",
                                       "LeistungEinheiten");
}

QString DokumentenArten()
{
    // The position is the kind's number, so Picture is kind 3; a translation has to keep order and
    // count.
    return QCoreApplication::translate("GlobaleDaten", "URL;File;Picture;Notice",
                                       "DokumentenArten");
}

QString DokuDatei()
{
    return QCoreApplication::translate("GlobaleDaten", "User guide.pdf", "DokuDatei");
}

QString PrefDateiName()
{
    return QStringLiteral("^P.ini");
}

QString SemaDateiName()
{
    return QStringLiteral("^P.sem");
}

QString SemaDateiServer()
{
    return QStringLiteral("Gleisbuch.sem");
}

QString GewichtFaktoren()
{
    // Matched by position with GewichtEinheiten: t is 1000, kg 1, lb 0.45359237, g 0.001.
    // Reordering either list alone gives wrong weights.
    return QStringLiteral("1000,1,0.45359237,0.001");
}

} // namespace GlobaleDaten
