#pragma once

#include <QSaveFile>
#include <QString>

// One file of an export, written through QSaveFile: it appears under its name only when every
// write and the commit succeeded, so a failure never leaves a file that looks complete. Text is
// written as UTF-8 in blocks; the first failure sticks and later writes do nothing.
class ExportDatei
{
public:
    explicit ExportDatei(const QString &pfad);
    ~ExportDatei();
    ExportDatei(const ExportDatei &) = delete;
    ExportDatei &operator=(const ExportDatei &) = delete;

    // False when the file cannot be created.
    bool Oeffne();
    void Schreibe(const QString &text);
    void Schreibe(QLatin1String text);
    void Schreibe(QChar c) { m_puffer.append(c); Leere(false); }
    // The text and a line feed.
    void Zeile(const QString &text)
    {
        Schreibe(text);
        Schreibe(QChar(u'\n'));
    }
    void SchreibeBytes(const QByteArray &bytes);
    bool Ok() const { return m_ok; }
    // Writes what is left and puts the file in place; false (and no file) on any failure.
    bool Fertig();
    // Drops the file.
    void Verwirf();
    QString Pfad() const { return m_datei.fileName(); }

private:
    void Leere(bool alles);

    QSaveFile m_datei;
    QString m_puffer;
    bool m_offen = false;
    bool m_ok = true;
};
