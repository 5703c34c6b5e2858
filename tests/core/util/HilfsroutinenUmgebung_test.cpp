/*
 * Checks how the name of the Linux distribution is obtained and which addresses are handed to the
 * browser. The first part tests the reading of the command's answer by itself and then the whole
 * call, with a shell script standing in for the real command through a changed PATH.
 */
#include "support/TestUmgebung.h"

#include "core/util/HilfsroutinenUmgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Puts a program named lsb_release with the given shell body first on the PATH for the
// lifetime of the object; without a body the PATH holds only an empty folder.
class FalschesLsbRelease
{
public:
    explicit FalschesLsbRelease(const char *rumpf)
        : m_path(qgetenv("PATH"))
    {
        // The old PATH stays behind the new folder, so the script's own commands are still found.
        // Without a body it is left out, or an installed lsb_release would be run.
        if (rumpf) {
            QFile f(m_dir.filePath(s("lsb_release")));
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray("#!/bin/sh\n") + rumpf + "\n");
            f.close();
            // Without the right to execute, the script could not be started.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
        } else {
            qputenv("PATH", m_dir.path().toLocal8Bit());
        }
    }
    // PATH is restored before the members go, so it no longer names the folder when that is
    // deleted.
    ~FalschesLsbRelease() { qputenv("PATH", m_path); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

} // namespace

TEST(LinuxDistribution, TheDescriptionIsTakenOutOfTheAnswer)
{
    struct Fall
    {
        int exitCode;
        const char *ausgabe;
        const char *erwartet;
    };
    // A non-zero exit code discards the answer, even a readable one. Otherwise the label is cut
    // off if present, blanks at the ends are removed, and a line break inside becomes a blank.
    const Fall faelle[] = {
        {0, "Description:\tDebian GNU/Linux 12 (bookworm)\n", "Debian GNU/Linux 12 (bookworm)"},
        {0, "Description:    Ubuntu 22.04.4 LTS\r\n", "Ubuntu 22.04.4 LTS"},
        {0, "Description:\tLinux Mint\n21.3\n", "Linux Mint 21.3"},
        {0, "  No LSB modules are available.\n", "No LSB modules are available."},
        {0, "Description:", ""},
        {0, "", ""},
        {1, "Description:\tFedora\n", ""},
        {127, "", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Hilfsroutinen::LinuxDistributionAusAusgabe(f.exitCode, f.ausgabe), s(f.erwartet))
            << f.ausgabe;
}

TEST(LinuxDistribution, TheCommandIsRunAndItsFailuresGiveTheEmptyText)
{
    {
        // The script answers only when its first argument is -d, so the test also covers how the
        // command is called.
        FalschesLsbRelease lsb("[ \"$1\" = -d ] && printf 'Description:\\tManjaro Linux\\n'");
        EXPECT_EQ(Hilfsroutinen::GetLinuxDistribution(), s("Manjaro Linux"));
    }
    {
        FalschesLsbRelease lsb("echo 'Description: Suse'; exit 2");
        EXPECT_EQ(Hilfsroutinen::GetLinuxDistribution(), s(""));
    }
    {
        // The script kills itself and so ends by a signal, without an exit code of its own.
        FalschesLsbRelease lsb("kill -9 $$");
        EXPECT_EQ(Hilfsroutinen::GetLinuxDistribution(), s(""));
    }
    {
        FalschesLsbRelease ohne(nullptr);
        EXPECT_EQ(Hilfsroutinen::GetLinuxDistribution(), s(""));
    }
}

TEST(BrowserAdresse, OnlyWebAndMailAddressesAreHandedOver)
{
    struct Fall
    {
        const char *text;
        const char *url; // empty: refused
    };
    const Fall faelle[] = {
        {"www.bahn.de", "http://www.bahn.de"},
        {"  www.bahn.de/fahrplan?x=1 ", "http://www.bahn.de/fahrplan?x=1"},
        {"localhost:8080/seite", "http://localhost:8080/seite"},
        {"https://example.org/a b", "https://example.org/a%20b"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://Example.org/Pfad", "https://example.org/Pfad"},
        {"www.x.de/?u=http://y.de", "http://www.x.de/?u=http://y.de"},
        {"mailto:info@example.org?subject=Gleisbuch", "mailto:info@example.org?subject=Gleisbuch"},
        {"file:///etc/passwd", ""},
        {"file:///tmp/x?http://y.de", ""},
        {"ftp://example.org", ""},
        {"javascript:alert(1)", ""},
        {"data:text/html,<b>x</b>", ""},
        {"http://", ""},
        {"mailto:", ""},
        {"", ""},
        {"   ", ""},
    };
    // A refused text gives an empty QUrl, whose text is empty as well, so both kinds of rows share
    // one comparison.
    for (const Fall &f : faelle)
        EXPECT_EQ(Hilfsroutinen::BrowserAdresse(s(f.text)).toString(QUrl::FullyEncoded), s(f.url))
            << f.text;
}
