#include "core/opening/VoreinSpeicherDB.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/OffeneDatenbank.h"

// Every benchmark program works on databases through the settings store the program installs
// at start-up; bench/support is linked into each of them, so none can miss it.
namespace {

const bool installiert = [] {
    VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank());
    Hilfsroutinen::SetzeBildGrenze();
    return true;
}();

} // namespace
