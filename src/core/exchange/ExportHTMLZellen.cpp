#include "core/exchange/ExportHTMLIntern.h"

#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"

namespace Export::html {

QString Schreiber::zelle(Puffer &d, const gb::RowSet &rs, const Etikett &e, const QString &id)
{
    const QString spalte = QString::fromLatin1(e.spalte);
    switch (e.art) {
    case Zelle::Text:
        return x(rs.Text(spalte));
    case Zelle::Vorgabe:
        return x(m_vorgaben.value(rs.Text(spalte)));
    case Zelle::Kategorie:
        return x(m_kategorien.value(rs.Text(spalte)));
    case Zelle::Datum:
        return x(ExportIntern::DatumText(rs, spalte, m_datumFormat));
    case Zelle::Betrag:
        return rechts(StringUtils::Betrag2Text(rs.Integer(spalte), false, true));
    case Zelle::Jahr:
        return rechts(StringUtils::Jahr2Text(rs.Integer(spalte)));
    case Zelle::Double:
        return rechts(StringUtils::Double2Text(rs.Double(spalte), false));
    case Zelle::Anzahl: {
        const qint64 n = rs.Integer(spalte);
        return n == 0 ? QString() : rechts(StringUtils::Integer2Text(n, false));
    }
    case Zelle::Flag:
        return rs.Boolean(spalte) ? QLatin1String("<DIV align=center>") + x(QStringLiteral("X"))
                + QLatin1String("</DIV>")
                                  : QString();
    case Zelle::Bild:
        if (liestSelbst()) {
            if (const std::optional<size_t> i = platz(d, QString(), id, spalte)) {
                m_aktuell->bilder[*i].modell = id;
                m_aktuell->bilder[*i].gruppe = QLatin1String("Bild") + spalte;
                m_lesen.push_back(*i);
            }
            return QString();
        }
        return bild(
            d, QString(), id, spalte,
            ExportIntern::LeseBild(rs, QLatin1String("Bild") + spalte, false, m_objekte));
    case Zelle::Notiz:
        return notiz(id, rs.Text(QStringLiteral("NotizPlain")),
                     rs.Text(QStringLiteral("NotizStyled")));
    }
    return QString();
}

QString Schreiber::notiz(const QString &id, const QString &plain, const QString &styled)
{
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
    d->Schreibe(HTMLStyled(plain, styled));
    d->Schreibe(QLatin1String("<br><br>"));
    zurueck(*d, m_index);
    d->Schreibe(QLatin1String("<br>"));
    Fuss(*d);
    return m_fehler ? QString() : link(name, ResDetail());
}

// The values of a detail page's row, by the German title of the field.
QString Schreiber::wert(Puffer &d, int bereich, const QString &name, const gb::RowSet &rs,
                        const QString &id, int zeile)
{
    const auto text = [&](const char *s) { return x(rs.Text(QString::fromLatin1(s))); };
    const auto vorgabe
        = [&](const char *s) { return x(m_vorgaben.value(rs.Text(QString::fromLatin1(s)))); };
    const auto datum = [&](const char *s) {
        return x(ExportIntern::DatumText(rs, QString::fromLatin1(s), m_datumFormat));
    };
    const auto ist = [&](const char *s) { return name == QString::fromUtf8(s); };
    switch (bereich) {
    case Ersatz:
        if (ist("Art (Ersatzteil)"))
            return vorgabe("Art");
        if (ist("Hersteller (Ersatzteil)"))
            return vorgabe("Hersteller");
        if (ist("Artikelnummer (Ersatzteil)"))
            return text("ArtikelNummer");
        if (ist("Anzahl (Ersatzteil)"))
            return x(
                StringUtils::Double2Text(double(rs.Integer(QStringLiteral("Anzahl"))), false));
        if (ist("Preis (Ersatzteil)"))
            return x(
                StringUtils::Betrag2Text(rs.Integer(QStringLiteral("Preis")), false, true));
        if (ist("Text (Ersatzteil)"))
            return text("Textfeld");
        break;
    case Historie:
        if (ist("Aktion (Historie)"))
            return vorgabe("Aktion");
        if (ist("Datum (Historie)"))
            return datum("Datum");
        if (ist("Titel (Historie)"))
            return text("Titel");
        if (ist("Text (Historie)"))
            return text("Textfeld");
        break;
    case Funktionen:
        if (ist("Funktion (Funktion)"))
            return vorgabe("Funktion");
        if (ist("Nummer (Funktion)"))
            return text("Nummer");
        if (ist("Wert (Funktion)"))
            return text("Wert");
        if (ist("Text (Funktion)"))
            return text("Textfeld");
        break;
    case Leben:
        if (ist("Dienststelle (Lebenslauf)"))
            return text("Dienststelle");
        if (ist("Von (Lebenslauf)"))
            return datum("VonDatum");
        if (ist("Bis (Lebenslauf)"))
            return datum("BisDatum");
        if (ist("Lackierung (Lebenslauf)"))
            return vorgabe("Lackierung");
        if (ist("Bild (Lebenslauf)"))
            return bild(d, LebenSeite(), id, QString::number(zeile),
                        ExportIntern::LeseBild(rs, QStringLiteral("Bild"), false));
        if (ist("Einsatz (Lebenslauf)"))
            return text("Einsatz");
        if (ist("Umbauten (Lebenslauf)"))
            return text("Umbauten");
        if (ist("Text (Lebenslauf)"))
            return text("Textfeld");
        break;
    case Zug:
        if (ist("Zug (Zugbildung)"))
            return vorgabe("Zug");
        if (ist("Wagen Nr. (Zugbildung)"))
            return text("WagenNr");
        if (ist("Titel (Zugbildung)"))
            return text("Titel");
        if (ist("Text (Zugbildung)"))
            return text("Textfeld");
        break;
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
    if (bereich != Ersatz && titel.isEmpty())
        return;
    aussen.Schreibe(QLatin1String("<TD>"));
    gb::RowSet eigene;
    gb::RowSet &rs = m_voraus ? m_bereiche[size_t(bereich)] : eigene;
    std::optional<Abschnitt> abschnitt;
    if (m_voraus)
        abschnitt.emplace(rs, m_platz, bereich == Ersatz ? id : QString());
    else {
        for (const BereichLesen &l : bereichLesen) {
            if (l.bereich == bereich)
                rs = l.einer(GlobaleDaten::DB(), id);
        }
    }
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
        d->Schreibe(titelZelle(EntferneBereich(t)));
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
            d->Schreibe(wert(*d, bereich, n, rs, id, zeile));
            d->Schreibe(QLatin1String("</TD>"));
        }
        if (bereich == Historie)
            detail(*d, Ersatz, rs.Text(QStringLiteral("ID")), name);
        d->Schreibe(QLatin1String("</TR>"));
    }
    abschnitt.reset();
    eigene.Close();
    d->Zeile(QStringLiteral("</TABLE>"));
    d->Schreibe(QLatin1String("<br>"));
    zurueck(*d, bereich == Ersatz ? zurueckZu : m_index);
    d->Schreibe(QLatin1String("<br>"));
    Fuss(*d);
    if (m_fehler)
        return;
    aussen.Schreibe(link(name, ResDetail()));
    aussen.Schreibe(QLatin1String("</TD>"));
}

} // namespace Export::html
