#pragma once

#include "core/prefs/PrefDatei.h"
#include "support/Dateien.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// The ways in which someone else could have written one of this computer's settings files,
// each with the reason the program gives for not using it.
namespace FremdeDatei {

inline void rechte(const QString &pfad, mode_t modus)
{
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), modus), 0);
}

struct Angriff
{
    const char *name;
    // Puts text in the file's place; a link points to a file in the folder anderswo.
    std::function<void(const QString &pfad, const QByteArray &text, const QString &anderswo)> lege;
    QString grund;
    bool root = false; // to give a file away
};

inline std::vector<Angriff> Angriffe()
{
    return {
        {"a link to a file of the attacker's",
         [](const QString &pfad, const QByteArray &text, const QString &anderswo) {
             const QString ziel = QDir(anderswo).filePath(QStringLiteral("boese"));
             QFile::remove(ziel);
             Dateien::schreibe(ziel, text);
             rechte(ziel, 0600);
             ASSERT_TRUE(QFile::link(ziel, pfad));
         },
         PrefDatei::ResVerknuepfung()},
        {"a file of another user",
         [](const QString &pfad, const QByteArray &text, const QString &) {
             Dateien::schreibe(pfad, text);
             rechte(pfad, 0600);
             ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), 4711, 4711), 0);
         },
         PrefDatei::ResFremd(), true},
        {"writable by the group",
         [](const QString &pfad, const QByteArray &text, const QString &) {
             Dateien::schreibe(pfad, text);
             rechte(pfad, 0620);
         },
         PrefDatei::ResBeschreibbar()},
        {"writable by everyone",
         [](const QString &pfad, const QByteArray &text, const QString &) {
             Dateien::schreibe(pfad, text);
             rechte(pfad, 0602);
         },
         PrefDatei::ResBeschreibbar()},
    };
}

} // namespace FremdeDatei
