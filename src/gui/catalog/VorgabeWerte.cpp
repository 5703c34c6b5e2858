#include "gui/catalog/VorgabeWerte.h"

#include "core/catalog/VorgabeArten.h"
#include "core/catalog/VorgabeListe.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "framework/Hooks.h"
#include "gui/catalog/ZellFilter.h"
#include "gui/ui/ListBox.h"

namespace VorgabeWerte {

void Einrichten(ListBox *liste)
{
    liste->SetzeUeberschriftenSichtbar(false);
    liste->SetzeSpaltenBreiten(QStringLiteral("*"));
    liste->SetzeMehrfachAuswahl(false);
    liste->SetzeSortierbar(0, false);
    liste->SetzeWechselFarbe(true);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BegrenzeZellEditor(liste, MaxNamenLaenge);
}

void Fuelle(ListBox *liste, const QString &art)
{
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen())
        for (const VorgabeListe::Eintrag &e : VorgabeListe(GlobaleDaten::DB()).Lade(art))
            zeilen.emplace_back(QStringList {e.wert, e.id});
    liste->SetzeSortierSpalte(-1);
    liste->Fuelle(std::move(zeilen));
    liste->SetzeSpaltenArt(0, ListBoxModell::Editierbar);
}

void Einfuegen(ListBox *liste)
{
    liste->SetzeSortierSpalte(-1);
    const int z = liste->ZeileHinzufuegen(
        QStringList {Resourcen::ResNeuEintrag(), Hilfsroutinen::GetUniqueID(GlobaleDaten::DB())});
    liste->SetzeAuswahlIndex(z);
    liste->BearbeiteZelle(z, 0);
    liste->SetzeSortierSpalte(0);
}

bool Loesche(ListBox *liste, QStringList &geloescht)
{
    const int z = liste->AuswahlIndex();
    if (z < 0)
        return false;
    const QString id = liste->Zelle(z, 1);
    if (VorgabeArten::InBenutzung(GlobaleDaten::DB(), id)) {
        Hooks::Message(Resourcen::ResVorgabeVorhanden());
        return false;
    }
    liste->ZeileEntfernen(z);
    liste->AuswahlAufheben();
    geloescht.append(id);
    return true;
}

void NachBearbeitung(ListBox *liste)
{
    liste->SetzeSortierSpalte(0);
    liste->Sortiere();
}

void Speichere(const ListBox *liste, const QString &art, const QStringList &geloescht,
               bool eingearbeitetZuruecksetzen)
{
    VorgabeListe::Speichern s;
    s.art = art;
    s.geloescht = geloescht;
    s.eingearbeitetZuruecksetzen = eingearbeitetZuruecksetzen;
    for (int z = 0; z < liste->ZeilenAnzahl(); ++z)
        s.eintraege.push_back({liste->Zelle(z, 1), liste->Zelle(z, 0)});
    VorgabeListe(GlobaleDaten::DB()).Speichere(s);
}

} // namespace VorgabeWerte
