// The JPEG and PNG readers of the PDF writer on arbitrary bytes: every length they read must be
// checked against the file, whatever it claims.

#include "core/pdf/rezo.h"
#include "framework/Hooks.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir *ordner = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ordner = new QTemporaryDir;
    Hooks::SetMessage([](const QString &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    for (const char *name : {"bild.jpg", "bild.png"}) {
        const QString pfad = ordner->filePath(QLatin1String(name));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(daten), qint64(groesse));
        f.close();
        pdf.Image(pfad, 10, 10);
    }
    pdf.Output(QStringLiteral("x"), QStringLiteral("S"));
    return 0;
}
