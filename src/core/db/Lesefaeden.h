#pragma once

#include "framework/Datenbank.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that read a local database file beside the main thread. Each keeps a connection of
// its own to the file for all the jobs it runs, opened and closed on that thread; without a
// file (a server database) or when it cannot be opened, the jobs get none and the caller reads
// on the main thread. Jobs start in the order they are given.
class Lesefaeden
{
public:
    using Auftrag = std::function<void(gb::Datenbank *db)>;

    // datei: the local database file, empty for none.
    Lesefaeden(const QString &datei, int faeden);
    // Drops the jobs no thread has taken up yet and waits for the others.
    ~Lesefaeden();
    Lesefaeden(const Lesefaeden &) = delete;
    Lesefaeden &operator=(const Lesefaeden &) = delete;

    bool MitDatei() const { return !m_datei.isEmpty(); }
    void Stelle(Auftrag auftrag);

private:
    void arbeite();

    QString m_datei;
    std::mutex m_sperre;
    std::condition_variable m_wecker;
    std::deque<Auftrag> m_auftraege;
    bool m_ende = false;
    std::vector<std::thread> m_faeden;
};
