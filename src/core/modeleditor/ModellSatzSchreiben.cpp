/*
 * Writes the form's values to Modelle, each save in one transaction that rolls back unless it is
 * committed. Einfuegen builds a complete row. Aendern groups the flagged fields, the note and the
 * picture slots into parts, reads the stored row under a lock, has Abgleich::Plane compare the
 * parts with the basis, and writes only what the plan selects. After a Konflikt the caller answers
 * with Ueberschreibe or Behalte, which alter the basis, and calls Aendern again with it;
 * GespeichertText and EigenerText supply the two sides as readable text.
 */
#include "core/modeleditor/ModellSatz.h"
#include "core/modeleditor/ModellSatzIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

namespace {

using Art = ModellSatz::Art;
using Feld = ModellSatz::Feld;
using Werte = ModellSatz::Werte;
using BildSlot = ModellSatz::BildSlot;

// Check boxes have their own table in Werte; looked up among the texts they would be missing and
// be written as off.
QVariant schreibWert(const Feld &f, const Werte &w)
{
    if (f.art == Art::Schalter)
        return w.Schalter(f.spalte);
    return ModellSatz::SpeicherWert(f.art, w.Text(f.spalte));
}

// Commit reports a refusal by its return value. It is turned into an exception here so that no
// caller goes on as if the data were stored; the fixed text stands in when the database gives no
// message.
void commitOderFehler(gb::Transaktion &t, gb::Datenbank &db)
{
    if (!t.Commit())
        throw gb::DBFehler(db.ErrorCode(),
                           db.ErrorMessage().isEmpty() ? QStringLiteral("COMMIT refused")
                                                       : db.ErrorMessage());
}

const QString Notiz = QStringLiteral("Notiz");
const QString KategoriePfad = QStringLiteral("Kategorie");

// A field's part: the five category levels are one path.
QString teilVon(const Feld &f)
{
    // The shared name makes the levels one unit: they are compared, written and reported together,
    // so the choices of two clients cannot mix into a path that neither of them picked.
    return f.art == Art::Kategorie ? KategoriePfad : f.spalte;
}

// Compares form text with form text, not with the stored value. A value that the form shows
// rounded or reformatted therefore does not count as edited merely because it was loaded.
bool feldGeaendert(const Feld &f, const Werte &jetzt, const Werte &vorher)
{
    return f.art == Art::Schalter ? jetzt.Schalter(f.spalte) != vorher.Schalter(f.spalte)
                                  : jetzt.Text(f.spalte) != vorher.Text(f.spalte);
}

// The order must match the column list in baueTeile, plain before styled. The styled text goes
// through the same correction as in Einfuegen, so both ways of saving store the same form.
QVariantList notizWerte(const Werte &w)
{
    return {ModellSatzIntern::textWert(w.notizPlain),
            ModellSatzIntern::textWert(StringUtils::KorrLinuxFromRTF(w.notizStyled))};
}

// The parts a save may write, each with its fields (none for the note and the pictures).
struct Teile
{
    // The two lists run in parallel: felder.at(i) belongs to teile.at(i). Every append to one
    // needs an append to the other, an empty list if the part has no fields. The pointers lead
    // into ModellSatz::Felder().
    QVector<Abgleich::Teil> teile;
    QVector<QVector<const Feld *>> felder;
};

Teile baueTeile(const Werte &werte, const ModellSatz::Aenderungen &a,
                const ModellSatz::Bilder &bilder, const ModellSatz::Basis &basis)
{
    Teile t;
    // Maps a part's name to its index. The first category field creates the part "Kategorie", the
    // later ones find it here and join it; any other field gets a part named after its column.
    QHash<QString, qsizetype> stelle;
    for (const Feld &f : ModellSatz::Felder()) {
        if (!a.Bereich(f.bereich))
            continue;
        const QString name = teilVon(f);
        qsizetype i = stelle.value(name, -1);
        if (i < 0) {
            i = t.teile.size();
            stelle.insert(name, i);
            t.teile.append(Abgleich::Teil {name, {}, false, {}, false});
            t.felder.append(QVector<const Feld *>());
        }
        // The reference is taken only after the append, which may move the vector's elements.
        Abgleich::Teil &teil = t.teile[i];
        teil.spalten << f.spalte;
        teil.werte << schreibWert(f, werte);
        // One changed field makes the whole part this copy's own: if only the third category level
        // was changed, all levels count as changed and are written together.
        teil.eigen = teil.eigen || feldGeaendert(f, werte, basis.werte);
        t.felder[i] << &f;
    }
    if (a.notiz) {
        // The flag alone does not make the note this copy's own. A text that was edited and then
        // put back equals the basis, and eigen stays false.
        const bool eigen = werte.notizPlain != basis.werte.notizPlain
            || werte.notizStyled != basis.werte.notizStyled;
        t.teile.append(
            Abgleich::Teil {Notiz,
                            {QStringLiteral("NotizPlain"), QStringLiteral("NotizStyled")},
                            eigen,
                            notizWerte(werte),
                            false});
        t.felder.append(QVector<const Feld *>());
    }
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        if (!slot.dirty)
            continue;
        // An emptied slot is the same as one another client emptied.
        const QVariantList leer = {QVariant(), QVariant(), QStringLiteral("")};
        // A dirty slot always counts as this copy's own change. The values of an emptied slot
        // follow the order of bildSpalten: PNG, JPEG, path. A filled slot has none, and the final
        // true marks it as written by the picture routines instead of the UPDATE.
        t.teile.append(Abgleich::Teil {ModellSatzIntern::bildPrefix(n),
                                       ModellSatzIntern::bildSpalten(n), true,
                                       slot.bild.isNull() ? leer : QVariantList(), true});
        t.felder.append(QVector<const Feld *>());
    }
    return t;
}

// A stored or typed value as the form shows it, preset and category texts as db holds them.
QString anzeige(gb::Datenbank &db, const Feld &f, const QString &text)
{
    if (f.art == Art::Vorgabe)
        return UnterSatz::VorgabeTexte(db).Text(text);
    if (f.art == Art::Kategorie) {
        // The tag of a category is its number, so the text has to be looked up; a number without a
        // row gives an empty text, which teilText then drops.
        gb::RowSet rs = DBInterface::DBSelKategorienNummer(db, text);
        return rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("Wert"));
    }
    if (f.art == Art::Schalter)
        return text == QLatin1String("1") ? QStringLiteral("\u2713") : QStringLiteral("\u2717");
    return text;
}

QString teilText(gb::Datenbank &db, const QString &schluessel,
                 const std::function<QString(const Feld &)> &text)
{
    QStringList teile;
    // Collects the texts of all fields of the part: one for an ordinary column, up to five for the
    // category path. Empty levels are left out, so two filled levels show as "A / B" without
    // trailing separators. The key of a picture slot matches no field and gives an empty text.
    for (const Feld &f : ModellSatz::Felder())
        if (teilVon(f) == schluessel) {
            const QString t = anzeige(db, f, text(f));
            if (!t.isEmpty() || f.art != Art::Kategorie)
                teile << t;
        }
    return teile.join(QStringLiteral(" / "));
}

void speichereBild(gb::Datenbank &db, const gb::RowSet &rs, int n, const BildSlot &slot,
                   const QDateTime &jetzt)
{
    // With kodiert at hand the picture is not encoded again while the transaction is open.
    if (slot.kodiert)
        Hilfsroutinen::BildSpeichern(db, rs, ModellSatzIntern::Tabelle,
                                     ModellSatzIntern::bildPrefix(n), *slot.kodiert, slot.pfad,
                                     QString(), Hilfsroutinen::GetDatumUngueltig(), jetzt);
    else
        Hilfsroutinen::BildSpeichern(db, rs, ModellSatzIntern::Tabelle,
                                     ModellSatzIntern::bildPrefix(n), slot.bild, slot.pfad,
                                     QString(), Hilfsroutinen::GetDatumUngueltig(), jetzt);
}

} // namespace

void ModellSatz::Einfuegen(const QString &id, const Werte &werte, const Bilder &bilder)
{
    using namespace ModellSatzIntern;
    // Taken once, so the row and its pictures carry the same date however long the save runs.
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const QString ungueltig = datumText(Hilfsroutinen::GetDatumUngueltig());
    gb::DatabaseRow zeile;
    zeile.reserve(110);
    zeile.append({QStringLiteral("ID"), textWert(id)});
    zeile.append({QStringLiteral("Eingearbeitet"), ungueltig});
    zeile.append({QStringLiteral("Geaendert"), datumText(jetzt)});
    for (const Feld &f : Felder())
        zeile.append({f.spalte, schreibWert(f, werte)});
    // An exception from here on leaves the guard uncommitted, which takes back the row together
    // with its pictures.
    gb::Transaktion t(m_db);
    for (int n = 0; n < 4; ++n) {
        const QString p = bildPrefix(n);
        const BildSlot &slot = bilder[size_t(n)];
        // A picture encoded already goes into the row itself: a local file then writes the
        // row once, not again for each picture. The others follow once the row exists; the
        // slot's dates are those of the insert either way.
        std::pair<QVariant, QVariant> spalten;
        // Without an encoded picture both values stay invalid and are bound as NULL. For an empty
        // slot that is final; a picture not yet encoded is filled in by the loop after the insert.
        if (slot.kodiert && !slot.bild.isNull())
            spalten = Hilfsroutinen::BildSpalten(m_db, *slot.kodiert, p);
        zeile.append({p + QStringLiteral("PNG"), spalten.first});
        zeile.append({p + QStringLiteral("JPEG"), spalten.second});
        zeile.append({p + QStringLiteral("Pfad"), textWert(bilder[size_t(n)].pfad)});
        zeile.append({p + QStringLiteral("Eingearbeitet"), ungueltig});
        zeile.append({p + QStringLiteral("Geaendert"), datumText(jetzt)});
    }
    zeile.append({QStringLiteral("NotizPlain"), textWert(werte.notizPlain)});
    zeile.append({QStringLiteral("NotizStyled"),
                  textWert(StringUtils::KorrLinuxFromRTF(werte.notizStyled))});

    m_db.InsertRecord(Tabelle, zeile);
    Debug::SchreibeDebug(QStringLiteral("Insert Modelle bearbeiten"));
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        // The counterpart of the condition above: what remains are the slots with a picture that
        // did not go into the row itself.
        if (slot.bild.isNull() || slot.kodiert)
            continue;
        gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
        // The row was inserted a moment ago in this transaction. If it is not found, the exception
        // undoes the insert, so no model is stored without its picture.
        if (rs.AfterLastRow())
            throw gb::DBFehler(0, QStringLiteral("Modelle ") + id);
        speichereBild(m_db, rs, n, slot, jetzt);
    }
    commitOderFehler(t, m_db);
}

bool ModellSatz::IstGeaendert(const Aenderungen &a, const Bilder &bilder)
{
    if (a.allgemein || a.modell || a.digital || a.original)
        return true;
    for (const BildSlot &s : bilder)
        if (s.dirty)
            return true;
    return a.notiz;
}

ModellSatz::Ergebnis ModellSatz::Aendern(const QString &id, const Werte &werte,
                                         const Aenderungen &a, const Bilder &bilder, Basis &basis,
                                         QVector<Abgleich::Konflikt> *konflikte)
{
    using namespace ModellSatzIntern;
    if (!IstGeaendert(a, bilder))
        return Ergebnis::Unveraendert;
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const Teile teile = baueTeile(werte, a, bilder, basis);
    // Only the columns of flagged parts are read and compared; what another client changed
    // elsewhere in the row plays no role in this save.
    QStringList gelesen;
    for (const Abgleich::Teil &t : teile.teile)
        gelesen += t.spalten;

    gb::Transaktion t(m_db);
    // Read and locked first: a row deleted before is found missing, and no other client
    // writes it between the comparison and the commit.
    const std::optional<Abgleich::Stand> gespeichert
        = Abgleich::LiesGesperrt(m_db, Tabelle, gelesen, id);
    if (!gespeichert)
        return Ergebnis::KeinModell; // the guard rolls back; nothing was written anyway
    // Weighs three states: the row as first read, this copy's parts, and the row as stored now.
    // plan.schreiben has one entry for each part, in the order of teile.
    const Abgleich::Plan plan = Abgleich::Plane(basis.zeile, teile.teile, *gespeichert);
    // Returning here leaves the transaction uncommitted and the basis untouched, so the caller can
    // settle the conflicts and try again.
    if (!plan.konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan.konflikte;
        return Ergebnis::Konflikt;
    }
    QStringList setzen;
    QVariantList werteListe;
    std::array<bool, 4> bildSchreiben {};
    for (qsizetype i = 0; i < teile.teile.size(); ++i) {
        if (!plan.schreiben.at(i))
            continue;
        const Abgleich::Teil &teil = teile.teile.at(i);
        for (int n = 0; n < 4; ++n)
            if (teil.schluessel == bildPrefix(n))
                bildSchreiben[size_t(n)] = true;
        if (teil.selbst)
            continue; // the picture routines write the slot's columns
        for (qsizetype j = 0; j < teil.spalten.size(); ++j) {
            // Placeholders are bound by position, so setzen and werteListe must grow in step. The
            // ID is appended last, for the WHERE clause.
            setzen << teil.spalten.at(j) + QStringLiteral(" = ?");
            werteListe << teil.werte.at(j);
        }
    }
    for (int n = 0; n < 4; ++n) {
        if (!bildSchreiben[size_t(n)])
            continue;
        // The slot's own date is set for an emptied slot as well, not only for a new picture.
        setzen << bildPrefix(n) + QStringLiteral("Geaendert = ?");
        werteListe << datumText(jetzt);
    }
    const QStringList geschrieben = Abgleich::Spalten(teile.teile, plan);
    // When the plan yields no column to write, Geaendert keeps its stored date; the method still
    // commits and returns Geschrieben.
    if (!geschrieben.isEmpty()) {
        setzen << QStringLiteral("Geaendert = ?");
        werteListe << datumText(jetzt) << textWert(id);
        m_db.SQLExecute(QStringLiteral("UPDATE Modelle SET ") + setzen.join(QStringLiteral(", "))
                            + QStringLiteral(" WHERE ID = ?"),
                        werteListe);
    }
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        if (!bildSchreiben[size_t(n)])
            continue;
        // Read again for each slot, so that the picture routine sees the row as the UPDATE and the
        // slots before it left it.
        gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
        if (slot.bild.isNull())
            Hilfsroutinen::BildLoeschen(m_db, rs, Tabelle, bildPrefix(n), false);
        else
            speichereBild(m_db, rs, n, slot, jetzt);
    }
    // Read back before the commit, while the lock still holds, so that the basis gets the values
    // in the form the database stores them and not as they were bound.
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(m_db, Tabelle, geschrieben, id).value_or(Abgleich::Stand());
    Debug::SchreibeDebug(QStringLiteral("Modify Modelle bearbeiten"));
    commitOderFehler(t, m_db);
    // Must follow the commit: after a refused one the basis would hold values that were never
    // stored, and the next Aendern would compare with them.
    Abgleich::Gespeichert(basis.zeile, nachher);
    for (qsizetype i = 0; i < teile.teile.size(); ++i) {
        if (!plan.schreiben.at(i))
            continue;
        // Only written parts take over the form's values. From then on feldGeaendert finds them
        // unchanged until the next edit.
        for (const Feld *f : teile.felder.at(i)) {
            if (f->art == Art::Schalter)
                basis.werte.schalter.insert(f->spalte, werte.Schalter(f->spalte));
            else
                basis.werte.texte.insert(f->spalte, werte.Text(f->spalte));
        }
        if (teile.teile.at(i).schluessel == Notiz) {
            basis.werte.notizPlain = werte.notizPlain;
            basis.werte.notizStyled = werte.notizStyled;
        }
    }
    return Ergebnis::Geschrieben;
}

// Changes only the stored side of the basis. basis.werte stays as it was, so the fields still
// count as changed by this copy and the next Aendern can write them.
void ModellSatz::Ueberschreibe(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte)
{
    Abgleich::Ueberschreibe(basis.zeile, konflikte);
}

void ModellSatz::Behalte(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte,
                         const Werte &werte)
{
    Abgleich::Behalte(basis.zeile, konflikte);
    // Besides accepting the stored row, the form's present values become the basis. feldGeaendert
    // then sees no difference, and the next Aendern does not take the fields for this copy's
    // changes.
    for (const Abgleich::Konflikt &k : konflikte) {
        if (k.schluessel == Notiz) {
            basis.werte.notizPlain = werte.notizPlain;
            basis.werte.notizStyled = werte.notizStyled;
        }
        for (const Feld &f : Felder()) {
            // A conflict over "Kategorie" matches every category field, so the whole path is taken
            // over at once.
            if (teilVon(f) != k.schluessel)
                continue;
            if (f.art == Art::Schalter)
                basis.werte.schalter.insert(f.spalte, werte.Schalter(f.spalte));
            else
                basis.werte.texte.insert(f.spalte, werte.Text(f.spalte));
        }
    }
}

QString ModellSatz::GespeichertText(const Abgleich::Konflikt &k)
{
    if (k.schluessel == Notiz)
        return k.gespeichert.value(QStringLiteral("NotizPlain")).toString();
    // LadeText first brings the stored value into the form's notation, so that it can be set
    // beside the text from EigenerText.
    return teilText(m_db, k.schluessel,
                    [&](const Feld &f) { return LadeText(f.art, k.gespeichert.value(f.spalte)); });
}

QString ModellSatz::EigenerText(const Abgleich::Konflikt &k, const Werte &werte)
{
    if (k.schluessel == Notiz)
        return werte.notizPlain;
    return teilText(m_db, k.schluessel, [&](const Feld &f) {
        // Gives the same "1" and "0" as LadeText, which anzeige turns into the marks for on and
        // off.
        if (f.art == Art::Schalter)
            return werte.Schalter(f.spalte) ? QStringLiteral("1") : QStringLiteral("0");
        return werte.Text(f.spalte);
    });
}

bool ModellSatz::LoescheVerwaiste(const QString &id)
{
    // Existiert throws when its query is refused, so a failed check cannot pass for a missing row
    // and lead to the deletion.
    if (id.isEmpty() || Existiert(id))
        return false;
    gb::Transaktion t(m_db);
    ModelleAktionen::LoescheUnterdaten(m_db, id);
    commitOderFehler(t, m_db);
    return true;
}
