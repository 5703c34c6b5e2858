#pragma once

#include "core/output/SteckbriefBilder.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"
#include "core/rescue/SchreibschutzLuecken.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Ausgabe;
class Zeichenflaeche;

namespace gb {
class RowSet;
}

// The model data sheet: one block per model (title line, the model's marked fields, its
// history with spare parts, decoder functions, life log and train memberships), laid out
// line by line onto a print run.
namespace Steckbrief {

// The fields of one area marked for the data sheet: the German list titles by which the
// sections pick a field, and the labels printed for them.
struct Felder
{
    QStringList namen;
    QStringList ausgabe;
};

enum Bereich { Modell = 1, Historie, Ersatz, Funktion, Leben, Zugbildung };

// The marked fields of the six areas, read from db's list-column table.
struct FeldTabelle
{
    Felder bereich[7]; // 1 to 6
    bool Leer() const;
};
FeldTabelle LeseFelder(gb::Datenbank &db);

// Draws the data sheets of db's models, in this order, onto the run: frames included, the
// last page ended. A model that cannot be read is skipped. Stops early once the run is past
// the last page it outputs. In a read-only run a model that meets damage ends where it met it,
// and its ID goes into ausgelassen. ausDateien gets the models' pictures drawn from their
// files, the database holding no bytes of them.
void DruckeDokument(gb::Datenbank &db, Ausgabe &ausgabe, const FeldTabelle &felder,
                    const QStringList &ids, QStringList *ausgelassen = nullptr,
                    Schreibschutz::AusDateien *ausDateien = nullptr);

// Whether a character ends a line of a note: line feed, vertical tab, carriage return and the
// Unicode line and paragraph separators; no other character does.
bool IstZeilenende(char32_t c);

// One styled run of a note.
struct Lauf
{
    QString text;
    QString schrift;
    double groesse = 0; // points; 0: the sheet's size
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    QColor farbe;
};
// The runs of a note: its RTF when there is one, else its plain text as one run. Paragraph
// ends become line feeds.
std::vector<Lauf> Laeufe(const QString &plain, const QString &rtf);

// The page flow and the line primitives of one run. Positions in the run's device units.
class Blatt
{
public:
    Blatt(gb::Datenbank &db, Ausgabe &ausgabe, const FeldTabelle &felder);

    qint64 ZeilPos = 0; // baseline of the next line
    qint64 AktSeite = 1;
    qint64 WertSpalteStart = 0;
    qint64 WertSpalteBreite = 0;
    // Where set, gets the models' pictures drawn from their files.
    Schreibschutz::AusDateien *AusDateien = nullptr;

    bool Zeichnen() const;
    // Ends the page when the needed height does not fit; true when it did.
    bool Seitenvorschub(qint64 zeilenHoehe, qint64 benoetigt);
    void DruckeZeilenVorschub();
    void DruckeZeileText(bool titel, const QString &label, const QString &wert);
    void DruckeZeileBoolean(const QString &label, bool wert);
    void DruckeZeileBild(const QString &label, const gb::RowSet &rs, const QString &prefix);
    void DruckeZeileUeberschrift(const QString &text);
    void DruckeZeilenTrennlinie();
    void DruckeZeileStyled(const QString &label, const QString &plain, const QString &rtf);
    // A new page for the next model.
    void NeueSeite();
    // The frame of the last page.
    void Abschluss();
    // Whether the run is past the last page it outputs.
    bool Vorbei() const;

    // Starts reading and decoding the pictures of the marked picture fields of the model
    // ids[zeile] and of the models after it on other threads (BildLeser), so that every core
    // decodes while a model is laid out; DruckeZeileBild takes them up. The models before
    // ids[zeile] are done with.
    void BilderVoraus(const QStringList &ids, qsizetype zeile);

    // The model's row with every column but the pictures' encodings, which BilderVoraus has
    // read on other threads already.
    gb::RowSet LiesModell(const QString &id) { return m_ohneBilder.Lies(m_db, id); }
    // The database the sheet reads.
    gb::Datenbank &Quelle() const { return m_db; }

    void DruckeTitel(const gb::RowSet &modell);
    void DruckeModell(const gb::RowSet &modell);
    void DruckeHistorie(const QString &modellID);
    void DruckeErsatzteil(const QString &historieID);
    void DruckeFunktionen(const QString &modellID);
    void DruckeLebenslauf(const QString &modellID);
    void DruckeZugbildung(const QString &modellID);

    const FeldTabelle &Tabelle() const { return m_felder; }

private:
    qint64 LinienHoehe() const;
    void DruckeRahmen();
    void DruckeStyle(qint64 &x, qint64 &h, qint64 lh, const QString &text);
    void DruckeStyleZeile(qint64 &x, qint64 &h, qint64 lh, const QString &text);
    void DruckeStyleWort(qint64 &x, qint64 &h, qint64 lh, const QString &wort);
    struct Stil
    {
        QString schrift;
        double groesse = 0;
        bool fett = false;
        bool kursiv = false;
        bool unterstrichen = false;
        QColor farbe = Qt::black;
    };
    Stil HoleStil() const;
    void SetzeStil(const Stil &s);
    // The drawn size of a picture follows from its stored size alone.
    struct BildMass
    {
        qint64 von = 0; // smallest and largest drawn height
        qint64 bis = 0;
        qint64 Hoehe(const QSize &gespeichert) const;
        qint64 Breite(const QSize &gespeichert) const;
    };
    BildMass Mass() const;
    // The size a picture of a stored size is decoded at for this target.
    Hilfsroutinen::BildGroesseFn DekodierGroesse() const;
    // The bytes of the pictures read or decoded ahead at once.
    static constexpr qint64 VorabGrenze = qint64(64) << 20;
    // The bytes a picture read or decoded ahead holds at most, with kodiert encoded bytes.
    qint64 VorabBytes(qint64 kodiert) const;
    // Pictures of a model read or decoded ahead on the workers; taken up when drawn.
    struct Vorab
    {
        QStringList gruppen; // emptied as each is taken
        gb::Teile<BildVorab> bilder;
    };
    void BildVoraus(std::vector<Vorab> &modell, const gb::RowSet &rs, const QString &prefix);
    // The picture of the group decoded ahead for the model being laid out; false when none was.
    bool NimmVorab(const QString &prefix, BildVorab &bild, QString &fehler);

    gb::Datenbank &m_db;
    Ausgabe &m_a;
    Zeichenflaeche &m_f;
    const FeldTabelle &m_felder;
    qint64 m_links;
    qint64 m_rand;
    Stil m_standard;
    Stil m_aktuell;
    DBInterface::ModellOhneBilder m_ohneBilder;
    // By place in the model list.
    std::map<qsizetype, std::vector<Vorab>> m_vorab;
    qsizetype m_modell = -1; // the model being laid out
    qsizetype m_vorausBis = 0; // the first model whose pictures are not yet started
    // Made with the first picture; declared last, so that its workers end before the rest goes.
    std::unique_ptr<BildLeser> m_leser;
};

// Texts.
QString ResKeineFelder();

} // namespace Steckbrief
