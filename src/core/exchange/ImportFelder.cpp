/*
 * Builds one constant table, at compile time, that leads from an exchange number to the model
 * field behind it, its column, its check and its way of being read. baue goes through the fields
 * of ModellFelder and enters a numbered field under austausch for the tabular import and under
 * Datei() for the exchange file. The lookups then index the table with the number minus one and
 * need no preparation. Titles are not part of the table; they come from the lists of Resourcen at
 * the time of the call, in the language asked for.
 */
#include "core/exchange/ImportFelder.h"

#include "core/prefs/Resourcen.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

namespace ImportFelder {

namespace {

using P = Pruefung;
using A = Art;
using M = ModellFelder::Art;

// Serial and collection numbers are plain Text fields in ModellFelder; their key alone gives them
// the check that depends on automatic numbering.
constexpr P pruefungVon(const ModellFelder::Feld &f)
{
    switch (f.art) {
    case M::Kategorie:
        return P::Kategorie;
    case M::Vorgabe:
        return P::Vorgabe;
    case M::Text:
        return f.schluessel == Schluessel::Serie   ? P::Serie
            : f.schluessel == Schluessel::Sammlung ? P::Sammlung
                                                   : P::Text;
    case M::Ganzzahl:
    case M::Anzahl:
    case M::Jahr:
        return P::Zahl;
    case M::Mass:
        return P::Flieskomma;
    case M::Betrag:
        return P::Betrag;
    case M::Datum:
        return P::Datum;
    case M::Flagge:
        return P::Boolean;
    case M::Bild:
        return P::Bild;
    case M::Notiz:
        return P::Keine;
    }
    return P::Keine;
}

// As a tabular import reads the field; the exchange file carries a note's plain text in hex.
constexpr A artVon(const ModellFelder::Feld &f, bool datei)
{
    switch (f.art) {
    case M::Kategorie:
        return A::Kategorie;
    case M::Vorgabe:
        return A::Vorgabe;
    case M::Text:
        return A::Text;
    case M::Ganzzahl:
    case M::Anzahl:
        return A::Anzahl;
    case M::Mass:
        return A::Double;
    case M::Jahr:
        return A::Jahr;
    case M::Datum:
        return A::Datum;
    case M::Betrag:
        return A::Betrag;
    case M::Flagge:
        return A::Flag;
    case M::Bild:
        return A::Bild;
    case M::Notiz:
        return datei ? A::Hex : A::Text;
    }
    return A::Text;
}

// A picture's slot is its group's digit; a category's level its control's index.
constexpr int indexVon(const ModellFelder::Feld &f)
{
    // The fifth character of a picture's column name has to be the slot's digit: '3' - '0' gives
    // slot 3.
    if (f.art == M::Bild)
        return f.spalte[4] - '0';
    return f.art == M::Kategorie ? f.index : 0;
}

// The two parts of an entry can come from different fields: one with austausch 5 and Datei() 7
// fills the import part of t[4] and the file part of t[6]. As this runs at compile time, a number
// outside the table stops the build.
constexpr std::array<Feld, ElementAnzahl> baue()
{
    std::array<Feld, ElementAnzahl> t {};
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        // Number 0 means that the field is not exchanged; it must not reach the index below, where
        // 0 - 1 would become a huge size_t.
        if (!f.austausch)
            continue;
        const bool bild = f.art == M::Bild;
        Feld &z = t[size_t(f.austausch - 1)];
        z.nummer = f.austausch;
        z.spalte = bild ? "" : f.spalte;
        z.pruefung = pruefungVon(f);
        z.art = artVon(f, false);
        z.vorgabeArt = f.art == M::Vorgabe ? f.VorgabeArt() : "";
        z.index = indexVon(f);
        z.schluessel = f.schluessel;
        // Where the exchange file's element of another number carries the field.
        Feld &d = t[size_t(f.Datei() - 1)];
        d.xmlSpalte = bild ? "" : f.spalte;
        d.xmlArt = artVon(f, true);
        // The styled note has no field of its own, so the plain note brings it along as the last
        // entry; its empty spalte keeps it out of a tabular import.
        if (f.art == M::Notiz)
            t[ElementAnzahl - 1] = {ElementAnzahl, "", f.styled, P::Keine,          A::Styled,
                                    A::Styled,     "", 0,        Schluessel::Keiner};
    }
    return t;
}

constexpr std::array<Feld, ElementAnzahl> Tabelle = baue();

static_assert(NotizNummer() > 0 && Tabelle[ElementAnzahl - 1].xmlArt == A::Styled);

} // namespace

const Feld &FeldNr(int n)
{
    // Release builds drop this check, so callers must keep n in range themselves.
    Q_ASSERT(n >= 1 && n <= ElementAnzahl);
    return Tabelle[size_t(n - 1)];
}

const std::array<Feld, ElementAnzahl> &Alle()
{
    return Tabelle;
}

QString Titel(int n, QStringView sprache)
{
    if (n == ElementAnzahl)
        return Titel(NotizNummer(), sprache) + QStringLiteral("RTF");
    return Hilfsroutinen::GetListenTitel(Resourcen::ResImportHauptListe(sprache), n);
}

QString ElementName(int n, QStringView sprache)
{
    return StringUtils::EntferneXMLSonder(Titel(n, sprache));
}

QStringList AlleTitel()
{
    QStringList t = Resourcen::ResImportHauptListe().split(QLatin1Char('\t'));
    // Padding here and cutting below give exactly ImportAnzahl entries whatever the list's length,
    // with title n at index n - 1.
    while (t.size() < ImportAnzahl)
        t << QString();
    return t.mid(0, ImportAnzahl);
}

UnterTitel Untertitel(QStringView sprache)
{
    const auto liste = [](const QString &l, int anzahl) {
        QStringList out {QString()};
        for (int n = 1; n <= anzahl; ++n)
            out << Hilfsroutinen::GetListenTitel(l, n);
        return out;
    };
    // UnterTitel is filled by position, so the order here must be that of its members; the number
    // is how many titles are taken from the list.
    return {liste(Resourcen::ResHistorieListe(sprache), 4),
            liste(Resourcen::ResErsatzteileListe(sprache), 6),
            liste(Resourcen::ResImportLebenliste(sprache), 8),
            liste(Resourcen::ResImportDokuliste(sprache), 7),
            liste(Resourcen::ResImportFunkListe(sprache), 4),
            liste(Resourcen::ResImportZugListe(sprache), 5)};
}

} // namespace ImportFelder
