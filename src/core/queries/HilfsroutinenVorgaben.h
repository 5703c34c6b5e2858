#pragma once

#include "core/queries/DBInterface.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Preset and category references turned into texts and back, with the two lookup caches of
// GlobaleDaten, and the small tests by which lists decide whether a row passes a filter popup.
namespace Hilfsroutinen {

// The text of a preset ID (Vorgabewerte.Wert) and of a category number (Kategorien.Wert) in
// db. On the open database through GlobaleDaten::VorgabePuffer and
// GlobaleDaten::KategorienPuffer: the first lookup of a key reads the database, every later one
// only the cache. The caches hold the open database's texts, so any other database is read each
// time and leaves them alone. A key without a row, the empty key included, gives (and caches)
// the empty text. A refused read throws gb::DBFehler and leaves the cache as it was.
QString ID2Vorgabe(gb::Datenbank &db, const QString &id);
QString Nummer2Kategorie(gb::Datenbank &db, const QString &nummer);
// The cache of db's category texts (kategorie) or preset texts: null for any database but the
// open one.
QHash<QString, QString> *TextPuffer(const gb::Datenbank &db, bool kategorie);
// Every preset's text by its ID and every category's by its number in db, read at once: for
// each key with a row what ID2Vorgabe and Nummer2Kategorie give (where numbers repeat, the
// first by ID). Neither cache is touched.
QHash<QString, QString> AlleVorgaben(gb::Datenbank &db);
QHash<QString, QString> AlleKategorien(gb::Datenbank &db);

// The seed's presets and categories in every shipped language, each by its place in the seed:
// a preset's position in its kind's list, a category's number. One stored with its place's
// seed text in one language is that seed, and an import may name it in any other.
// The positions (from 0) of the kind's seed list whose entry is that text in some language.
QVector<int> SaatVorgabePlaetze(const QString &art, const QString &wert);
// Whether a stored category is the seed's category of its number in some language.
bool IstSaatKategorie(const QString &nummer, const QString &mutter, int ebene, const QString &wert);
// The numbers of the seed's categories of that text in some language, below that parent or on
// that level.
QStringList SaatKategorienUnter(const QString &mutter, const QString &wert);
QStringList SaatKategorienAufEbene(const QString &wert, int ebene);

// A preset list changed (a value added, renamed or deleted): whoever shows preset lists
// refills them. Each watcher is kept under its key; a new one under the same key replaces it.
void VorgabenGeaendert();
void SetzeVorgabenBeobachter(const QString &key, std::function<void()> fn);

// Field n, counting from 1, of a line of tab-separated titles; the empty text when the line
// has no such field.
QString GetListenTitel(const QString &zeile, qint64 n);

} // namespace Hilfsroutinen
