#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

// How a whole file reaches the disk. Sofort: flushed before it takes its name (QSaveFile).
// AmEnde: only renamed into place; the export flushes its folder once when it is done
// (SichereOrdner), since a lost export is made again and a flush per file costs more than the
// writing.
enum class Sichern { Sofort, AmEnde };

// A file that appears under its name only whole: written under another name beside it and
// renamed over the old one, so that a failure or a crash leaves the old file or the new one.
class GanzeDatei
{
public:
    GanzeDatei(const QString &pfad, Sichern sichern);
    ~GanzeDatei();
    GanzeDatei(const GanzeDatei &) = delete;
    GanzeDatei &operator=(const GanzeDatei &) = delete;

    bool Oeffne();
    QIODevice &Geraet();
    // Puts the file in place; false (and the old file kept) on any failure.
    bool Commit();
    void Verwirf();
    QString Pfad() const { return m_pfad; }

private:
    QString m_pfad;
    Sichern m_sichern;
    QSaveFile m_sofort;
    QFile m_temp;
    bool m_offen = false;
};

// Why the last export failed, for its message: the system's error number of the first write,
// flush or rename of its files that failed since Vergiss (0 when none was seen).
namespace ExportFehler {
void Vergiss();
void Merke(int fehler);
// Whether the disk was full.
bool Voll();
// The message of a failed export: a full disk when that was the cause, else sonst.
QString Meldung(const QString &sonst);
QString ResVoll();
} // namespace ExportFehler

// Flushes what was written with Sichern::AmEnde into ordner to disk; false on a write error.
bool SichereOrdner(const QString &ordner);

// The files of one export, written into a hidden folder inside the target folder and moved
// into it only once the whole export is written: a failed export (a full disk) leaves nothing
// of it behind, and the files of an earlier export under the same names stay until the new
// ones replace them.
class ExportOrdner
{
public:
    explicit ExportOrdner(const QString &ziel);
    // Without Fertig, everything written is removed.
    ~ExportOrdner();
    ExportOrdner(const ExportOrdner &) = delete;
    ExportOrdner &operator=(const ExportOrdner &) = delete;

    // False when the hidden folder cannot be made.
    bool Bereit() const { return m_ablage.isValid(); }
    // Where the export writes a file of this name.
    QString Pfad(const QString &name) const;
    // Flushes the files and moves them into the target folder, the file named zuletzt (the one
    // that names the others) last. False on a failure; what was not moved is removed.
    bool Fertig(const QString &zuletzt);

private:
    QString m_ziel;
    QTemporaryDir m_ablage;
};

// One file of an export, written through GanzeDatei: it appears under its name only when every
// write and the commit succeeded, so a failure never leaves a file that looks complete. Text is
// written as UTF-8 in blocks; the first failure sticks and later writes do nothing.
class ExportDatei
{
public:
    explicit ExportDatei(const QString &pfad, Sichern sichern = Sichern::Sofort);
    ~ExportDatei();
    ExportDatei(const ExportDatei &) = delete;
    ExportDatei &operator=(const ExportDatei &) = delete;

    // False when the file cannot be created.
    bool Oeffne();
    void Schreibe(const QString &text);
    void Schreibe(QLatin1String text);
    void Schreibe(QChar c)
    {
        m_puffer.append(c);
        Leere(false);
    }
    // The text and a line feed.
    void Zeile(const QString &text)
    {
        Schreibe(text);
        Schreibe(QChar(u'\n'));
    }
    bool Ok() const { return m_ok; }
    // What is written from here on stays in memory until Behalte, or goes again with Verwirf:
    // a record that fails to be read half-way leaves nothing of it in the file.
    void Merke();
    void Behalte();
    void VerwirfSeitMarke();
    // Writes what is left and puts the file in place; false (and no file) on any failure.
    bool Fertig();
    // Drops the file.
    void Verwirf();
    QString Pfad() const { return m_datei.Pfad(); }

private:
    void Leere(bool alles);

    GanzeDatei m_datei;
    QString m_puffer;
    qsizetype m_marke = -1;
    bool m_offen = false;
    bool m_ok = true;
};
