#pragma once

#include "core/subrecords/UnterSatz.h"
#include "core/subrecords/UnterZeile.h"

#include <QString>

#include <optional>

// What the decoder function and train membership records share: a row of a model's sub-record
// table with a preset, text columns and a note, as its editor shows it: loading, the change
// test, inserting and updating. The texts are stored as typed; nothing is checked.
namespace TextSatz {

// A record type's table: its name, the select of one row by ID, the record's name in the trace
// lines and the editor's window keys, and whether the rows carry record dates (Eingearbeitet
// the invalid date on insert, Geaendert now on every write).
struct Tabelle
{
    const char *name;
    gb::RowSet (*zeile)(const QString &id);
    const char *art;
    bool datiert;
};

// A text column and the member of the record's values it holds.
template<class W> struct Spalte
{
    const char *name;
    QString W::*feld;
};

// The record's name as the trace lines give it, "Funktion bearbeiten".
QString Spur(const Tabelle &t);
// The write of one row: the dates, the texts, the note. A refused statement throws gb::DBFehler.
UnterZeile::Ergebnis Schreibe(const Tabelle &t, bool neu, const QString &id,
                              const QString &modellID, const UnterZeile::Felder &texte,
                              const QString &plain, const QString &styled);
bool IstGeaendert(const Tabelle &t, const QString &id, const UnterZeile::Felder &texte,
                  const QString &plain, const QString &styled, const QString &styledGeladen);

// The record of a type R, which gives Werte (its texts, then textPlain and textStyled, the RTF
// as the text area gives it), its Tabelle tabelle and its columns spalten, the preset's first.
template<class R> struct Satz
{
    using Werte = typename R::Werte;

    struct Geladen
    {
        QString modellID;
        Werte werte;
    };

    static const auto &Spalten() { return R::spalten; }
    static QString Name() { return QString::fromLatin1(R::tabelle.art); }
    static QString Spur() { return TextSatz::Spur(R::tabelle); }

    // The row with that ID; nothing when there is none. A refused query throws gb::DBFehler.
    static std::optional<Geladen> Lade(const QString &id)
    {
        gb::RowSet rs = R::tabelle.zeile(id);
        if (rs.AfterLastRow())
            return std::nullopt;
        Geladen g;
        g.modellID = rs.Text(QStringLiteral("ModellID"));
        for (const Spalte<Werte> &s : R::spalten)
            g.werte.*s.feld = rs.Text(QString::fromLatin1(s.name));
        g.werte.textPlain = rs.Text(QStringLiteral("Textfeld"));
        g.werte.textStyled = rs.Text(QStringLiteral("TextStyled"));
        return g;
    }
    // Whether the values differ from the stored row; false when the row is gone. styledGeladen:
    // see UnterZeile::NotizGeaendert.
    static bool IstGeaendert(const QString &id, const Werte &w, const QString &styledGeladen)
    {
        return TextSatz::IstGeaendert(R::tabelle, id, texte(w), w.textPlain, w.textStyled,
                                      styledGeladen);
    }
    static UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID,
                                          const Werte &w)
    {
        return Schreibe(R::tabelle, true, id, modellID, texte(w), w.textPlain, w.textStyled);
    }
    // The stored row rewritten; ID, ModellID and Eingearbeitet stay.
    static UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID,
                                        const Werte &w)
    {
        return Schreibe(R::tabelle, false, id, modellID, texte(w), w.textPlain, w.textStyled);
    }

private:
    static UnterZeile::Felder texte(const Werte &w)
    {
        UnterZeile::Felder f;
        for (const Spalte<Werte> &s : R::spalten)
            f.append({QString::fromLatin1(s.name), UnterSatz::Text(w.*s.feld)});
        return f;
    }
};

} // namespace TextSatz
