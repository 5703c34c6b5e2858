/*
 * Holds the installed factory and database opener in function-local statics, created at first use,
 * so that Installiere works however early it is called. It must run before Neu and OeffneDB.
 */
#include "core/prefs/VoreinSpeicher.h"

#include <QtGlobal>

namespace {

VoreinSpeicher::Fabrik &fabrik()
{
    static VoreinSpeicher::Fabrik f;
    return f;
}

VoreinSpeicher::Oeffner &oeffner()
{
    static VoreinSpeicher::Oeffner o;
    return o;
}

} // namespace

void VoreinSpeicher::Installiere(Fabrik f, Oeffner o)
{
    fabrik() = std::move(f);
    oeffner() = std::move(o);
}

std::unique_ptr<VoreinSpeicher> VoreinSpeicher::Neu()
{
    // A factory that returns null ends the program just as a missing one does, so callers need not
    // test the result.
    std::unique_ptr<VoreinSpeicher> speicher = fabrik() ? fabrik()() : nullptr;
    if (!speicher)
        qFatal("VoreinSpeicher: no settings store installed (VoreinSpeicherDB::Installiere)");
    return speicher;
}

void VoreinSpeicher::OeffneDB()
{
    if (!oeffner())
        qFatal("VoreinSpeicher: no database opener installed (VoreinSpeicherDB::Installiere)");
    oeffner()();
}
