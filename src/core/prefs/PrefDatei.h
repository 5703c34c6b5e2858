#pragma once

#include <QByteArray>
#include <QString>

#include <QtGlobal>

#include <memory>

class QTemporaryFile;

// The small files of the preference folder that hold this computer's settings.
namespace PrefDatei {

// The full path of the file of that name; empty while no preference folder is set.
QString Pfad(const QString &name);

// fehler = vorlage with "^1" the file and "^2" the reason, also written to the debug log;
// always false.
bool NichtGeschrieben(const QString &vorlage, const QString &pfad, const QString &grund,
                      QString &fehler);

// A file of this computer's settings that opens it to its network or chooses a command that
// runs here, taken, as ssh takes its keys, only when nobody but its owner could have written
// it: not through a symbolic link (to a file someone else chose), not another user's file, not
// one that the group or others may change. It is read again only when it changed.
class EigeneDatei
{
public:
    // The text, at most hoechstens bytes; empty for a missing, unreadable or refused file.
    QByteArray Lies(const QString &pfad, qint64 hoechstens);
    // Whether the last read found a file it could use.
    bool Gelesen() const { return m_gelesen; }
    // Why it was refused; empty for a sound or a missing file.
    const QString &Abgewiesen() const { return m_abgewiesen; }
    // Tells a refusal through the message hook, once for each version of the file: vorlage
    // with "^1" the file and "^2" the reason.
    void MeldeAbweisung(const QString &vorlage);
    // After a write: the next read reads the file again.
    void Vergiss() { m_gueltig = false; }

private:
    // What identifies one version of the file: every write puts a new file in its place, and
    // a change of its owner or its permissions changes its inode's time.
    struct Kennung
    {
        bool da = false;
        quint64 geraet = 0;
        quint64 knoten = 0;
        qint64 groesse = 0;
        quint32 modus = 0;
        quint32 besitzer = 0;
        qint64 zeit = 0;
        qint64 zeitNs = 0;
        qint64 inodeZeit = 0;
        qint64 inodeZeitNs = 0;
        bool operator==(const Kennung &) const = default;
    };
    static Kennung kennung(const QString &pfad);

    QString m_pfad;
    Kennung m_kennung;
    bool m_gueltig = false;
    bool m_gelesen = false;
    QByteArray m_text;
    QString m_abgewiesen;
    bool m_gemeldet = false;
};

// The reasons for a refusal.
QString ResVerknuepfung();
QString ResFremd();
QString ResBeschreibbar();

// Writing in two steps, so that the file can follow a database transaction: Vorbereite writes
// the new text beside the file (readable and writable by the owner only), Abschliessen puts it
// in the old file's place in one rename, which replaces a symbolic link there instead of
// writing through it; Verwerfen (or the destructor) leaves the old file as it was.
class Schreiber
{
public:
    Schreiber();
    ~Schreiber();
    Schreiber(const Schreiber &) = delete;
    Schreiber &operator=(const Schreiber &) = delete;

    // False with the reason in grund (empty for a missing path).
    bool Vorbereite(const QString &pfad, const QByteArray &text, QString &grund);
    bool Abschliessen(QString &grund);
    void Verwerfen();
    // The file being written; empty when none is.
    QString Pfad() const;

private:
    std::unique_ptr<QTemporaryFile> m_datei;
    QString m_ziel;
};

} // namespace PrefDatei
