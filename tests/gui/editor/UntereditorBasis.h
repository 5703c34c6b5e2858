#pragma once

#include "EditorFelderBasis.h"

#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"

// The editor cases with the real sub-record editors installed, in windows of their own beside
// the main window, which is shown.
class UntereditorBasis : public EditorBasis
{
protected:
    void SetUp() override
    {
        EditorBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Untereditoren::Installiere();
        HistorieBearbeiten::Installiere();
        haupt().show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        using UArt = UnterFenster::Art;
        UnterFenster::SchliesseAlle();
        for (UArt art : {UArt::Historie, UArt::Funktion, UArt::Ersatzteil, UArt::Leben, UArt::Zug})
            UnterFenster::Setze(art, {});
        EditorBasis::TearDown();
    }
};
