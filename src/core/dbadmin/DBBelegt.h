#pragma once

#include <functional>

// What the phone synchronisation needs to know of the database administration: while a
// backup, an import of a database file or a copy to or from the file server runs, the
// database must not be touched, and after the database was replaced nothing read from the
// old one may be sent on.
namespace DBBelegt {

// True while such work runs; the sync server then answers with its refusal.
bool Belegt();

// Marks the work for the lifetime of the object; nests.
class Marke
{
public:
    Marke();
    ~Marke();
    Marke(const Marke &) = delete;
    Marke &operator=(const Marke &) = delete;
};

// Called after the open database was replaced by another connection or another file; the
// synchronisation drops its cursors there.
void SetzeErsetzt(std::function<void()> fn);
void Ersetzt();

} // namespace DBBelegt
