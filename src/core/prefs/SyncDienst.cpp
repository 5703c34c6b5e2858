/*
 * Passes calls from the settings on to functions registered at run time, and tells whether phone
 * requests must wait. Each hook lives in a function-local static, created on first use, so
 * registration doesn't depend on the order of static initialisation. Callers test a hook before
 * calling it, because an empty std::function throws.
 */
#include "core/prefs/SyncDienst.h"

namespace SyncDienst {

namespace {

std::function<void(bool)> &restartFn()
{
    static std::function<void(bool)> fn;
    return fn;
}

std::function<QList<Geraet>()> &listeFn()
{
    static std::function<QList<Geraet>()> fn;
    return fn;
}

std::function<bool(const QString &)> &entferneFn()
{
    static std::function<bool(const QString &)> fn;
    return fn;
}

std::function<QString()> &adresseFn()
{
    static std::function<QString()> fn;
    return fn;
}

// A count rather than a flag: with two locks nested, ending the inner one leaves 1 and Gesperrt
// stays true.
int &sperren()
{
    static int n = 0;
    return n;
}

std::function<bool()> &beschaeftigtFn()
{
    static std::function<bool()> fn;
    return fn;
}

} // namespace

Sperre::Sperre()
{
    ++sperren();
}

Sperre::~Sperre()
{
    --sperren();
}

bool Gesperrt()
{
    // The hook is asked only when no Sperre is held; without a hook the count alone decides.
    return sperren() > 0 || (beschaeftigtFn() && beschaeftigtFn()());
}

void SetzeBeschaeftigt(std::function<bool()> fn)
{
    beschaeftigtFn() = std::move(fn);
}

void SetzeServerRestart(std::function<void(bool)> fn)
{
    restartFn() = std::move(fn);
}

void ServerRestart(bool an)
{
    if (restartFn())
        restartFn()(an);
}

void SetzeGeraete(std::function<QList<Geraet>()> liste,
                  std::function<bool(const QString &)> entferne)
{
    listeFn() = std::move(liste);
    entferneFn() = std::move(entferne);
}

QList<Geraet> GenehmigteGeraete()
{
    return listeFn() ? listeFn()() : QList<Geraet>();
}

bool EntferneGeraet(const QString &kennung)
{
    return entferneFn() && entferneFn()(kennung);
}

void SetzeLokaleAdresse(std::function<QString()> fn)
{
    adresseFn() = std::move(fn);
}

QString LokaleAdresse()
{
    return adresseFn() ? adresseFn()() : QString();
}

} // namespace SyncDienst
