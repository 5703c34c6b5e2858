#include "core/exchange/ExportHTMLIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"

#include <QFileInfo>

namespace Export::html {

// faeden: the threads that make pictures (0: one a core; 1: none beside this one).
Schreiber::Schreiber(gb::Datenbank &db, const QString &indexPfad, int faeden)
    : m_db(db)
    , m_ordner(QFileInfo(indexPfad).absolutePath())
    , m_index(QFileInfo(indexPfad).fileName())
    , m_felder(ErstelleFeldNamen(db))
    , m_vorgaben(Hilfsroutinen::AlleVorgaben(db))
    , m_kategorien(Hilfsroutinen::AlleKategorien(db))
{
    qint64 h = vorEin() ? vorEin()->GetHTMLVorschauHoehe() : 10;
    // A height below 1 has no preview size; the default takes its place.
    m_vorschau = h < 1 || h > 10000 ? 10 : int(h);
    // Read once: on a server every read of a setting is a round trip, and a date cell
    // would read it for each model.
    m_datumFormat = Einstellungen::DatumFormat();
    m_fuss = StringUtils::ErsetzeText(ResUntertitel(),
                                      StringUtils::Date2Text(Hilfsroutinen::GetDatumHeute()));
    const int n = faeden > 0 ? faeden : gb::Werkstatt::Budget();
    if (n > 1) {
        // On a local file the workers read a model's pictures themselves: the bytes of a
        // photograph kept as PNG and JPEG take longer to read than to make its files.
        m_werkstatt = std::make_unique<gb::Werkstatt>(gb::Werkstatt::Art {
            QStringLiteral("web pictures"), n, BilderGrenze, Dialekt::LeseDatei(&m_db)});
    }
    // On a server the models' rows and pictures come many at a time: one model at a
    // time, the round trips took half of an export.
    m_voraus = Dialekt::Rundreisen(m_db);
    for (const QString &name : m_felder.namen[Modell]) {
        if (const Etikett *e = findeEtikett(Modell, name); e && e->art == ListenSpalten::Art::Bild)
            m_bildGruppen << QLatin1String(e->spalte);
    }
    // Enough models ahead that no worker waits for the main thread and the main thread seldom
    // for the oldest picture: fewer let the main thread wait a third of an export. Their
    // pictures' bytes are bounded by the workers.
    m_grenze = size_t(32 * n);
}

Schreiber::~Schreiber()
{
    // The workers finish what they hold before the pages' buffers go.
    m_werkstatt.reset();
}

void Schreiber::Kopf(Puffer &d) const
{
    const QString name = x(StringUtils::GetProgName());
    d.Zeile(QStringLiteral("<HTML>"));
    d.Zeile(QStringLiteral("<HEAD>"));
    d.Zeile(QLatin1String("<META NAME=\"generator\" CONTENT=\"Created by ") + name
            + QLatin1String("\">"));
    d.Zeile(QLatin1String("<TITLE>") + name + QLatin1String("</TITLE>"));
    d.Zeile(QStringLiteral("</HEAD>"));
}

void Schreiber::Fuss(Puffer &d) const
{
    d.Zeile(QStringLiteral("<br>"));
    d.Zeile(QLatin1String("<b>") + x(m_fuss) + QLatin1String("</b>"));
    d.Zeile(QStringLiteral("</HTML>"));
}

void Schreiber::Ueberschrift(Puffer &d, const QString &text)
{
    d.Zeile(QLatin1String("<h1><DIV align=center>") + x(text) + QLatin1String("</DIV></h1>"));
}

void Schreiber::IndexAnfang(ExportDatei &index) const
{
    Puffer d;
    Kopf(d);
    Ueberschrift(d, vorEin() ? vorEin()->GetHTMLUebersicht() : QStringLiteral("Overview"));
    d.Zeile(QStringLiteral("<TABLE border=0>"));
    d.Schreibe(QLatin1String("<TR>"));
    for (const QString &t : m_felder.ausgabe[Modell])
        d.Schreibe(titelZelle(StringUtils::KategorienNamenErsetzung(t)));
    for (const auto &[bereich, titel] : bereichsTitel()) {
        if (!m_felder.ausgabe[size_t(bereich)].isEmpty())
            d.Schreibe(titelZelle(titel));
    }
    d.Schreibe(QLatin1String("</TR>"));
    d.Uebertrage(index, {});
}

void Schreiber::IndexEnde(ExportDatei &index) const
{
    Puffer d;
    d.Zeile(QStringLiteral("</TABLE>"));
    Fuss(d);
    d.Uebertrage(index, {});
}

// The row of a model and its pages; written once its pictures are made, in the order of
// the models.
void Schreiber::ModellZeile(ExportDatei &index, const QString &id, int position)
{
    gb::RowSet eigene;
    gb::RowSet &rs = m_voraus ? m_zeilen : eigene;
    std::optional<Abschnitt> abschnitt;
    if (m_voraus)
        abschnitt.emplace(rs, ++m_platz);
    else
        eigene = liestSelbst() ? m_ohneBilder.Lies(m_db, id) : DBInterface::DBSelModellID(m_db, id);
    // A model read ahead that is gone has no row there.
    if (abschnitt ? abschnitt->Ende() : rs.AfterLastRow())
        return;
    m_modelle.emplace_back();
    m_aktuell = &m_modelle.back();
    Puffer &d = m_aktuell->zeile;
    d.Zeile(position % 2 == 0 ? QStringLiteral("<TR bgColor=#eeeeee >")
                              : QStringLiteral("<TR>"));
    for (const QString &name : m_felder.namen[Modell]) {
        d.Schreibe(QLatin1String("<TD>"));
        if (const Etikett *e = findeEtikett(Modell, name))
            d.Schreibe(zelle(d, rs, *e, id));
        d.Zeile(QStringLiteral("</TD>"));
        if (m_fehler)
            return;
    }
    abschnitt.reset();
    eigene.Close();
    liesBilder(id);
    detail(d, Historie, id);
    detail(d, Funktionen, id);
    detail(d, Leben, id);
    detail(d, Zug, id);
    d.Zeile(QStringLiteral("</TR>"));
    m_aktuell = nullptr;
    // The oldest models go out as soon as their pictures are made, and at the latest when
    // their pictures hold so many bytes that a picture waits for room or too many models wait.
    while (!m_modelle.empty() && !m_fehler
           && (fertig(m_modelle.front()) || (m_werkstatt && m_werkstatt->WartenAufPlatz() > 0)
               || m_modelle.size() > m_grenze))
        schreibeAeltestes(index);
}

void Schreiber::VerwirfAktuelles(const QString &id)
{
    if (m_aktuell && !m_modelle.empty() && &m_modelle.back() == m_aktuell)
        m_modelle.pop_back();
    m_aktuell = nullptr;
    m_lesen.clear();
    if (!m_ausgelassen.contains(id))
        m_ausgelassen << id;
}

// Writes every model still waiting.
void Schreiber::Rest(ExportDatei &index)
{
    while (!m_modelle.empty() && !m_fehler)
        schreibeAeltestes(index);
}

QString Schreiber::titelZelle(const QString &text)
{
    return QLatin1String("<TD><B>") + x(text) + QLatin1String("</B></TD>");
}

std::vector<std::pair<int, QString>> Schreiber::bereichsTitel()
{
    Voreinstellungen *v = vorEin();
    return {{Historie, v ? v->GetHTMLHistorie() : QStringLiteral("History")},
            {Funktionen, v ? v->GetHTMLFunktionen() : QStringLiteral("Functions")},
            {Leben, v ? v->GetHTMLLeben() : QStringLiteral("Life cycle")},
            {Zug, v ? v->GetHTMLZugbildung() : QStringLiteral("Marshaling")}};
}

Seite Schreiber::neueSeite(const QString &name)
{
    m_aktuell->seiten.push_back(std::make_unique<Puffer>(name));
    return m_aktuell->seiten.back().get();
}

// The files of the oldest model's pictures, then its pages, then its row of the index.
void Schreiber::schreibeAeltestes(ExportDatei &index)
{
    Wartend m = std::move(m_modelle.front());
    m_modelle.pop_front();
    std::vector<QString> links;
    for (Wartend::Bild &b : m.bilder)
        links.push_back(schreibeBild(b));
    for (const std::unique_ptr<Puffer> &seite : m.seiten) {
        if (m_fehler)
            return;
        ExportDatei d(m_ordner + QLatin1Char('/') + seite->Name(), Sichern::AmEnde);
        if (!d.Oeffne()) {
            m_fehler = true;
            return;
        }
        seite->Uebertrage(d, links);
        if (!d.Fertig())
            m_fehler = true;
    }
    if (!m_fehler)
        m.zeile.Uebertrage(index, links);
}

void Schreiber::zurueck(Puffer &d, const QString &ziel) const
{
    d.Schreibe(link(ziel, x(Resourcen::ResZurueck())));
}

} // namespace Export::html
