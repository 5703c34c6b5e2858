#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The helper program tests/helfer/ZweiteKopie: a second copy of the program's database side in
// a process of its own. Only the test programs that name it (GB_ZWEITE_KOPIE) can start it.
class ZweiteKopie
{
public:
    explicit ZweiteKopie(const QStringList &argumente,
                         const QProcessEnvironment &umgebung
                         = QProcessEnvironment::systemEnvironment())
    {
#ifdef GB_ZWEITE_KOPIE
        m_prozess.setProgram(QStringLiteral(GB_ZWEITE_KOPIE));
#endif
        m_prozess.setArguments(argumente);
        m_prozess.setProcessEnvironment(umgebung);
        m_prozess.setProcessChannelMode(QProcess::SeparateChannels);
        m_prozess.start();
        EXPECT_TRUE(m_prozess.waitForStarted(30000)) << m_prozess.errorString().toStdString();
    }
    ~ZweiteKopie()
    {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.kill();
            m_prozess.waitForFinished(30000);
        }
    }

    // The next line the helper writes; empty when it ended without one.
    QString Zeile()
    {
        while (!m_prozess.canReadLine()) {
            if (m_prozess.state() == QProcess::NotRunning || !m_prozess.waitForReadyRead(60000))
                break;
        }
        if (!m_prozess.canReadLine())
            return QString();
        return QString::fromUtf8(m_prozess.readLine()).trimmed();
    }
    void Schreibe(const QByteArray &zeile)
    {
        m_prozess.write(zeile + '\n');
    }
    // Closes its input (the helper then ends by itself) and waits; the exit code, -1 when it
    // did not end in time or crashed.
    int Ende()
    {
        m_prozess.closeWriteChannel();
        if (m_prozess.state() != QProcess::NotRunning && !m_prozess.waitForFinished(120000))
            return -1;
        m_rest = m_prozess.readAllStandardOutput();
        return m_prozess.exitStatus() == QProcess::NormalExit ? m_prozess.exitCode() : -1;
    }
    // Ends it the hard way, as a crash would, and reaps it.
    void Toete()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(30000);
    }
    // The lines still unread after Ende().
    QStringList Rest() const
    {
        return QString::fromUtf8(m_rest).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString Fehler()
    {
        return QString::fromUtf8(m_prozess.readAllStandardError());
    }

private:
    QProcess m_prozess;
    QByteArray m_rest;
};
