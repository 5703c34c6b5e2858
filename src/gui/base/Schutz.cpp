#include "gui/base/Schutz.h"

#include "core/dbbase/DBStoerung.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Anwendung.h"

#include <QElapsedTimer>

namespace Schutz {

namespace {
bool imHandler = false;
bool meldet = false;
// The cause last told, when its message closed, and how many statements had succeeded then.
gb::Ursache gemeldet = gb::Ursache::Anweisung;
QElapsedTimer seitMeldung;
quint64 gelungenBeiMeldung = 0;
constexpr qint64 GleicheUrsacheMs = 1500;
} // namespace

void Protokolliere(const gb::DBFehler &e)
{
    Debug::SchreibeDebug(
        QStringLiteral("Database failure (%1): %2").arg(e.code()).arg(e.message()));
}

void Fehler(const gb::DBFehler &e)
{
    if (!DBStoerung::Ist(e)) {
        Unbehandelt(e.message());
        return;
    }
    Protokolliere(e);
    // What fails while the message is up (its event loop runs), or right after it, has the
    // same cause.
    if (Hooks::QuitRequested() || imHandler || meldet)
        return;
    if (e.ursache() == gemeldet && seitMeldung.isValid() && seitMeldung.elapsed() < GleicheUrsacheMs
        && gb::Datenbank::Gelungen() == gelungenBeiMeldung)
        return;
    meldet = true;
    Hooks::Message(DBStoerung::Meldung(e), e.message());
    meldet = false;
    gemeldet = e.ursache();
    seitMeldung.start();
    gelungenBeiMeldung = gb::Datenbank::Gelungen();
}

void Unbehandelt(const QString &meldung)
{
    if (Hooks::QuitRequested() || imHandler) {
        Debug::SchreibeDebug(meldung);
        return;
    }
    imHandler = true;
    Anwendung::Unbehandelt(meldung);
    imHandler = false;
}

} // namespace Schutz

namespace App {

void Geschuetzt(const std::function<void()> &body)
{
    Schutz::Ausfuehren(body);
}

} // namespace App
