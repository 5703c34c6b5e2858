#pragma once

#include "core/util/Einstellungen.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include <cstdint>

// The settings the text conversions read, as the preferences keep them; a run may take them
// from its input's first bytes (NimmEinstellungen), so that every mark and format is tried.
class FuzzEinstellungen final : public Einstellungen::Quelle
{
public:
    QString trenn = QStringLiteral(",");
    QString tausender = QStringLiteral("'");
    qint64 stellen = 2;
    qint64 datum = 2;

    QString WaehrungTrenn() const override { return trenn; }
    QString WaehrungTausender() const override { return tausender; }
    qint64 WaehrungNachstellen() const override { return stellen; }
    qint64 DatumFormat() const override { return datum; }
    QString KategorienName(qint64 n) const override
    {
        return QStringLiteral("Categorie ") + QString::number(n);
    }
};

inline FuzzEinstellungen &FuzzWerte()
{
    static FuzzEinstellungen werte;
    return werte;
}

// One application object for the whole run (text documents need fonts), and the settings'
// source that the program installs at its start.
inline void StarteQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    Einstellungen::Installiere(&FuzzWerte());
}

// The decimal and thousands marks, the decimal places and the date format from the input's
// first two bytes, which it then leaves out; a shorter input runs with the defaults.
inline void NimmEinstellungen(const uint8_t *&daten, size_t &groesse)
{
    static const char16_t *const marken[] = {u",", u".", u"'", u" ", u";", u":", u"/", u"\u00B7"};
    static const char16_t *const gruppen[] = {u"", u"'", u".", u",", u" ", u"\u00A0", u"_"};
    FuzzEinstellungen &w = FuzzWerte();
    w.trenn = QStringLiteral(",");
    w.tausender = QStringLiteral("'");
    w.stellen = 2;
    w.datum = 2;
    if (groesse < 2)
        return;
    w.trenn = QString::fromUtf16(marken[daten[0] % 8]);
    w.tausender = QString::fromUtf16(gruppen[(daten[0] / 8) % 7]);
    // As the preferences keep it: never "." and never the decimal mark.
    if (w.tausender == QLatin1String(".") || w.tausender == w.trenn)
        w.tausender.clear();
    w.stellen = daten[1] % 3;
    w.datum = (daten[1] / 3) % 4;
    daten += 2;
    groesse -= 2;
}

// Stops the run at a broken invariant, so that the fuzzer keeps the input.
#define FUZZ_PRUEFE(bedingung)                                                                     \
    do {                                                                                           \
        if (!(bedingung)) {                                                                        \
            std::fprintf(stderr, "broken: %s (%s:%d)\n", #bedingung, __FILE__, __LINE__);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
