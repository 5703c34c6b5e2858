#pragma once

#include "core/overviews/Uebersicht.h"
#include "framework/Datenbank.h"

#include <QHash>
#include <QSet>

#include <array>
#include <vector>

// The category distribution: per category of the five-level tree the quantity of its models
// and the sums of quantity times catalogue price, current value, purchase price and sale
// price, optionally limited to a range of purchase dates. One pass over the models fills the
// sums of every category of every level; the list then reads them level by level.
namespace KategorienVerteilung {

constexpr int Spalten = 10; // shown columns; cell 10 holds the level, 11 the category
constexpr int SpalteEbene = 10;
constexpr int SpalteNummer = 11;

struct Summen
{
    qint64 anzahl = 0;
    qint64 katalog = 0;
    qint64 aktuell = 0;
    qint64 kauf = 0;
    qint64 verkauf = 0;

    // A model's quantity and prices, multiplied and added without wrapping round.
    void Addiere(qint64 menge, qint64 katalogPreis, qint64 aktuellerWert, qint64 kaufPreis,
                 qint64 verkaufsPreis);
    void Addiere(const Summen &s);
};

struct Kategorie
{
    QString nummer;
    QString wert;
    int ebene = 0;
    bool ordner = false; // level 1 always; deeper when a category of the next level is below
    Summen summen;
};

// The purchase-date limit as the two date fields hold it: an empty text limits nothing, and
// so does a text that is no date (the field shows it as invalid and Update stays disabled).
struct Zeitraum
{
    QString von;
    QString bis;
};

class Verteilung
{
public:
    // Reads the categories and the models of db once each.
    static Verteilung Berechne(gb::Datenbank &db, const Zeitraum &z);

    // The level-1 categories in the order the database delivers them, or the categories of
    // the next level below one, by their text; those without counted models are left out.
    std::vector<const Kategorie *> Kinder(int ebene, const QString &mutter) const;
    // The sums over every level-1 category.
    const Summen &Gesamt() const { return m_gesamt; }

    // The cells of a category's row and of the Total row.
    static QStringList Zeile(const Kategorie &k);
    static QStringList GesamtZeile(const Summen &s);

private:
    std::vector<Kategorie> m_kategorien;
    QHash<QString, std::vector<int>> m_kinder; // level + "|" + mother -> places, by text
    Summen m_gesamt;
};

QString ResGesamt();

} // namespace KategorienVerteilung
