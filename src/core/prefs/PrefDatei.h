#pragma once

#include <QByteArray>
#include <QString>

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
