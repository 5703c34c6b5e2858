#include "core/exchange/ExportHTMLIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/exchange/Export.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/Resourcen.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QFileInfo>

// The driver of the web pages' export: one read transaction, the models in the list's order,
// the pages' flush before the index page takes its name.
namespace Export {

using html::Schreiber;

bool SchreibeHTML(gb::Datenbank &db, const QString &indexPfad, const ListenTabelle &zeilen,
                  const std::function<void()> &schritt, int faeden, QStringList *ausgelassen,
                  Schreibschutz::AusDateien *ausDateien)
{
    ExportFehler::Vergiss();
    // The pages and pictures take their place only together, once all are written, the index
    // page that links them last.
    const QFileInfo ziel(indexPfad);
    ExportOrdner ablage(ziel.absolutePath());
    if (!ablage.Bereit())
        return false;
    // Flushed with the pages and pictures when the folder takes them (ExportOrdner::Fertig).
    ExportDatei index(ablage.Pfad(ziel.fileName()), Sichern::AmEnde);
    if (!index.Oeffne())
        return false;
    // One read transaction: every model as of one moment, and the file is not locked and
    // released again for every statement.
    gb::Transaktion lesen(db);
    // Read ahead many at a time, a model's entries must be those of its row.
    Dialekt::EinStand(db);
    Schreiber s(db, index.Pfad(), faeden);
    s.IndexAnfang(index);
    for (int r = 0; r < zeilen.ZeilenAnzahl(); ++r) {
        s.Voraus(zeilen, r);
        try {
            s.ModellZeile(index, zeilen.ID(r), zeilen.Position(r));
        } catch (const gb::DBFehler &e) {
            if (!Schreibschutz::Schaden(e))
                throw;
            Debug::SchreibeDebug(QStringLiteral("HTML export: ") + zeilen.ID(r)
                                 + QStringLiteral(" not readable: ") + e.message());
            s.VerwirfAktuelles(zeilen.ID(r));
        }
        if (s.Fehler() || !index.Ok())
            return false;
        if (schritt)
            schritt();
    }
    s.Rest(index);
    if (s.Fehler() || !index.Ok())
        return false;
    s.IndexEnde(index);
    if (ausgelassen)
        *ausgelassen = s.Ausgelassen();
    if (ausDateien)
        *ausDateien = s.AusDateien();
    return index.Fertig() && ablage.Fertig(ziel.fileName());
}

void ExportiereHTML(gb::Datenbank &db, const ListenQuelle &liste, bool ganzeListe)
{
    ListenTabelle zeilen;
    if (NimmZeilen(liste, ganzeListe, zeilen) == ListenQuellen::Keine)
        return;
    const FileTypes::FileType *typ = FileTypes::HTMLDatei();
    const QString pfad
        = Hooks::SaveFile(QString(), QString(), ResInhaltsSeite(), typ ? typ->Filter() : QString());
    if (pfad.isEmpty() || QFileInfo(pfad).absolutePath().isEmpty())
        return;
    if (!ExportIntern::OrdnerBeschreibbar(pfad)) {
        Hooks::Message(Resourcen::ResSchreibschutztOrdner());
        return;
    }
    bool ok;
    QStringList ausgelassen;
    Schreibschutz::AusDateien ausDateien;
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Anzeige &f = Fortschritt::Fortschritt();
        f.SetzeStart(Resourcen::ResExportiere(), 0);
        f.SetzeRefreshRate(1);
        ok = SchreibeHTML(
            db, pfad, zeilen, [&f] { f.Bewege(); }, 0, &ausgelassen, &ausDateien);
    }
    if (!ok) {
        Hooks::Message(ExportFehler::Meldung(Resourcen::ResSchreibschutztOrdner()));
        return;
    }
    QStringList ids;
    for (int r = 0; r < zeilen.ZeilenAnzahl(); ++r)
        ids << zeilen.ID(r);
    Schreibschutz::MeldeAusgelassen(ausgelassen, ids, zeilen.ZeilenAnzahl() == liste.ZeilenAnzahl(),
                                    ausDateien);
}
} // namespace Export
