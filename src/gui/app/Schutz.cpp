#include "gui/app/Schutz.h"

#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>

#include <exception>

namespace App {

namespace {

void beende(const QString &fehler)
{
    Debug::SchreibeDebug(fehler);
    try {
        Hilfsroutinen::SpeichereUniqueID();
    } catch (const std::exception &e) {
        Debug::SchreibeDebug(QString::fromUtf8(e.what()));
    }
    if (GlobaleDaten::Datenbank)
        GlobaleDaten::Datenbank->Close();
    Hooks::Message(StringUtils::ErsetzeText(ResUnbehandelterFehler(), fehler));
    GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

} // namespace

void Geschuetzt(const std::function<void()> &body)
{
    try {
        body();
    } catch (const gb::DBFehler &e) {
        beende(e.message());
    } catch (const std::exception &e) {
        beende(QString::fromUtf8(e.what()));
    }
}

QString ResUnbehandelterFehler(const QString &)
{
    return QCoreApplication::translate(
        "App", "An unexpected error occurred. ^P will quit now.\r\r^1", "ResUnbehandelterFehler");
}

} // namespace App
