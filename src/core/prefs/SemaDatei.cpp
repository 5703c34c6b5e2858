/*
 * Converts the semaphore settings between Werte and their seven lines, and reads and replaces the
 * file that holds them. Reading, reporting a refusal and finishing a write share one EigeneDatei,
 * so its state always concerns the file it read last. Writing goes through Schreiber: Vorbereite
 * checks the values and prepares the text, then Abschliessen or Verwerfen ends the attempt.
 */
#include "core/prefs/SemaDatei.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>

namespace SemaDatei {

namespace {

QByteArray flag(bool an)
{
    return an ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// AusText splits at LF and drops a CR before it, so either would alter what is read back; the
// Unicode line and paragraph separators and NEL are refused too.
bool hatZeilenende(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))
        || s.contains(QChar(0x2028)) || s.contains(QChar(0x2029)) || s.contains(QChar(0x85));
}

// The mount and eject commands run here.
PrefDatei::EigeneDatei &eigene()
{
    static PrefDatei::EigeneDatei d;
    return d;
}

} // namespace

QString Pfad()
{
    return PrefDatei::Pfad(StringUtils::ErsetzeText(GlobaleDaten::SemaDateiName()));
}

QByteArray Text(const Werte &w)
{
    QByteArray t;
    // The order here must match the indices in AusText. Default values give "0\n\n\n\n\n0\n\n".
    for (const QByteArray &zeile :
         {flag(w.aktiv), w.semaOrdner.toUtf8(), w.datenbankOrdner.toUtf8(), w.mount.toUtf8(),
          w.eject.toUtf8(), flag(w.letztAktiv), w.benutzer.toUtf8()}) {
        t += zeile;
        t += '\n';
    }
    return t;
}

Werte AusText(const QByteArray &text)
{
    // Seven ended lines split into eight parts, the last one empty.
    QList<QByteArray> zeilen = text.split('\n');
    // The part after the last line end is a line only when it holds something.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    // value() gives an empty array past the end, so a short file yields empty texts and false
    // flags.
    const auto zeile = [&](int i) {
        QByteArray z = zeilen.value(i);
        if (z.endsWith('\r'))
            z.chop(1);
        return QString::fromUtf8(z);
    };
    Werte w;
    w.aktiv = zeile(0) == QLatin1String("1");
    w.semaOrdner = zeile(1);
    w.datenbankOrdner = zeile(2);
    w.mount = zeile(3);
    w.eject = zeile(4);
    w.letztAktiv = zeile(5) == QLatin1String("1");
    w.benutzer = zeile(6);
    return w;
}

bool Lese(const QString &pfad, Werte &w)
{
    // Seven short lines; a file far larger is not one of ours.
    const QByteArray text = eigene().Lies(pfad, 1 << 20);
    // Without this test a failed read would be parsed as empty text and replace the caller's
    // values with defaults.
    if (!eigene().Gelesen())
        return false;
    w = AusText(text);
    Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei in Einstellungen gelesen"));
    return true;
}

void MeldeAbweisung(const QString &pfad)
{
    // Reads first, so that the report concerns this path and the file's present state.
    eigene().Lies(pfad, 1 << 20);
    eigene().MeldeAbweisung(ResNichtVerwendet());
}

QString UngueltigerWert(const Werte &w)
{
    // The flags need no check, as they are written only as "1" or "0". A value returned from here
    // holds a line end, so it can't be mistaken for the empty "all fit".
    for (const QString &s : {w.semaOrdner, w.datenbankOrdner, w.mount, w.eject, w.benutzer})
        if (hatZeilenende(s))
            return s;
    return QString();
}

Schreiber::Schreiber() = default;

Schreiber::~Schreiber() = default;

bool Schreiber::Vorbereite(const QString &pfad, const Werte &w, QString &fehler)
{
    // Drops an earlier preparation first, so that after a refused value Abschliessen can't put
    // older settings in place.
    m_datei.Verwerfen();
    const QString falsch = UngueltigerWert(w);
    if (!falsch.isEmpty()) {
        // simplified() turns the line break into a space, so the message shows the value on one
        // line.
        fehler = StringUtils::ErsetzeText(ResZeilenende(), falsch.simplified());
        return false;
    }
    QString grund;
    if (m_datei.Vorbereite(pfad, Text(w), grund))
        return true;
    return PrefDatei::NichtGeschrieben(ResNichtGeschrieben(), pfad, grund, fehler);
}

bool Schreiber::Abschliessen(QString &fehler)
{
    // Fetched before the file is finished, for use in the error message. With nothing prepared the
    // result is false and fehler stays unchanged.
    const QString pfad = m_datei.Pfad();
    if (pfad.isEmpty())
        return false;
    QString grund;
    if (m_datei.Abschliessen(grund)) {
        // The shared reader must drop what it holds of the replaced file, so that the next Lese
        // takes up the new text.
        eigene().Vergiss();
        return true;
    }
    return PrefDatei::NichtGeschrieben(ResNichtGeschrieben(), pfad, grund, fehler);
}

void Schreiber::Verwerfen()
{
    m_datei.Verwerfen();
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate(
        "SemaDatei",
        "The settings for sharing the database through a file server could not be saved.\r\r"
        "File: ^1\r^2",
        "ResNichtGeschrieben");
}

QString ResNichtVerwendet()
{
    return QCoreApplication::translate(
        "SemaDatei",
        "The settings for sharing the database through a file server were not used: ^2\r\r"
        "The database is not shared through the file server, and no mount or eject command "
        "runs, until these settings are saved again on the Synchronization page of the Options "
        "window.\r\rFile: ^1",
        "ResNichtVerwendet");
}

QString ResZeilenende()
{
    return QCoreApplication::translate(
        "SemaDatei",
        "A folder or command for the file server contains a line break and cannot be "
        "saved:\r\r^1",
        "ResZeilenende");
}

} // namespace SemaDatei
