#pragma once

#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class QWidget;

// Windows in English (parameter false) and in German (true), on a fresh program database on
// SQLite with its settings: no text of theirs may be cut or covered.
class TexteTest : public ::testing::TestWithParam<bool>
{
public:
    // The parameter's name for INSTANTIATE_TEST_SUITE_P.
    static std::string Sprache(const ::testing::TestParamInfo<bool> &info);

protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the window and fails on every text of it that does not read whole.
    static void PruefeTexte(QWidget &w);
    // The same, then the window closed.
    static void Pruefe(QWidget &w);

    std::optional<DeutscheTexte> deutsch;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};
