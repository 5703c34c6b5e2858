/*
 * Turns the rows of a model and its sub-records into printed lines. Tables built once from the
 * list-column definitions map a German field title to its column and its kind; DruckeFelder walks
 * the marked titles, looks each up and hands it to the Blatt method that fits the kind. The
 * sub-record sections share Walk, except the spare parts, which DruckeErsatzteil prints inside the
 * history rows. BilderVoraus has to run before a model is laid out, since it sets the model whose
 * decoded pictures are taken up and starts those of later models.
 */
#include "core/output/Steckbrief.h"
#include "core/output/Zeichenflaeche.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

#include <QHash>

namespace Steckbrief {

namespace {

// How a field is printed: the last three kinds have line methods of their own, the others become
// text through Wert.
enum class Art { Text, Vorgabe, Kategorie, Betrag, Zahl, Jahr, Datum, Anzahl, JaNein, Bild, Notiz };

// A sheet field bound to its column. The pointers are borrowed, not copied, so the strings behind
// them must outlive the static tables that hold these entries.
struct Feld
{
    const char *key;
    const char *spalte; // for a picture: the group prefix; for a note: the plain column
    Art art;
    const char *styled = nullptr; // a note's styled column
};

// The value of a field as the sheet prints it; empty for "nothing to print".
QString Wert(gb::Datenbank &db, const gb::RowSet &rs, const Feld &f)
{
    const QString spalte = QString::fromLatin1(f.spalte);
    switch (f.art) {
    case Art::Text:
        return rs.Text(spalte);
    case Art::Vorgabe:
        return Hilfsroutinen::ID2Vorgabe(db, rs.Text(spalte));
    case Art::Kategorie:
        return Hilfsroutinen::Nummer2Kategorie(db, rs.Text(spalte));
    case Art::Betrag:
        return StringUtils::Betrag2Text(rs.Integer(spalte), false, true);
    case Art::Zahl:
        return StringUtils::Double2Text(rs.Double(spalte), false);
    case Art::Jahr:
        return StringUtils::Jahr2Text(rs.Integer(spalte));
    case Art::Datum:
        return StringUtils::Date2Text(rs.Date(spalte));
    case Art::Anzahl: {
        // Zero means nothing to print: 0 gives an empty string, which DruckeZeileText leaves out
        // together with its label.
        const qint64 n = rs.Integer(spalte);
        return n == 0 ? QString() : StringUtils::Integer2Text(n, false);
    }
    case Art::JaNein:
    case Art::Bild:
    case Art::Notiz:
        break;
    }
    return QString();
}

// An empty text leaves no gap, because DruckeZeileText returns before it moves ZeilPos. A yes/no
// field is passed on either way, so its line is printed for false too.
void DruckeFeld(Blatt &b, const gb::RowSet &rs, const Feld &f, const QString &label)
{
    switch (f.art) {
    case Art::JaNein:
        b.DruckeZeileBoolean(label, rs.Boolean(QString::fromLatin1(f.spalte)));
        return;
    case Art::Bild:
        b.DruckeZeileBild(label, rs, QString::fromLatin1(f.spalte));
        return;
    case Art::Notiz:
        b.DruckeZeileStyled(label, rs.Text(QString::fromLatin1(f.spalte)),
                            rs.Text(QString::fromLatin1(f.styled)));
        return;
    default:
        b.DruckeZeileText(false, label, Wert(b.Quelle(), rs, f));
    }
}

using Tabelle = QHash<QString, Feld>;

Art artVon(ListenSpalten::Art art)
{
    using L = ListenSpalten::Art;
    switch (art) {
    case L::Text:
        return Art::Text;
    case L::Vorgabe:
        return Art::Vorgabe;
    case L::Kategorie:
        return Art::Kategorie;
    case L::Betrag:
        return Art::Betrag;
    // Whole numbers and counts share one kind, so a stored 0 is left off the sheet for both.
    case L::Ganzzahl:
    case L::Anzahl:
        return Art::Anzahl;
    case L::Mass:
        return Art::Zahl;
    case L::Jahr:
        return Art::Jahr;
    case L::Datum:
        return Art::Datum;
    case L::Flagge:
        return Art::JaNein;
    case L::Bild:
        return Art::Bild;
    case L::Notiz:
        return Art::Notiz;
    }
    // Reached only by a value outside the cases above, which is then read as plain text.
    return Art::Text;
}

// The fields of an area that the sheet draws, by their German title.
Tabelle Baue(ListenSpalten::Bereich bereich)
{
    // Keyed by title within one area; of two equal titles the one inserted last would win, so
    // titles have to be unique inside an area. Columns flagged OhneBlatt get no entry, and
    // DruckeFelder passes over such a title even when it is marked.
    Tabelle t;
    for (const ListenSpalten::Spalte &s : ListenSpalten::Alle()) {
        if (s.bereich == bereich && !s.Hat(ListenSpalten::OhneBlatt))
            t.insert(QString::fromUtf8(s.deutsch), {s.deutsch, s.spalte, artVon(s.art), s.styled});
    }
    return t;
}

// Built at the first call and unchanged until the program ends, so references and iterators into
// it stay valid. The five functions below do the same for their areas.
const Tabelle &ModellFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Modell);
    return t;
}

const Tabelle &HistorieFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Historie);
    return t;
}

const Tabelle &ErsatzFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Ersatz);
    return t;
}

const Tabelle &FunktionFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Funktion);
    return t;
}

const Tabelle &LebenFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Leben);
    return t;
}

// The list columns call this area Zug, the sheet's own enumeration Zugbildung.
const Tabelle &ZugbildungFelder()
{
    static const Tabelle t = Baue(ListenSpalten::Bereich::Zug);
    return t;
}

// The marks decide what is printed and in which order, the table only how. The two lists of felder
// run in parallel: namen[i] finds the column, ausgabe.value(i) its label, and a missing label
// comes out empty instead of reading past the end.
void DruckeFelder(Blatt &b, const gb::RowSet &rs, const Felder &felder, const Tabelle &t)
{
    for (qsizetype i = 0; i < felder.namen.size(); ++i) {
        const auto it = t.constFind(felder.namen[i]);
        if (it != t.cend())
            DruckeFeld(b, rs, *it, felder.ausgabe.value(i));
    }
}

// The title choices of the preferences, by their stored number (1 to 33).
const Feld *TitelFeld(qint64 wahl)
{
    static const Feld felder[] = {
        {"", "Kategorie1", Art::Kategorie},      {"", "Kategorie2", Art::Kategorie},
        {"", "Kategorie3", Art::Kategorie},      {"", "Kategorie4", Art::Kategorie},
        {"", "Kategorie5", Art::Kategorie},      {"", "Gesellschaft", Art::Vorgabe},
        {"", "Baureihe", Art::Text},             {"", "BetriebsNr", Art::Text},
        {"", "Achsfolge", Art::Vorgabe},         {"", "Tender", Art::Vorgabe},
        {"", "Hersteller", Art::Vorgabe},        {"", "Epoche", Art::Vorgabe},
        {"", "ArtikelNummer", Art::Text},        {"", "Gleissystem", Art::Vorgabe},
        {"", "Ort", Art::Vorgabe},               {"", "Bewertung", Art::Vorgabe},
        {"", "SerienNummer", Art::Text},         {"", "MotorTyp", Art::Vorgabe},
        {"", "Pantograph", Art::Vorgabe},        {"", "Haendler", Art::Vorgabe},
        {"", "KupplungsArt", Art::Vorgabe},      {"", "Lackierung", Art::Vorgabe},
        {"", "LadeGut", Art::Vorgabe},           {"", "Aufschrift", Art::Text},
        {"", "ErstProduktJahr", Art::Jahr},      {"", "LetztProduktJahr", Art::Jahr},
        {"", "BeleuchtArt", Art::Vorgabe},       {"", "KatalogPreis", Art::Betrag},
        {"", "AktuellerWert", Art::Betrag},      {"", "KaufPreis", Art::Betrag},
        {"", "KaufDatum", Art::Datum},           {"", "VerkaufsPreis", Art::Betrag},
        {"", "VerkaufsDatum", Art::Datum},
    };
    // The stored number counts from 1, the array from 0: choice 7 gives felder[6], the Baureihe.
    // With 0, a negative number or 34 there is no field, and DruckeTitel prints no title line.
    if (wahl < 1 || wahl > qint64(std::size(felder)))
        return nullptr;
    return &felder[wahl - 1];
}

} // namespace

void Blatt::DruckeTitel(const gb::RowSet &modell)
{
    const qint64 wahl = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSteckbriefTitel() : 0;
    if (const Feld *f = TitelFeld(wahl))
        DruckeZeileText(true, QString(), Wert(m_db, modell, *f));
}

// Moves the window of started models on to zeile. Calls have to come with rising zeile, since the
// entries below it are erased and m_vorausBis never goes back.
void Blatt::BilderVoraus(const QStringList &ids, qsizetype zeile)
{
    m_modell = zeile;
    // What a model left untaken is dropped with it; its bytes come back once its job ends.
    m_vorab.erase(m_vorab.begin(), m_vorab.lower_bound(zeile));
    QStringList gruppen;
    for (const QString &name : m_felder.bereich[Modell].namen) {
        const auto it = ModellFelder().constFind(name);
        if (it != ModellFelder().cend() && it->art == Art::Bild)
            gruppen << QString::fromLatin1(it->spalte);
    }
    // A group marked twice is decoded once; NimmVorab hands it out a single time, and a second
    // drawing loads the picture itself.
    gruppen.removeDuplicates();
    if (gruppen.isEmpty())
        return;
    if (!m_leser) {
        // On a local file the workers read the bytes through connections of their own.
        m_leser = std::make_unique<BildLeser>(Dialekt::LeseDatei(&m_db), VorabGrenze);
    }
    // Models ahead are started while a model is laid out, so that the cores never wait for
    // the main thread, until one waits for room in the bytes in flight; the model being laid
    // out always starts.
    const qint64 ohneKodiert = qsizetype(gruppen.size()) * VorabBytes(0);
    // Models already started are not started again. With zeile 3 and m_vorausBis 6, model 3 was
    // started by an earlier call, and 6, 7 and so on follow until a job waits for room. If
    // m_vorausBis equals zeile, that model starts even while a job waits.
    m_vorausBis = std::max(m_vorausBis, zeile);
    while (m_vorausBis < ids.size() && (m_vorausBis == zeile || !m_leser->Wartet())) {
        const qsizetype i = m_vorausBis++;
        if (m_leser->LiestSelbst()) {
            // A worker holds the encoded pictures of a whole row while it decodes them.
            qint64 gespeichert = 0;
            try {
                gespeichert = Hilfsroutinen::GespeicherteBytes(m_db, ids.at(i), gruppen);
            } catch (const gb::DBFehler &e) {
                // A damaged row ahead is told when its turn comes.
                if (!Schreibschutz::Schaden(e))
                    throw;
            }
            // Room for the decoded picture is counted for every group, whether or not the model
            // has one. If the size could not be read, gespeichert is still 0 and the job starts
            // all the same.
            const qint64 bytes = ohneKodiert + gespeichert;
            Vorab v;
            v.gruppen = gruppen;
            v.bilder = gb::Teile<BildVorab>(
                m_leser->Lies(ids.at(i), gruppen, DekodierGroesse(), bytes));
            m_vorab[i].push_back(std::move(v));
            continue;
        }
        // Here the calling thread reads the row with its encodings and the workers only decode. A
        // group without bytes adds nothing to modell, so DruckeZeileBild finds no entry and turns
        // to the other sources.
        std::vector<Vorab> &modell = m_vorab[i];
        gb::RowSet rs = DBInterface::DBSelModellID(m_db, ids.at(i));
        if (rs.AfterLastRow())
            continue;
        for (const QString &gruppe : std::as_const(gruppen))
            BildVoraus(modell, rs, gruppe);
    }
}

void Blatt::DruckeModell(const gb::RowSet &modell)
{
    DruckeFelder(*this, modell, m_felder.bereich[Modell], ModellFelder());
}

namespace {

// The walk all sub-record sections share: an empty line and the heading before the first
// row, the fields of each row in the order of the list columns, an empty line between rows.
template<class NachZeile>
void Walk(Blatt &b, gb::RowSet rs, const Felder &felder, const Tabelle &t,
          const QString &ueberschrift, NachZeile nachZeile)
{
    // Without rows or marked fields the section leaves no trace, neither a gap nor a heading.
    if (rs.AfterLastRow() || felder.namen.isEmpty()) {
        rs.Close();
        return;
    }
    b.DruckeZeilenVorschub();
    b.DruckeZeileUeberschrift(ueberschrift);
    while (!rs.AfterLastRow()) {
        DruckeFelder(b, rs, felder, t);
        // Has to run before MoveNext: DruckeHistorie reads the ID of the current row here to print
        // its spare parts below it.
        nachZeile(rs);
        rs.MoveNext();
        if (!rs.AfterLastRow())
            b.DruckeZeilenVorschub();
    }
    rs.Close();
}

} // namespace

// Spare parts are reached through the rows Walk visits, so they are printed only when at least one
// history field is marked.
void Blatt::DruckeHistorie(const QString &modellID)
{
    Walk(*this, DBInterface::DBSelHistorieModellID(m_db, modellID), m_felder.bereich[Historie],
         HistorieFelder(), Resourcen::ResHistorieDP(),
         [this](const gb::RowSet &rs) { DruckeErsatzteil(rs.Text(QStringLiteral("ID"))); });
}

void Blatt::DruckeErsatzteil(const QString &historieID)
{
    gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieID(m_db, historieID);
    const Felder &felder = m_felder.bereich[Ersatz];
    if (rs.AfterLastRow() || felder.namen.isEmpty()) {
        rs.Close();
        return;
    }
    // Half a line sets the parts off from their history row: from ZeilPos 100 with a text height
    // of 15 the next baseline is 107. The page end is checked by the next line printed.
    ZeilPos = qint64(double(ZeilPos) + 0.5 * m_f.TextHoehe());
    for (; !rs.AfterLastRow(); rs.MoveNext())
        DruckeFelder(*this, rs, felder, ErsatzFelder());
    rs.Close();
}

void Blatt::DruckeFunktionen(const QString &modellID)
{
    Walk(*this, DBInterface::DBSelFunktionenModellIDFunktion(m_db, modellID),
         m_felder.bereich[Funktion], FunktionFelder(), Resourcen::ResFunktionenDP(),
         [](const gb::RowSet &) {});
}

void Blatt::DruckeLebenslauf(const QString &modellID)
{
    Walk(*this, DBInterface::DBSelLebenModellIDVonBis(m_db, modellID), m_felder.bereich[Leben],
         LebenFelder(), Resourcen::ResLebenslaufDP(), [](const gb::RowSet &) {});
}

void Blatt::DruckeZugbildung(const QString &modellID)
{
    Walk(*this, DBInterface::DBSelZugbildungModellID(m_db, modellID), m_felder.bereich[Zugbildung],
         ZugbildungFelder(), Resourcen::ResZugbildungDP(), [](const gb::RowSet &) {});
}

} // namespace Steckbrief
