/*
 * Ends a run after an error that nobody handled, and keeps the callback that brings the menus up
 * to date. Unbehandelt() secures the ID counter, closes the database, shows the message and only
 * then asks for the quit.
 */
#include "gui/base/Anwendung.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"

#include <QCoreApplication>

namespace Anwendung {

namespace {

std::function<void()> menuePass;

// The texts keep the application object's context of the translation file.
QString resUnhandled1()
{
    return QCoreApplication::translate("app", " must be terminated because of the error",
                                       "ResUnhandled1");
}

QString resUnhandled2()
{
    return QCoreApplication::translate("app", "   unkown error", "ResUnhandled2");
}

QString resUnhandled3()
{
    return QCoreApplication::translate(
        "app", "\rIf this error occurs more frequently, conatact the author, please.",
        "ResUnhandled3");
}

} // namespace

void Unbehandelt(const QString &meldung)
{
    // Each step on its own: a failing one must not keep the user from the report.
    if (const auto fehler = Schutz::Versuche([] {
            if (GlobaleDaten::OffeneDatenbank())
                Hilfsroutinen::SpeichereUniqueID(*GlobaleDaten::OffeneDatenbank());
        }))
        Debug::SchreibeDebug(*fehler);
    // Tested again on its own, so the database is closed even if saving the counter failed.
    if (GlobaleDaten::OffeneDatenbank())
        Schutz::Versuche([] {
            GlobaleDaten::OffeneDatenbank()->Close();
            GlobaleDaten::SetzeOffeneDatenbank(nullptr);
        });
    Hooks::Message(UnhandledMeldung(meldung));
    Hooks::RequestQuit();
}

QString UnhandledMeldung(const QString &meldung)
{
    // The result reads: program name, " must be terminated because of the error", a new line, four
    // spaces and the message, then the closing advice. The translated text brings its own leading
    // space; without it the name and the sentence would run together.
    QString text = StringUtils::GetProgName() + resUnhandled1() + QLatin1Char('\n');
    text += meldung.isEmpty() ? resUnhandled2() : QStringLiteral("    ") + meldung;
    text += QStringLiteral("\n\n") + resUnhandled3();
    return text;
}

void SetzeMenuePass(std::function<void()> pass)
{
    menuePass = std::move(pass);
}

bool EnableMenuItems()
{
    // False means that no pass is set, not that the pass failed.
    if (!menuePass)
        return false;
    menuePass();
    return true;
}

} // namespace Anwendung
