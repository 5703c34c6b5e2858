/*
 * Keeps a nesting counter for running database work and one replaceable callback that Ersetzt runs
 * if it is set.
 */
#include "core/dbadmin/DBBelegt.h"

namespace DBBelegt {

namespace {
int tiefe = 0;
std::function<void()> ersetzt;
} // namespace

bool Belegt()
{
    return tiefe > 0;
}

Marke::Marke()
{
    ++tiefe;
}

Marke::~Marke()
{
    --tiefe;
}

void SetzeErsetzt(std::function<void()> fn)
{
    ersetzt = std::move(fn);
}

void Ersetzt()
{
    if (ersetzt)
        ersetzt();
}

} // namespace DBBelegt
