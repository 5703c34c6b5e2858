#include "FuzzQt.h"
#include "core/util/StringUtils.h"

#include <cstddef>
#include <cstdint>

// Number, amount and markup texts in every mark the settings allow: readers never fail, and
// what the writers write reads back.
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
    const StringUtils::Waehrung w = StringUtils::AktuelleWaehrung();
    bool ok = false;
    const qint64 betrag = StringUtils::Text2Betrag(text, w, &ok);
    if (StringUtils::IstBetrag(text, false, false, w))
        FUZZ_PRUEFE(ok);
    const QString geschrieben = StringUtils::Betrag2Text(betrag, true, true, w);
    FUZZ_PRUEFE(StringUtils::Text2Betrag(geschrieben, w) == betrag);
    (void)StringUtils::Double2Text(StringUtils::Text2Double(text), true);
    (void)StringUtils::Text2Jahr(text);

    const QString xml = StringUtils::ConvertToXML(text);
    const QString zurueck = StringUtils::ConvertFromXML(xml);
    // Only what XML cannot carry may be missing.
    FUZZ_PRUEFE(zurueck.size() <= text.size());
    (void)StringUtils::ConvertFromXML(text);
    (void)StringUtils::EntferneXMLSonder(text);
    (void)StringUtils::ErsetzeText(text, QStringLiteral("a"), QStringLiteral("^P"), QString(),
                                   QStringLiteral("^1"), QString());
    return 0;
}
