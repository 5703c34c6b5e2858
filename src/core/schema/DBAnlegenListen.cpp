// Seeding the list-column table ListenAusgabe.

#include "core/schema/DBAnlegen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/ResourcenSpalten.h"
#include "framework/Debug.h"

namespace DBAnlegen {

// Pairs the two ";"-separated column texts by position, so an entry's place, counted from 1,
// becomes its Nummer. A skipped entry still uses up its number, so the later ones do not shift.
// nur is asked only about well-formed entries.
void ListenInit(gb::Datenbank *db, const std::function<bool(int)> &nur)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    const QStringList deutsch = Resourcen::ResSpaltenDeutsch().split(QLatin1Char(';'));
    const QStringList englisch = Resourcen::ResSpaltenEnglisch().split(QLatin1Char(';'));
    const QString initial = Resourcen::ResSpaltenInitial();

    for (qsizetype n = 1; n <= deutsch.size(); ++n) {
        const QString &eintrag = deutsch.at(n - 1);
        // A damaged entry (say, of a translation) would give a column without a key.
        if (eintrag.size() < 3 || !eintrag.at(0).isDigit()) {
            Debug::SchreibeDebug(QStringLiteral("ListenInit: entry %1 skipped").arg(n));
            continue;
        }
        if (nur && !nur(int(n)))
            continue;
        // An entry packs three things: one digit for Bereich, one flag character and then the
        // German name. "21Epoche" gives 2, true and "Epoche"; any flag other than '1' counts as
        // false.
        const int bereich = eintrag.at(0).digitValue();
        const bool inModellListe = eintrag.at(1) == QLatin1Char('1');
        const QString feldDeutsch = eintrag.mid(2);
        // If the English text has fewer entries, the German name stands in, so the index never
        // runs past the end of that list.
        const QString feldEnglisch = n <= englisch.size() ? englisch.at(n - 1) : feldDeutsch;
        FuegeSeedZeileEin(db, QStringLiteral("ListenAusgabe"),
                          {{QStringLiteral("ID"), Hilfsroutinen::GetUniqueID(*db)},
                           {QStringLiteral("Nummer"), int(n)},
                           {QStringLiteral("FeldDeutsch"), feldDeutsch},
                           {QStringLiteral("FeldEnglisch"), feldEnglisch},
                           {QStringLiteral("Bereich"), bereich},
                           {QStringLiteral("InModellListe"), inModellListe},
                           {QStringLiteral("ModellListe"), initial.contains(feldDeutsch)},
                           {QStringLiteral("Steckbrief"), true},
                           {QStringLiteral("ExportHTML"), true}});
    }
}

} // namespace DBAnlegen
