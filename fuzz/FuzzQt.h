#pragma once

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// One application object for the whole run: text documents need fonts.
inline void StarteQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Stops the run at a broken invariant, so that the fuzzer keeps the input.
#define FUZZ_PRUEFE(bedingung)                                                                     \
    do {                                                                                           \
        if (!(bedingung)) {                                                                        \
            std::fprintf(stderr, "broken: %s (%s:%d)\n", #bedingung, __FILE__, __LINE__);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
