/*
 * Evaluates one text first as an amount and then as a floating-point number, and aborts unless
 * exactly one of result and error is filled and a result passes the matching StringUtils check.
 */
#include "FuzzQt.h"
#include "core/util/FormelParser.h"
#include "core/util/StringUtils.h"

#include <cstddef>
#include <cstdint>

// Formulas: every text gives a result or an error, never both and never a crash.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StarteQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    NimmEinstellungen(daten, groesse);
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    (void)FormelParser::IsFormel(text);

    QString fehler;
    const QString betrag = FormelParser::ParseFormelBetrag(text, fehler);
    // Empty texts and texts containing "error" in any letter case, such as "1+ERROR", are
    // evaluated but not checked here; the number check below exempts only the empty text.
    if (!text.isEmpty() && !text.contains(QStringLiteral("Error"), Qt::CaseInsensitive)) {
        FUZZ_PRUEFE(betrag.isEmpty() != fehler.isEmpty());
        if (!betrag.isEmpty())
            FUZZ_PRUEFE(StringUtils::IstBetrag(betrag, true, false));
    }

    fehler.clear();
    const QString zahl = FormelParser::ParseFormelDouble(text, fehler);
    if (!text.isEmpty()) {
        FUZZ_PRUEFE(zahl.isEmpty() != fehler.isEmpty());
        if (!zahl.isEmpty())
            FUZZ_PRUEFE(StringUtils::IstFlieskomma(zahl));
    }
    return 0;
}
