#include "core/dbbase/Dialekt.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"
#include "framework/Debug.h"

namespace ModelleAktionen {

namespace {

using Intern::Zeile;

// The document kind whose rows carry a picture.
constexpr qint64 DokuArtBild = 3;

struct Familie
{
    const char *tabelle;
    const char *elternSpalte;
    bool datumsSpalten; // Eingearbeitet and Geaendert
    const char *anfang;
    const char *ende;
    gb::RowSet (*auswahl)(gb::Datenbank &, const QString &);
};

// Copies every child row of the source parent under the new parent, in the order of the
// select, each with an ID of its own drawn just before it is written. vorher prepares the row
// (its pictures), nachher runs once the row is in (its own children).
template<typename Vorher, typename Nachher>
void kopiere(gb::Datenbank &db, const Familie &f, const QString &quelle, const QString &ziel,
             Vorher vorher, Nachher nachher)
{
    Debug::SchreibeDebug(QLatin1String(f.anfang));
    Intern::Klammer k(db);
    QVector<Zeile> zeilen = Intern::LiesAlle(QLatin1String(f.tabelle), f.auswahl(db, quelle));
    const QString heute = gb::DatumText(Hilfsroutinen::GetDatumHeute());
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    for (Zeile &z : zeilen) {
        const QString quellID = z.Text(QStringLiteral("ID"));
        const QString neuID = Hilfsroutinen::GetUniqueID(db);
        z.Setze(QStringLiteral("ID"), neuID);
        z.Setze(QLatin1String(f.elternSpalte), ziel);
        if (f.datumsSpalten) {
            z.Setze(QStringLiteral("Eingearbeitet"), ungueltig);
            z.Setze(QStringLiteral("Geaendert"), heute);
        }
        vorher(z, heute, ungueltig);
        z.Einfuegen(db);
        nachher(z, quellID, neuID);
    }
    k.Fertig();
    Debug::SchreibeDebug(QLatin1String(f.ende));
}

void nichts(Zeile &, const QString &, const QString &) { }

// Both encodings of the "Bild" group as pictures of the copy's own; true when it has one.
bool bildGruppe(gb::Datenbank &db, Zeile &z)
{
    const bool png = z.BildKopieren(db, QStringLiteral("BildPNG"));
    const bool jpeg = z.BildKopieren(db, QStringLiteral("BildJPEG"));
    return png || jpeg;
}

// A picture document whose picture lies only in the file it names (a local database): the copy
// stores the file's picture, as the source would show it.
void dokuBildAusDatei(gb::Datenbank &db, const Zeile &z, const QString &quellID,
                      const QString &neuID)
{
    gb::RowSet quelle = DBInterface::DBSelDokuID(db, quellID);
    if (quelle.AfterLastRow())
        return;
    const QImage bild = Hilfsroutinen::BildLaden(quelle, QStringLiteral("Bild"), true);
    quelle.Close();
    if (bild.isNull())
        return;
    const QString shell = z.Text(QStringLiteral("DateiPfadShell"));
    if (shell.isEmpty()) {
        // Without a shell path the store would write origin columns Dokumente does not have;
        // the copy's paths are already the source's.
        Hilfsroutinen::BildErsetzen(db, QStringLiteral("Dokumente"), neuID, QStringLiteral("Bild"),
                                    bild);
        return;
    }
    gb::RowSet neu = DBInterface::DBSelDokuID(db, neuID);
    Hilfsroutinen::BildSpeichern(db, neu, QStringLiteral("Dokumente"), QStringLiteral("Bild"), bild,
                                 z.Text(QStringLiteral("DateiPfadAbs")), shell,
                                 Hilfsroutinen::GetDatumUngueltig(),
                                 Hilfsroutinen::GetDatumHeute());
    neu.Close();
}

const Familie historie = {"Historie",
                          "ModellID",
                          true,
                          "Historie kopieren",
                          "Historie kopieren beendet",
                          DBInterface::DBSelHistorieModellID};
const Familie ersatz = {"ErsatzTeile",
                        "HistorieID",
                        true,
                        "Ersatzteil kopieren",
                        "Ersatzteil kopieren beendet",
                        DBInterface::DBSelErsatzteileHistorieID};
const Familie leben = {"Lebenslauf",
                       "ModellID",
                       true,
                       "Lebenslauf kopieren",
                       "Lebenslauf kopieren beendet",
                       DBInterface::DBSelLebenModellID};
const Familie zug = {"Zugbildung",
                     "ModellID",
                     false,
                     "Zug kopieren",
                     "Zug kopieren beendet",
                     DBInterface::DBSelZugbildungModellID};
const Familie doku = {"Dokumente",
                      "ModellID",
                      false,
                      "Dokumente kopieren",
                      "Dokumente kopieren beendet",
                      DBInterface::DBSelDokuModellID};
const Familie funktion = {"Funktionen",
                          "ModellID",
                          true,
                          "Funktion kopieren",
                          "Funktion kopieren beendet",
                          DBInterface::DBSelFunktionenModellID};

} // namespace

void KopiereHistorie(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell)
{
    // Each entry's spare parts follow it at once, so their IDs come right after the entry's.
    kopiere(db, historie, quellModell, neuesModell, nichts,
            [&db](Zeile &, const QString &quellID, const QString &neuID) {
                KopiereErsatz(db, quellID, neuID);
            });
}

void KopiereErsatz(gb::Datenbank &db, const QString &quellHistorie, const QString &neueHistorie)
{
    kopiere(db, ersatz, quellHistorie, neueHistorie, nichts, nichts);
}

void KopiereLeben(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell)
{
    kopiere(
        db, leben, quellModell, neuesModell,
        [&db](Zeile &z, const QString &heute, const QString &ungueltig) {
            // The picture's dates describe the copy's own picture, like a picture just stored.
            const bool bild = bildGruppe(db, z);
            z.Setze(QStringLiteral("BildEingearbeitet"), bild ? QVariant(ungueltig) : QVariant());
            z.Setze(QStringLiteral("BildGeaendert"), bild ? QVariant(heute) : QVariant());
        },
        nichts);
}

void KopiereZug(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell)
{
    kopiere(db, zug, quellModell, neuesModell, nichts, nichts);
}

void KopiereDoku(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell)
{
    const bool server = Dialekt::GrosseObjekte(db);
    bool bild = false;
    // Only a picture document takes a picture along; the others are copied without one.
    kopiere(
        db, doku, quellModell, neuesModell,
        [&db, &bild](Zeile &z, const QString &, const QString &) {
            bild = z.Wert(QStringLiteral("Art")).toLongLong() == DokuArtBild && bildGruppe(db, z);
        },
        [&db, &bild, server](Zeile &z, const QString &quellID, const QString &neuID) {
            if (!bild && !server && z.Wert(QStringLiteral("Art")).toLongLong() == DokuArtBild)
                dokuBildAusDatei(db, z, quellID, neuID);
        });
}

void KopiereFunktion(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell)
{
    kopiere(db, funktion, quellModell, neuesModell, nichts, nichts);
}

} // namespace ModelleAktionen
