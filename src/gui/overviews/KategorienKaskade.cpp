/*
 * Keeps five category popups in step: a choice at one level has the core rebuild the deeper
 * levels, whose lists are then written back into the popups.
 */
#include "gui/overviews/KategorienKaskade.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/base/Schutz.h"
#include "gui/ui/PopupMenu.h"

void KategorienKaskade::Setze(std::array<PopupMenu *, 5> popups, std::function<void()> geaendert)
{
    m_popups = popups;
    for (int n = 1; n <= 5; ++n) {
        // The handlers hold this, so the object must outlive their use and not be moved. A choice
        // at level 5 calls Erstelle(6), which returns at once, but geaendert still runs.
        m_popups[size_t(n - 1)]->Change = [this, n, geaendert] {
            Schutz::Ausfuehren([&] {
                if (m_kaskade)
                    return;
                Erstelle(n + 1);
                if (geaendert)
                    geaendert();
            });
        };
    }
}

void KategorienKaskade::Erstelle(int ebene)
{
    if (ebene > 5 || !GlobaleDaten::OffeneDatenbank() || !m_popups[0])
        return;
    // All five current rows are handed in, also those above ebene, since a level's list depends on
    // the choice above it.
    for (int n = 1; n <= 5; ++n)
        m_ebenen[size_t(n - 1)].index = m_popups[size_t(n - 1)]->Index();
    ModellListe::ErstelleKategorienListe(GlobaleDaten::DB(), m_ebenen, ebene);
    Schreibe(ebene);
}

// The core has rebuilt every level from ab down: the popups take the lists without cascading
// a second time.
void KategorienKaskade::Schreibe(int ab)
{
    const bool vorher = m_kaskade;
    m_kaskade = true;
    for (int n = qMax(ab, 1); n <= 5; ++n) {
        const ModellListe::KategorieEbene &e = m_ebenen[size_t(n - 1)];
        PopupMenu *p = m_popups[size_t(n - 1)];
        // Ampersands are doubled for the menu text, so "A & B" is added as "A && B"; the tag keeps
        // the number as it is, or is an invalid QVariant when the number is empty.
        p->Leeren();
        for (const ModellListe::KategorieEintrag &k : e.eintraege)
            p->ZeileHinzufuegen(QString(k.wert).replace(QLatin1Char('&'), QLatin1String("&&")),
                                k.nummer.isEmpty() ? QVariant() : QVariant(k.nummer));
        p->SetzeIndex(e.index);
        p->setEnabled(e.aktiv());
    }
    m_kaskade = vorher;
}

DBInterface::PopupWahl FilterWahl(const PopupMenu *p)
{
    DBInterface::PopupWahl w;
    w.index = p->isEnabled() ? p->Index() : -1;
    if (w.index >= 0)
        w.tag = p->ZeilenTag(w.index).toString();
    return w;
}
