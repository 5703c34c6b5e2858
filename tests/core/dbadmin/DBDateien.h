#pragma once

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "framework/Datenbank.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Program database files told apart by a mark in their settings, for the tests that replace
// or copy whole files.
namespace DBDateien {

// A closed program database file named name in ordner, marked with marke.
inline QString Neu(const QString &ordner, const QString &name, const QString &marke)
{
    const QString ziel = QDir(ordner).filePath(name);
    auto f = ProgrammDatenbank(3);
    EXPECT_TRUE(QFile::copy(f->pfad, ziel));
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(ziel, false);
    db->SQLExecute(QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) "
                                  "VALUES ('Testmarke', 1, ?)"),
                   {marke});
    db->Close();
    return ziel;
}

// The mark of an open database or a file; empty when there is none.
inline QString Marke(gb::Datenbank &db)
{
    return db
        .SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = 'Testmarke'"))
        .toString();
}

inline QString Marke(const QString &datei)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(datei, false);
    const QString m = Marke(*db);
    db->Close();
    return m;
}

// Opens the file as the program's database, with its settings store.
inline void OeffneAlsGlobale(WechselUmgebung &u, const QString &datei)
{
    GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(datei, false));
    GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(datei);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    u.MitVoreinstellungen();
}

// The folder's files, hidden ones too.
inline QStringList Inhalt(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace DBDateien
