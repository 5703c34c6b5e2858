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
    gb::RowSet (*zeile)(gb::Datenbank &db, const QString &id);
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
// The write of a new row: the dates, the texts, the note. A refused statement throws
// gb::DBFehler.
UnterZeile::Ergebnis SchreibeNeu(gb::Datenbank &db, const Tabelle &t, const QString &id,
                                 const QString &modellID, const UnterZeile::Felder &texte,
                                 const QString &plain, const QString &styled);
// The update of a stored row beside other clients' writes: the parts decided against basis
// (see UnterZeile::Aendern), Geaendert stamped where the table keeps dates; plan receives the
// decisions.
UnterZeile::Ergebnis SchreibeAenderung(gb::Datenbank &db, const Tabelle &t, const QString &id,
                                       const QString &modellID,
                                       const QVector<Abgleich::Teil> &teile, Abgleich::Basis &basis,
                                       QVector<Abgleich::Konflikt> *konflikte,
                                       Abgleich::Plan &plan);

// The record of a type R, which gives Werte (its texts, then textPlain and textStyled, the RTF
// as the text area gives it), its Tabelle tabelle and its columns spalten, the preset's first.
// It is made with the database it works on: the load and every write go there.
template<class R> class Satz
{
public:
    using Werte = typename R::Werte;

    explicit Satz(gb::Datenbank &db)
        : m_db(db)
    {
    }

    struct Geladen
    {
        QString modellID;
        Werte werte;
        Abgleich::Basis basis; // the row as read, for the save
    };

    static const auto &Spalten() { return R::spalten; }
    static QString Name() { return QString::fromLatin1(R::tabelle.art); }
    static QString TabellenName() { return QString::fromLatin1(R::tabelle.name); }
    static QString Spur() { return TextSatz::Spur(R::tabelle); }

    // The row with that ID; nothing when there is none. A refused query throws gb::DBFehler.
    std::optional<Geladen> Lade(const QString &id)
    {
        gb::RowSet rs = R::tabelle.zeile(m_db, id);
        if (rs.AfterLastRow())
            return std::nullopt;
        Geladen g;
        g.modellID = rs.Text(QStringLiteral("ModellID"));
        for (const Spalte<Werte> &s : R::spalten)
            g.werte.*s.feld = rs.Text(QString::fromLatin1(s.name));
        g.werte.textPlain = rs.Text(QStringLiteral("Textfeld"));
        g.werte.textStyled = rs.Text(QStringLiteral("TextStyled"));
        QStringList spalten;
        for (const Spalte<Werte> &s : R::spalten)
            spalten << QString::fromLatin1(s.name);
        spalten << QStringLiteral("Textfeld") << QStringLiteral("TextStyled");
        g.basis = {TabellenName(), Abgleich::Lies(rs, TabellenName(), spalten), {}};
        return g;
    }
    // Whether the values differ from the row as loaded; styledGeladen: see
    // UnterZeile::NotizGeaendert.
    static bool IstGeaendert(const Geladen &g, const Werte &w, const QString &styledGeladen)
    {
        for (const Spalte<Werte> &s : R::spalten)
            if (g.werte.*s.feld != w.*s.feld)
                return true;
        return UnterZeile::NotizGeaendert(g.werte.textPlain, g.werte.textStyled, w.textPlain,
                                          w.textStyled, styledGeladen);
    }
    UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &w)
    {
        return SchreibeNeu(m_db, R::tabelle, id, modellID, texte(w), w.textPlain, w.textStyled);
    }
    // The stored row rewritten where this copy changed it since g was loaded, or where nobody
    // else did (see UnterZeile::Aendern); ID, ModellID and Eingearbeitet stay. g follows what
    // was written.
    UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &w,
                                 Geladen &g, const QString &styledGeladen,
                                 QVector<Abgleich::Konflikt> *konflikte = nullptr)
    {
        QVector<Abgleich::Teil> teile;
        for (const Spalte<Werte> &s : R::spalten)
            teile << UnterSatz::TextTeil(QString::fromLatin1(s.name), QString::fromLatin1(s.name),
                                         g.werte.*s.feld, w.*s.feld);
        teile << UnterSatz::NotizTeil(UnterZeile::NotizGeaendert(g.werte.textPlain,
                                                                 g.werte.textStyled, w.textPlain,
                                                                 w.textStyled, styledGeladen),
                                      w.textPlain, w.textStyled);
        Abgleich::Plan plan;
        const UnterZeile::Ergebnis e
            = SchreibeAenderung(m_db, R::tabelle, id, modellID, teile, g.basis, konflikte, plan);
        if (e != UnterZeile::Ergebnis::Geschrieben)
            return e;
        for (std::size_t i = 0; i < R::spalten.size(); ++i)
            if (plan.schreiben.value(qsizetype(i)))
                g.werte.*R::spalten[i].feld = w.*R::spalten[i].feld;
        if (plan.schreiben.value(teile.size() - 1)) {
            g.werte.textPlain = w.textPlain;
            g.werte.textStyled = teile.last().werte.value(1).toString();
        }
        return e;
    }

private:
    static UnterZeile::Felder texte(const Werte &w)
    {
        UnterZeile::Felder f;
        for (const Spalte<Werte> &s : R::spalten)
            f.append({QString::fromLatin1(s.name), UnterSatz::Text(w.*s.feld)});
        return f;
    }

    gb::Datenbank &m_db;
};

} // namespace TextSatz
