/*
 * Lays the sheet out on pages: DruckeDokument takes the models one by one, and the line methods of
 * Blatt place text and pictures at ZeilPos and move it on. Before they draw, Seitenvorschub ends
 * the page if the height does not fit, which changes both ZeilPos and AktSeite. Positions advance
 * on pages that are not output as well, so a page range does not shift the layout. Pictures come
 * from the jobs BilderVoraus started, and DruckeZeileBild loads them itself where no job gave one.
 */
#include "core/output/Ausgabe.h"
#include "core/output/Steckbrief.h"
#include "core/output/Zeichenflaeche.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Steckbrief {

namespace {

// Cuts toward zero, so 12.9 becomes 12. Infinity and NaN become 0, which also covers the division
// by a stored height of 0 in BildMass::Breite.
qint64 Ganz(double wert)
{
    return std::isfinite(wert) ? qint64(std::trunc(wert)) : 0;
}

// Reads a preference, or gives vorgabe while VorEin is null. The getter's return type picks
// between this overload and the one for bool.
qint64 Pref(qint64 (Voreinstellungen::*get)(), qint64 vorgabe)
{
    return GlobaleDaten::VorEin ? (GlobaleDaten::VorEin->*get)() : vorgabe;
}

bool Pref(bool (Voreinstellungen::*get)(), bool vorgabe)
{
    return GlobaleDaten::VorEin ? (GlobaleDaten::VorEin->*get)() : vorgabe;
}

} // namespace

QString ResKeineFelder()
{
    return QCoreApplication::translate("Steckbrief",
                                       "No field is marked for the data sheet. Mark the fields "
                                       "to print in the list settings first.",
                                       "ResKeineFelder");
}

// Starts at Modell, since index 0 of the array belongs to no area.
bool FeldTabelle::Leer() const
{
    for (int b = Modell; b <= Zugbildung; ++b)
        if (!bereich[b].namen.isEmpty())
            return false;
    return true;
}

// Collects the marked rows in the order the query gives them, which becomes the print order within
// an area. The key stays the German title in every language, because the sections look fields up
// by it; only the label follows the program's language.
FeldTabelle LeseFelder(gb::Datenbank &db)
{
    FeldTabelle t;
    const bool deutsch = GlobaleDaten::Variante() == QLatin1String("Deutsch");
    gb::RowSet rs = DBInterface::DBSelListenAusgabe(db);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        if (!rs.Boolean(QStringLiteral("Steckbrief")))
            continue;
        const QString key = rs.Text(QStringLiteral("FeldDeutsch"));
        const qint64 b = rs.Integer(QStringLiteral("Bereich"));
        // The area is an index into the seven entries of bereich, so a value outside 1 to 6 must
        // not get past here.
        if (b < Modell || b > Zugbildung) {
            // A row changed outside the program; the sheet goes on without it.
            Debug::SchreibeDebug(QStringLiteral("Data sheet: field ") + key
                                 + QStringLiteral(" has the unknown area ") + QString::number(b));
            continue;
        }
        QString label = ListenSpalten::OhneBereich(
            deutsch ? key : rs.Text(QStringLiteral("FeldEnglisch")), ListenSpalten::Bereich(b));
        if (b == Modell)
            label = StringUtils::KategorienNamenErsetzung(label);
        // Both lists grow together, so that one index serves the title and its label.
        t.bereich[b].namen << key;
        t.bereich[b].ausgabe << label;
    }
    rs.Close();
    return t;
}

// Measures the value column once for the whole run, then opens the first page. With the left edge
// at 100 and a label 200 wide, the column starts at 300 on paper and at 321 in a PDF.
Blatt::Blatt(gb::Datenbank &db, Ausgabe &ausgabe, const FeldTabelle &felder)
    : m_db(db)
    , m_a(ausgabe)
    , m_f(ausgabe.Flaeche())
    , m_felder(felder)
    , m_links(ausgabe.Masse().links)
    , m_rand(ausgabe.Masse().rand)
{
    m_aktuell.schrift = m_f.Familie();
    m_aktuell.groesse = m_f.Groesse();
    m_standard = m_aktuell;
    // The value column starts right of the widest label of any area, measured with the ": "
    // that follows it: on paper bold, as it is drawn; in a PDF in the document's plain font,
    // with a tenth and a unit to spare instead.
    WertSpalteStart = m_links;
    const bool pdf = ausgabe.Ziel() == Drucken::Ziel::PDF;
    m_f.SetzeStil(!pdf);
    for (int b = Modell; b <= Zugbildung; ++b) {
        for (const QString &key : felder.bereich[b].namen) {
            const int i = int(felder.bereich[b].namen.indexOf(key));
            QString label = felder.bereich[b].ausgabe.value(i);
            const double w = m_f.TextBreite(label + QStringLiteral(": "));
            const double kandidat = double(m_links) + (pdf ? 1.1 * w + 1 : w);
            WertSpalteStart = std::max(WertSpalteStart, Ganz(kandidat));
        }
    }
    m_f.SetzeStil(false);
    // The values get what is left up to the right margin.
    WertSpalteBreite = m_f.Breite() - m_rand - WertSpalteStart;
    ZeilPos = Ganz(3 * m_f.TextHoehe());
    m_a.BeginneSeite(AktSeite);
}

// Asks for the current page, so the answer can change after Seitenvorschub; the line methods
// therefore ask only after it.
bool Blatt::Zeichnen() const
{
    return m_a.Zeichnen(AktSeite);
}

bool Blatt::Vorbei() const
{
    return !m_a.Weiter(AktSeite);
}

qint64 Blatt::LinienHoehe() const
{
    return Ganz(m_f.TextHoehe());
}

void Blatt::DruckeRahmen()
{
    if (Zeichnen())
        Drucken::DruckeRahmen(m_f, AktSeite, QString(), m_links, m_rand);
}

bool Blatt::Seitenvorschub(qint64 zeilenHoehe, qint64 benoetigt)
{
    // Three lines and the margin stay free at the bottom. With height 1000, margin 40 and lines of
    // 20 the limit is 900: a line at 880 still fits, one at 900 goes to the next page, where it
    // starts at 60.
    const double links = double(m_f.Hoehe()) - 3.0 * double(zeilenHoehe) - double(m_rand);
    const double rechts = double(ZeilPos) + double(benoetigt) - double(zeilenHoehe);
    if (links > rechts)
        return false;
    // The frame has to come before AktSeite is raised, since it is drawn with the number of the
    // page that ends.
    DruckeRahmen();
    ZeilPos = 3 * zeilenHoehe;
    ++AktSeite;
    m_a.BeginneSeite(AktSeite);
    return true;
}

void Blatt::NeueSeite()
{
    DruckeRahmen();
    // A page outside the printer's range is counted and skipped like any other, so the
    // next model starts at the top of a page whether or not that page is printed.
    ++AktSeite;
    m_a.BeginneSeite(AktSeite);
    ZeilPos = Ganz(3 * m_f.TextHoehe());
}

void Blatt::Abschluss()
{
    DruckeRahmen();
}

// After a page change the position is already at the top, so no empty line is added there.
void Blatt::DruckeZeilenVorschub()
{
    const qint64 l = LinienHoehe();
    if (!Seitenvorschub(l, l))
        ZeilPos += l;
}

// Prints one line and moves ZeilPos by its height; an empty value prints nothing, not even the
// label. A title has twice the font size and is centred, its baseline lowered by the normal size
// to make room for the taller letters. The size is set back at the end, as later line heights are
// taken from it.
void Blatt::DruckeZeileText(bool titel, const QString &label, const QString &wert)
{
    if (wert.isEmpty())
        return;
    const double s = std::trunc(m_f.Groesse());
    const qint64 hN = LinienHoehe();
    qint64 hL = hN;
    if (titel)
        hL = Ganz(Zeichenflaeche::TextHoehe(2 * s));
    Seitenvorschub(hN, hL);
    if (Zeichnen()) {
        if (titel) {
            m_f.SetzeGroesse(2 * s);
            Zeichnen::MitteGanz(m_f, wert, (m_f.Breite() - m_rand) / 2, ZeilPos + qint64(s), true);
        } else {
            Zeichnen::LinksGanz(m_f, label + QLatin1Char(':'), m_links, ZeilPos, true);
            Zeichnen::Links(m_f, wert, WertSpalteStart, ZeilPos, WertSpalteBreite, false);
        }
    }
    ZeilPos += hL;
    m_f.SetzeGroesse(s);
}

void Blatt::DruckeZeileBoolean(const QString &label, bool wert)
{
    // The blank for false is not an empty string, so the label is still printed.
    DruckeZeileText(false, label, wert ? QStringLiteral("X") : QStringLiteral(" "));
}

// Limits the height to von and bis: with 60 and 200 a stored height of 30 gives 60, 120 stays and
// 1000 gives 200. The result is at least 1, so Breite never divides by a drawn height of 0.
qint64 Blatt::BildMass::Hoehe(const QSize &g) const
{
    qint64 t = g.height();
    if (g.height() < von)
        t = von;
    else if (g.height() > bis)
        t = bis;
    return std::max<qint64>(t, 1);
}

// Keeps the proportions: a picture of 400 by 1000 drawn 200 high becomes 400 / (1000 / 200) = 80
// wide.
qint64 Blatt::BildMass::Breite(const QSize &g) const
{
    return Ganz(double(g.width()) / (double(g.height()) / double(Hoehe(g))));
}

// The preferences give the limits in text lines. Without preferences both are 3, so with lines of
// 20 a picture is drawn 60 high.
Blatt::BildMass Blatt::Mass() const
{
    const qint64 lh = LinienHoehe();
    BildMass m;
    m.von = Pref(&Voreinstellungen::GetSteckbriefBildGroesseVon, qint64(3)) * lh;
    m.bis = Pref(&Voreinstellungen::GetSteckbriefBildGroesseBis, qint64(3)) * lh;
    return m;
}

Hilfsroutinen::BildGroesseFn Blatt::DekodierGroesse() const
{
    // Decoded no larger than the target takes it: a photograph of a few megapixels drawn two
    // fingers wide would otherwise be decoded whole for every model. The workers get the
    // surface's scale, not the surface.
    return [m = Mass(), s = m_f.BildFaktoren()](const QSize &g) {
        // No size for a picture without area or one too narrow to draw: 1 by 1000 at a drawn
        // height of 200 would be 0.2 wide, which is cut to 0.
        if (g.width() < 1 || g.height() < 1 || m.Breite(g) < 1)
            return QSize();
        return s.Groesse(g, double(m.Breite(g)), double(m.Hoehe(g)));
    };
}

qint64 Blatt::VorabBytes(qint64 kodiert) const
{
    // The largest the target decodes a picture twice as wide as high at, twice: the decoder's
    // own copy before it scales, and the picture.
    const BildMass m = Mass();
    const QSize ziel
        = m_f.BildGroesse(QSize(1 << 15, 1 << 14), 2.0 * double(m.bis), double(m.bis));
    // Four bytes a pixel, twice: a target of 400 by 200 counts as 640000 bytes, plus the encoded
    // ones.
    return 2 * 4 * qint64(ziel.width()) * qint64(ziel.height()) + kodiert;
}

void Blatt::BildVoraus(std::vector<Vorab> &modell, const gb::RowSet &rs, const QString &prefix)
{
    Hilfsroutinen::BildQuelle quelle = Hilfsroutinen::BildQuelleLesen(rs, prefix);
    if (quelle.daten.isEmpty())
        return;
    Vorab v;
    v.gruppen = QStringList {prefix};
    // Taken before quelle is moved into the job, which takes its bytes along.
    const qint64 bytes = VorabBytes(quelle.daten.size());
    v.bilder = gb::Teile<BildVorab>(
        m_leser->Dekodiere(std::move(quelle), DekodierGroesse(), bytes));
    modell.push_back(std::move(v));
}

// True means that a job covered this group, even if it failed; fehler then holds the reason and
// bild stays null. The caller must look at fehler first.
bool Blatt::NimmVorab(const QString &prefix, BildVorab &bild, QString &fehler)
{
    const auto modell = m_vorab.find(m_modell);
    if (modell == m_vorab.end())
        return false;
    for (Vorab &v : modell->second) {
        const qsizetype i = v.gruppen.indexOf(prefix);
        if (i < 0)
            continue;
        // The name is cleared, not removed, so that the remaining names keep the index of their
        // picture in bilder.
        v.gruppen[i].clear();
        if (std::optional<BildVorab> b = v.bilder.Nimm(size_t(i)))
            bild = std::move(*b);
        fehler = v.bilder.Fehler();
        return true;
    }
    return false;
}

// Takes the picture decoded ahead, else loads it, and draws it beside its label. The drawn size
// follows from the stored size and not from the decoded one, which may be smaller.
void Blatt::DruckeZeileBild(const QString &label, const gb::RowSet &rs, const QString &prefix)
{
    QSize gespeichert;
    QImage bild;
    BildVorab vorab;
    QString gescheitert;
    if (NimmVorab(prefix, vorab, gescheitert)) {
        if (!gescheitert.isEmpty()) {
            // The worker failed (no memory left, a decoder that threw): the picture is left
            // out rather than tried again here.
            Debug::SchreibeDebug(QStringLiteral("Bild nicht lesbar: ") + prefix
                                 + QStringLiteral(" ") + rs.Text(QStringLiteral("ID"))
                                 + QStringLiteral(": ") + gescheitert);
            return;
        }
        if (vorab.fehler != Hilfsroutinen::BildFehler::Keiner)
            Debug::SchreibeDebug(QStringLiteral("Bild nicht lesbar: ") + prefix
                                 + QStringLiteral(" ") + rs.Text(QStringLiteral("ID")));
        bild = std::move(vorab.bild);
        gespeichert = vorab.gespeichert;
    }
    // Nothing decoded ahead, or the first encoding gave none: the other sources in turn, from
    // the whole row when it was read without its encodings.
    bool ausDatei = false;
    if (bild.isNull()) {
        // A row from LiesModell has no encoding columns, so the whole row is read again, and only
        // when a picture is really needed from it.
        if (rs.ColumnIndex(prefix + QStringLiteral("PNG")) < 0) {
            const gb::RowSet ganz = DBInterface::DBSelModellID(m_db, rs.Text(QStringLiteral("ID")));
            if (!ganz.AfterLastRow())
                bild = Hilfsroutinen::BildLaden(ganz, prefix, false, DekodierGroesse(),
                                                &gespeichert, &ausDatei);
        } else {
            bild = Hilfsroutinen::BildLaden(rs, prefix, false, DekodierGroesse(), &gespeichert,
                                            &ausDatei);
        }
    }
    if (bild.isNull() || gespeichert.width() < 1 || gespeichert.height() < 1)
        return;
    // A model's picture ("Bild1" to "Bild4") whose bytes the database does not hold.
    if (const int nummer = prefix.mid(4).toInt(); ausDatei && AusDateien && nummer > 0)
        (*AusDateien)[rs.Text(QStringLiteral("ID"))] << nummer;
    const BildMass m = Mass();
    const qint64 lh = LinienHoehe();
    const qint64 t = m.Hoehe(gespeichert);
    const qint64 w = m.Breite(gespeichert);
    // A picture lower than a text line still takes a full line, for the label beside it.
    const qint64 v = std::max(lh, t);
    Seitenvorschub(lh, v);
    const double s = m_f.Groesse();
    if (Zeichnen() && w >= 1) {
        Zeichnen::LinksGanz(m_f, label + QLatin1Char(':'), m_links, ZeilPos, true);
        m_f.Bild(bild, double(WertSpalteStart), double(ZeilPos) - 0.7 * s, double(w), double(t));
    }
    // ZeilPos is a baseline, so the picture starts 0.7 of the font size above it. From 100 with a
    // height of 60 and size 10 it covers 93 to 153, and the next baseline is 167.
    ZeilPos = Ganz(double(ZeilPos + v) + 0.7 * s);
}

void Blatt::DruckeZeileUeberschrift(const QString &text)
{
    const double s = std::trunc(m_f.Groesse());
    const qint64 hN = LinienHoehe();
    const qint64 hL = Ganz(Zeichenflaeche::TextHoehe(1.2 * s));
    // The larger height is claimed before drawing, so that the heading does not run into the
    // bottom of the page.
    Seitenvorschub(hN, hL);
    if (Zeichnen()) {
        m_f.SetzeGroesse(1.2 * s);
        Zeichnen::LinksGanz(m_f, text, m_links, ZeilPos, true);
    }
    ZeilPos += hL;
    m_f.SetzeGroesse(s);
}

void Blatt::DruckeZeilenTrennlinie()
{
    const qint64 h = LinienHoehe();
    // A new page already separates the models, so the line is left out there.
    if (Seitenvorschub(h, h))
        return;
    ZeilPos += h;
    // Only on pages that are output: a printer range must not get lines on foreign sheets.
    if (Zeichnen()) {
        // ZeilPos has moved on by h, so this lies half a line above the old position: from 100
        // with h 20 it becomes 120 and the line is drawn at 90.
        const double y = double(ZeilPos) - 1.5 * double(h);
        m_f.Linie(double(m_links), y, double(m_f.Breite()), y,
                  std::max(1.0, double(m_a.Masse().faktor) * 0.5));
    }
}

void DruckeDokument(gb::Datenbank &db, Ausgabe &ausgabe, const FeldTabelle &felder,
                    const QStringList &ids, QStringList *ausgelassen,
                    Schreibschutz::AusDateien *ausDateien)
{
    Blatt b(db, ausgabe, felder);
    b.AusDateien = ausDateien;
    const bool seiteJeModell = Pref(&Voreinstellungen::GetSteckbriefSeite, false);
    const bool trennlinie = Pref(&Voreinstellungen::GetSteckbriefTrenn, false);
    bool gedruckt = false;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Asked before BilderVoraus, so that no pictures are started for models that are not
        // printed.
        if (b.Vorbei())
            break;
        b.BilderVoraus(ids, i);
        // What a model drew before it met damage stays on the sheet: a print cannot take it
        // back.
        try {
            gb::RowSet rs = b.LiesModell(ids.at(i));
            if (rs.AfterLastRow())
                continue;
            // Separates a model from one printed before it, so neither the first model nor a
            // missing one leaves a gap. A page for each model takes precedence over the dividing
            // line.
            if (gedruckt) {
                if (seiteJeModell)
                    b.NeueSeite();
                else if (trennlinie)
                    b.DruckeZeilenTrennlinie();
                else
                    b.DruckeZeilenVorschub();
            }
            gedruckt = true;
            b.DruckeTitel(rs);
            b.DruckeModell(rs);
            // Copied out before the row is closed, as the sections below query by it.
            const QString modellID = rs.Text(QStringLiteral("ID"));
            rs.Close();
            b.DruckeHistorie(modellID);
            b.DruckeFunktionen(modellID);
            b.DruckeLebenslauf(modellID);
            b.DruckeZugbildung(modellID);
        } catch (const gb::DBFehler &e) {
            // Only damage in a read-only run is passed over, and the loop goes on with the next
            // model; other database errors end the print.
            if (!Schreibschutz::Schaden(e))
                throw;
            Debug::SchreibeDebug(QStringLiteral("Steckbrief: ") + ids.at(i)
                                 + QStringLiteral(" nicht lesbar: ") + e.message());
            if (ausgelassen)
                *ausgelassen << ids.at(i);
        }
    }
    // Seitenvorschub and NeueSeite frame a page as they leave it, so the last one still lacks its
    // frame. With no models this frames the empty first page.
    b.Abschluss();
}

} // namespace Steckbrief
