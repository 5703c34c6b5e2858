#pragma once

#include <functional>

// The places where start-up and shutdown hand over to the database administration: the
// file-server semaphore and the automatic backup. The administration fills them in; until it
// does they do nothing.
namespace VerwaltungHooks {

using Fn = std::function<void()>;

// Start-up, before the settings exist: mounts the server folder, refuses a database in use
// elsewhere (with a forced quit) and copies a newer server copy in.
void SetzeTesteSemaphore(Fn fn);
// The end of a normal quit: copies the local database back and releases the semaphore.
void SetzeSchreibeSemaphore(Fn fn);
// The end of a forced quit: releases a semaphore this run holds and copies nothing, so that
// a refused start does not leave the database marked as in use for every other computer.
void SetzeGibSemaphoreFrei(Fn fn);
// A normal quit with a database open: the backup when its interval has passed.
void SetzeAutoDatensicherung(Fn fn);

void TesteSemaphore();
void SchreibeSemaphore();
void GibSemaphoreFrei();
void AutoDatensicherung();

} // namespace VerwaltungHooks
