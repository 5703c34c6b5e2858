#pragma once

#include "framework/Werkstatt.h"

#include <QString>

#include <functional>

// Workers that read a local database file beside the main thread, each through a read-only
// connection of its own (gb::Werkstatt); without a file (a server database) or when it cannot be
// opened, the jobs get none and the caller reads on the main thread. Jobs start in the order
// they are given.
class Lesefaeden
{
public:
    using Auftrag = std::function<void(gb::Datenbank *db)>;

    // datei: the local database file, empty for none.
    Lesefaeden(const QString &datei, int faeden)
        : m_w({QStringLiteral("reading threads"), faeden, 0, datei})
    {
    }

    bool MitDatei() const { return m_w.MitDatei(); }
    void Stelle(Auftrag auftrag) { m_w.StelleSofort(std::move(auftrag)); }

private:
    gb::Werkstatt m_w;
};
