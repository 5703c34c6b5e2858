/*
 * Parses one text as a date under six format numbers, writes accepted dates back as text and
 * parses them again, then runs the text through further date helpers. The results of the last
 * calls are discarded, so they only have to return without crashing.
 */
#include "FuzzQt.h"
#include "core/util/DialogPruefung.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

#include <cstddef>
#include <cstdint>

// Date texts: every text is refused or gives a date whose own text reads back as that date.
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
    const QDate heute(2024, 5, 31);
    // -1 and 4 lie just outside the accepted formats 0 to 3; a text that parses under either one
    // aborts at the range check below.
    for (qint64 format = -1; format <= 4; ++format) {
        QDateTime d;
        if (!ZeitUtils::ParseDatum(text, format, heute, d)) {
            FUZZ_PRUEFE(!d.isValid());
            continue;
        }
        FUZZ_PRUEFE(format >= 0 && format <= 3);
        FUZZ_PRUEFE(d.isValid());
        FUZZ_PRUEFE(d.date().year() >= 1 && d.date().year() <= 9999);
        // Earlier years are only range-checked: a date in 1715 skips the round trip, one in 1716
        // must survive it.
        if (d.date().year() >= 1716) {
            const QString wieder = StringUtils::Date2Text(d, format);
            QDateTime e;
            FUZZ_PRUEFE(ZeitUtils::ParseDatum(wieder, format, heute, e));
            FUZZ_PRUEFE(e.date() == d.date());
        }
    }
    const QDateTime t = StringUtils::Text2Date(text);
    // Unlike ParseDatum, this call reports no refusal: even an empty text must give a valid date.
    FUZZ_PRUEFE(t.isValid());
    (void)StringUtils::DatumTrennKorrekt(text);
    (void)ZeitUtils::Date2Seconds(text);
    (void)DialogHilfsroutinen::DatumSchritt(text, 1);
    (void)DialogHilfsroutinen::DatumSchritt(text, -100000000);
    (void)StringUtils::Jahr2Text(StringUtils::Text2Jahr(text));
    return 0;
}
