#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

#include <vector>

// The five-level category tree (table Kategorien) without a widget: the categories of a level,
// inserting with a copy of a sibling's subtree, renaming, the in-use test and deleting with all
// descendants. Children and models refer to a category by its Nummer; the ID names the row.
//
// Walking the tree follows the stored parent links and visits every category once, so a loop
// in the links (a row that is its own ancestor) ends the walk instead of recursing for ever.
// It is made with the database it works on: every read, new ID and write goes there.
class Kategorien
{
public:
    explicit Kategorien(gb::Datenbank &db)
        : m_db(db)
    {
    }

    // The parent number of the categories on level 1.
    static QString Wurzel();

    struct Kategorie
    {
        QString nummer;
        QString wert;
    };

    // The categories of a level under a parent, ordered by their names.
    std::vector<Kategorie> Ebene(qint64 ebene, const QString &motherNummer);

    // Adds a category named name on the level under the parent; when vorlage (a sibling's number)
    // is given, the new category receives copies of the whole subtree below it. Runs in one
    // transaction: either every row is written or none. Returns the new category's number.
    QString Einfuegen(qint64 ebene, const QString &motherNummer, const QString &vorlage,
                      const QString &name);
    // Copies every descendant of quelle below ziel, depth first, each copy with a new ID and
    // number and the source's name and level. Part of the caller's transaction when one is open.
    void KopiereUnterbaum(const QString &quelle, const QString &ziel);

    // Gives the category its new name; false when no row has that number any more.
    bool Umbenennen(const QString &nummer, const QString &wert);

    // The numbers of every descendant of the category (not the category itself), parents before
    // their children.
    QStringList Nachkommen(const QString &nummer);
    // Whether a model holds the category or any of its descendants in one of its five category
    // columns.
    bool InBenutzung(const QString &nummer);
    // Deletes the category with all its descendants in one transaction, every deleted row logged
    // for the synchronisation; nothing is deleted, and false returned, while InBenutzung holds.
    bool Loesche(const QString &nummer);

    // The character a category name may not hold (the name editor refuses it).
    static QChar VerbotenesZeichen();

private:
    gb::Datenbank &m_db;
};
