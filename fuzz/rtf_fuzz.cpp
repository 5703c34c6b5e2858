/*
 * Reads the input as RTF, writes the document out, reads that back and writes it again, so one
 * pass through the writer must already give a stable form.
 */
#include "FuzzQt.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"

#include <QTextDocument>

#include <cstddef>
#include <cstdint>

// RTF: whatever the reader accepts, our writer writes so that it reads back to the same text.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StarteQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString eingang
        = QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const QString rtf = StringUtils::KorrLinuxToRTF(eingang);
    (void)StringUtils::KorrLinuxFromRTF(eingang);
    QTextDocument doc;
    if (!Rtf::Lese(rtf, doc))
        return 0;
    const QString geschrieben = Rtf::Schreibe(doc);
    QTextDocument wieder;
    // The written RTF passes through both KorrLinux conversions first, so they too must leave it
    // readable and unchanged in meaning.
    FUZZ_PRUEFE(
        Rtf::Lese(StringUtils::KorrLinuxToRTF(StringUtils::KorrLinuxFromRTF(geschrieben)), wieder));
    FUZZ_PRUEFE(wieder.toRawText() == doc.toRawText());
    // Equal raw text would not reveal lost formatting, so both writings must match exactly.
    FUZZ_PRUEFE(Rtf::Schreibe(wieder) == geschrieben);
    return 0;
}
