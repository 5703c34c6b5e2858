/*
 * Keeps the print and the delete command as two lines of a preference file, with standard commands
 * standing in for absent lines. Lese gets the bytes from one shared EigeneDatei and lets AusText
 * split them; Schreibe writes through a PrefDatei::Schreiber of its own and calls Vergiss on the
 * shared object once that has succeeded.
 */
#include "core/prefs/DruckBefehle.h"

#include "core/prefs/PrefDatei.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>

namespace DruckBefehle {

namespace {

bool hatZeilenende(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

PrefDatei::EigeneDatei &eigene()
{
    // Made on the first call and kept for the whole run, so that reading, reporting and writing
    // all deal with the same object.
    static PrefDatei::EigeneDatei d;
    return d;
}

} // namespace

QString StandardDrucken()
{
    return QStringLiteral("lpr -o media=^1 ^2");
}

QString StandardLoeschen()
{
    return QStringLiteral("rm ^1");
}

QString Pfad()
{
    // A fixed name: a translated one would lose the commands with a change of language.
    return PrefDatei::Pfad(StringUtils::GetProgName() + QStringLiteral(".cups"));
}

Werte AusText(const QByteArray &text)
{
    // "a\nb\n" splits into "a", "b" and an empty part, which is dropped. Empty input leaves no
    // line, so both standards apply; a single "\n" leaves one empty line, so the print command is
    // empty and only the delete command is standard.
    QList<QByteArray> zeilen = text.split('\n');
    // The part after the last line end is a line only when it holds something.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    const auto zeile = [&](int i, const QString &vorgabe) {
        if (i >= zeilen.size())
            return vorgabe;
        QByteArray z = zeilen.at(i);
        // Takes off one carriage return, so a file with CR LF line ends gives the same commands.
        if (z.endsWith('\r'))
            z.chop(1);
        return QString::fromUtf8(z);
    };
    return Werte {zeile(0, StandardDrucken()), zeile(1, StandardLoeschen())};
}

Werte Lese()
{
    // Two short lines; a file far larger is not one of ours.
    return AusText(eigene().Lies(Pfad(), 1 << 16));
}

void MeldeAbweisung()
{
    // Read for its effect on the shared object; the commands themselves are not needed here.
    Lese();
    eigene().MeldeAbweisung(ResNichtVerwendet());
}

bool Schreibe(const Werte &w, QString &fehler)
{
    const QString pfad = Pfad();
    // Lines are told apart by position alone: a print command "a\nb" would come back as print
    // command "a" and delete command "b". The test stands before the writer is made, so a refusal
    // touches no file.
    if (hatZeilenende(w.drucken) || hatZeilenende(w.loeschen))
        return PrefDatei::NichtGeschrieben(
            ResNichtGeschrieben(), pfad,
            QCoreApplication::translate("DruckBefehle", "A command contains a line break.",
                                        "ResZeilenende"),
            fehler);
    PrefDatei::Schreiber datei;
    QString grund;
    // Abschliessen runs only when Vorbereite succeeded, so grund comes from the step that failed.
    if (!datei.Vorbereite(pfad, w.drucken.toUtf8() + '\n' + w.loeschen.toUtf8() + '\n', grund)
        || !datei.Abschliessen(grund))
        return PrefDatei::NichtGeschrieben(ResNichtGeschrieben(), pfad, grund, fehler);
    eigene().Vergiss();
    return true;
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate("DruckBefehle",
                                       "The print commands could not be saved.\r\rFile: ^1\r^2",
                                       "ResNichtGeschrieben");
}

QString ResNichtVerwendet()
{
    return QCoreApplication::translate(
        "DruckBefehle",
        "The print commands were not used: ^2\r\rThe standard commands take their place until "
        "commands are saved again with OK in the Print window.\r\rFile: ^1",
        "ResNichtVerwendet");
}

} // namespace DruckBefehle
