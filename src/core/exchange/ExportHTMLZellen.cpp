/*
 * Makes the cells of the pages from database rows, and the note and detail pages those cells link
 * to. zelle serves the index row of a model, wert the rows of a detail page; detail calls itself
 * once per history entry for its spare parts. New pages are collected in the model m_aktuell
 * points to, so ModellZeile sets it before any of this runs, and they reach the disk later, when
 * the pictures are made. Once m_fehler is set, detail starts no further page and its loop over the
 * rows ends.
 */
#include "core/exchange/ExportHTMLIntern.h"

#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"

namespace Export::html {

QString Schreiber::zelle(Puffer &d, const gb::RowSet &rs, const Etikett &e, const QString &id)
{
    using ListenSpalten::Art;
    const QString spalte = QString::fromLatin1(e.spalte);
    switch (e.art) {
    case Art::Text:
        return x(rs.Text(spalte));
    case Art::Vorgabe:
        // A key missing from the table gives an empty cell.
        return x(m_vorgaben.value(rs.Text(spalte)));
    case Art::Kategorie:
        return x(m_kategorien.value(rs.Text(spalte)));
    case Art::Datum:
        return x(ExportIntern::DatumText(rs, spalte, m_datumFormat));
    case Art::Betrag:
        return rechts(StringUtils::Betrag2Text(rs.Integer(spalte), false, true));
    case Art::Jahr:
        return rechts(StringUtils::Jahr2Text(rs.Integer(spalte)));
    case Art::Mass:
        return rechts(StringUtils::Double2Text(rs.Double(spalte), false));
    case Art::Ganzzahl:
    case Art::Anzahl: {
        // Zero shows as an empty cell, not as "0".
        const qint64 n = rs.Integer(spalte);
        return n == 0 ? QString() : rechts(StringUtils::Integer2Text(n, false));
    }
    case Art::Flagge:
        return rs.Boolean(spalte) ? QLatin1String("<DIV align=center>") + x(QStringLiteral("X"))
                + QLatin1String("</DIV>")
                                  : QString();
    case Art::Bild: {
        // The group's number names the picture's files.
        const QString nummer = spalte.right(1);
        // Here the picture is not read yet: it gets its place in the page and is noted in m_lesen
        // for the model's worker. The cell returns no text, because Uebertrage puts the links in
        // at their places.
        if (liestSelbst()) {
            if (const std::optional<size_t> i = platz(d, QString(), id, nummer)) {
                m_aktuell->bilder[*i].modell = id;
                m_aktuell->bilder[*i].gruppe = spalte;
                m_lesen.push_back(*i);
            }
            return QString();
        }
        const size_t vorher = m_aktuell->bilder.size();
        const QString text
            = bild(d, QString(), id, nummer, ExportIntern::LeseBild(rs, spalte, false, m_objekte));
        // bild may have added no picture; back() would then be another picture's entry, or there
        // would be none at all.
        if (m_aktuell->bilder.size() > vorher) {
            m_aktuell->bilder.back().modell = id;
            m_aktuell->bilder.back().gruppe = spalte;
        }
        return text;
    }
    case Art::Notiz:
        return notiz(id, rs.Text(spalte), rs.Text(QString::fromLatin1(e.styled)));
    }
    return QString();
}

QString Schreiber::notiz(const QString &id, const QString &plain, const QString &styled)
{
    // Without a text there is no page, and the cell stays empty.
    if (plain.isEmpty() && styled.isEmpty())
        return QString();
    const QString name = dateiName(NotizSeite(), id, QString(), ".html");
    if (name.isEmpty())
        return QString();
    Seite d = neueSeite(name);
    if (!d)
        return QString();
    Kopf(*d);
    Ueberschrift(*d, vorEin() ? vorEin()->GetHTMLNotiz() : QStringLiteral("Notice"));
    // HTMLStyled returns finished markup, so it goes in without x.
    d->Schreibe(HTMLStyled(plain, styled));
    d->Schreibe(QLatin1String("<br><br>"));
    zurueck(*d, m_index);
    d->Schreibe(QLatin1String("<br>"));
    Fuss(*d);
    return m_fehler ? QString() : link(name, ResDetail());
}

// The values of a detail page's row, by the German title of the field: a note shows its plain
// text, a count and an amount are not aligned, a picture's files are named after the page.
QString Schreiber::wert(Puffer &d, const QString &seite, int bereich, const QString &name,
                        const gb::RowSet &rs, const QString &id, int zeile)
{
    using ListenSpalten::Art;
    const Etikett *e = findeEtikett(bereich, name);
    // An unknown title still leaves its cell in the row, since detail writes the TD around the
    // result; the columns after it keep their places.
    if (!e)
        return QString();
    const QString spalte = QString::fromLatin1(e->spalte);
    switch (e->art) {
    case Art::Text:
    case Art::Notiz:
        return x(rs.Text(spalte));
    case Art::Vorgabe:
        return x(m_vorgaben.value(rs.Text(spalte)));
    case Art::Datum:
        return x(ExportIntern::DatumText(rs, spalte, m_datumFormat));
    case Art::Mass:
        return x(StringUtils::Double2Text(double(rs.Integer(spalte)), false));
    case Art::Betrag:
        return x(StringUtils::Betrag2Text(rs.Integer(spalte), false, true));
    case Art::Bild:
        // The row's number goes into the file name, which keeps the pictures of different rows
        // apart: the third row of a history page passes "2".
        return bild(d, seite, id, QString::number(zeile),
                    ExportIntern::LeseBild(rs, spalte, false));
    case Art::Kategorie:
    case Art::Ganzzahl:
    case Art::Anzahl:
    case Art::Jahr:
    case Art::Flagge:
        break; // no sub-record has a field of these kinds
    }
    return QString();
}

// The cell of an area in the linking page and, when it has rows, the area's page.
void Schreiber::detail(Puffer &aussen, int bereich, const QString &id, const QString &zurueckZu)
{
    if (m_fehler)
        return;
    const QStringList &titel = m_felder.ausgabe[size_t(bereich)];
    const QStringList &namen = m_felder.namen[size_t(bereich)];
    // An area without titles writes no cell at all, just as IndexAnfang gives it no heading, so
    // the columns stay in line. Spare parts are exempt, as the history row has already begun when
    // they are asked for.
    if (bereich != Ersatz && titel.isEmpty())
        return;
    aussen.Schreibe(QLatin1String("<TD>"));
    gb::RowSet eigene;
    gb::RowSet &rs = m_voraus ? m_bereiche[size_t(bereich)] : eigene;
    std::optional<Abschnitt> abschnitt;
    // For spare parts id is the history entry's ID, for the other areas the model's, and the null
    // string then means all rows of the model. The section ends at once when the stream stands at
    // another entry, so spare parts must come in the order in which the history entries are gone
    // through.
    if (m_voraus)
        abschnitt.emplace(rs, m_platz, bereich == Ersatz ? id : QString());
    else {
        for (const BereichLesen &l : bereichLesen) {
            if (l.bereich == bereich)
                rs = l.einer(m_db, id);
        }
    }
    // In a stream read ahead the next model's rows follow directly, so the end of the row set is
    // not the end of this model.
    const auto ende = [&] { return abschnitt ? abschnitt->Ende() : rs.AfterLastRow(); };
    QString seite;
    QString ueberschrift;
    Voreinstellungen *v = vorEin();
    switch (bereich) {
    case Historie:
        seite = HistorieSeite();
        ueberschrift = v ? v->GetHTMLHistorie() : QString();
        break;
    case Ersatz:
        seite = ErsatzSeite();
        ueberschrift = v ? v->GetHTMLErsatz() : QString();
        break;
    case Funktionen:
        seite = FunktionenSeite();
        ueberschrift = v ? v->GetHTMLFunktionen() : QString();
        break;
    case Leben:
        seite = LebenSeite();
        ueberschrift = v ? v->GetHTMLLeben() : QString();
        break;
    default:
        seite = ZugbildungSeite();
        ueberschrift = v ? v->GetHTMLZugbildung() : QString();
        break;
    }
    const QString name = dateiName(seite, id, QString(), ".html");
    // With no rows, no fields or no usable name the cell is closed empty, and no page is made.
    // Rows left unread are passed over when the section goes.
    if (ende() || namen.isEmpty() || name.isEmpty()) {
        aussen.Schreibe(QLatin1String("</TD>"));
        return;
    }
    Seite d = neueSeite(name);
    if (!d)
        return;
    Kopf(*d);
    Ueberschrift(*d, ueberschrift);
    d->Zeile(QStringLiteral("<TABLE border=0>"));
    d->Schreibe(QLatin1String("<TR>"));
    for (const QString &t : titel)
        d->Schreibe(titelZelle(ListenSpalten::OhneBereich(t, ListenSpalten::Bereich(bereich))));
    // The extra heading belongs to the cell that the nested call writes at the end of each history
    // row.
    if (bereich == Historie && !m_felder.ausgabe[Ersatz].isEmpty())
        d->Schreibe(titelZelle(v ? v->GetHTMLErsatz() : QString()));
    d->Schreibe(QLatin1String("</TR>"));
    for (int zeile = 0; !ende() && !m_fehler; rs.MoveNext(), ++zeile) {
        d->Schreibe(QLatin1String("<TR"));
        if (zeile % 2 == 0)
            d->Schreibe(QLatin1String(" bgColor=#eeeeee "));
        d->Zeile(QStringLiteral(">"));
        for (const QString &n : namen) {
            d->Schreibe(QLatin1String("<TD>"));
            d->Schreibe(wert(*d, seite, bereich, n, rs, id, zeile));
            d->Schreibe(QLatin1String("</TD>"));
        }
        // The nested call reads from its own row set, so rs stays on this history entry. It gets
        // the entry's ID and this page's name as the target of its way back.
        if (bereich == Historie)
            detail(*d, Ersatz, rs.Text(QStringLiteral("ID")), name);
        d->Schreibe(QLatin1String("</TR>"));
    }
    // Moves the shared stream past rows the loop left behind after an error, before the section's
    // reference to it goes.
    abschnitt.reset();
    eigene.Close();
    d->Zeile(QStringLiteral("</TABLE>"));
    d->Schreibe(QLatin1String("<br>"));
    // A spare parts page leads back to the history page that links it, the others to the index.
    zurueck(*d, bereich == Ersatz ? zurueckZu : m_index);
    d->Schreibe(QLatin1String("<br>"));
    Fuss(*d);
    // The outer cell stays open after an error; that does no harm, as ModellZeile and Rest write
    // no more models once m_fehler is set.
    if (m_fehler)
        return;
    aussen.Schreibe(link(name, ResDetail()));
    aussen.Schreibe(QLatin1String("</TD>"));
}

} // namespace Export::html
