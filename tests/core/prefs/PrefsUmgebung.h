#pragma once

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh database of the test's kind, opened as the program's database, with the settings
// table and a settings store working on it.
class PrefsTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override;
    void TearDown() override;

    gb::Datenbank &db() { return *fresh->db; }
    // The stored values of one key, straight from the table.
    QStringList zeilen(const QString &feld, qint64 nummer = 1);
    void direkt(const QString &feld, qint64 nummer, const QString &wert);
    void direktAendern(const QString &feld, qint64 nummer, const QString &wert);
    // From now on the table refuses to store the value "verweigert".
    void verweigereWert();
    // Replaces the table by one without its key, as a database changed by other means may
    // have it, so that a key can hold several rows.
    void tabelleOhneSchluessel();

    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
    std::unique_ptr<Voreinstellungen> vor;
};

// The same with a preference folder of its own, for this computer's settings files.
class PrefsOrdnerTest : public PrefsTest
{
protected:
    void SetUp() override
    {
        PrefsTest::SetUp();
        GlobaleDaten::PrefOrdner = ordner.path();
    }
    void TearDown() override
    {
        GlobaleDaten::PrefOrdner.clear();
        PrefsTest::TearDown();
    }
    QTemporaryDir ordner;
};

// The settings table as the program creates it.
void LegeVoreinstellungAn(gb::Datenbank &db);
