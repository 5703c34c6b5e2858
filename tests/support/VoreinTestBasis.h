#pragma once

#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <gtest/gtest.h>

#include <memory>

// The preferences on a program database of the test's kind: a private preference folder, the
// database open as the program's, and a settings store on it as GlobaleDaten::VorEin.
class VoreinTestBasis : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override;
    void TearDown() override;

    gb::Datenbank &d() { return *db->db; }
    Voreinstellungen &vor();
    // The phone sync settings of this computer, written as the preferences write them.
    static void SetzeSync(bool direkt, const QString &port);

    std::unique_ptr<WechselUmgebung> u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};
