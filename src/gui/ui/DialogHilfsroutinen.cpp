#include "gui/ui/DialogHilfsroutinen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/FormelParser.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Bilder.h"
#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QToolTip>

namespace DialogHilfsroutinen {

// ---- Dialog preparation -------------------------------------------------------------------

namespace {

void Schrift(QWidget *w, int groesse)
{
    Formular::SetzeSystemSchrift(w, groesse);
}

void BereiteVor(QWidget *w, int groesse)
{
    const bool eigeneGroesse = Formular::TextGroesse(w) != 0;
    if (auto *b = qobject_cast<BevelButton *>(w)) {
        if (!eigeneGroesse)
            Schrift(b, groesse);
        // A button its form keeps out of the tab order still takes the focus by a click.
        b->setFocusPolicy(Formular::IstTabStopp(b) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (qobject_cast<QCheckBox *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<ComboBox *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<QGroupBox *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<QLabel *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<PopupMenu *>(w)) {
        Schrift(w, groesse);
        QRect r = AnchorLayout::Platz(w);
        r.translate(0, -1);
        AnchorLayout::SetzePlatz(w, r);
    }
    if (qobject_cast<QPushButton *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<QRadioButton *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<TabPanel *>(w) && !eigeneGroesse)
        Schrift(w, groesse);
    if (qobject_cast<QTextEdit *>(w) && !eigeneGroesse)
        Formular::SetzeTextGroesse(w, groesse);
    if (qobject_cast<QLineEdit *>(w) && !qobject_cast<ComboBox *>(w->parentWidget())
        && !eigeneGroesse)
        Schrift(w, groesse);
}

} // namespace

void DialogPrepare(QWidget *fenster)
{
    DialogPrepare(fenster, nullptr, nullptr);
}

void DialogPrepare(QWidget *fenster, QAbstractButton *ok, QAbstractButton *abbrechen)
{
    if (ok && abbrechen) {
        const QRect r1 = AnchorLayout::Platz(ok);
        const QRect r2 = AnchorLayout::Platz(abbrechen);
        int l1 = 0, l2 = 0;
        TauscheLinks(r1.left(), r1.width(), r2.left(), r2.width(), l1, l2);
        AnchorLayout::SetzePlatz(ok, QRect(l1, r1.top(), r1.width(), r1.height()));
        const QRect r2neu = AnchorLayout::Platz(abbrechen);
        AnchorLayout::SetzePlatz(abbrechen, QRect(l2, r2neu.top(), r2neu.width(), r2neu.height()));
    }
    if (!fenster)
        return;
    const bool mitVorEin = GlobaleDaten::VorEin != nullptr;
    const int groesse
        = TextGroesseFuer(mitVorEin, mitVorEin ? GlobaleDaten::VorEin->GetLinuxDistribution() : 1);
    // Every control of the window, containers' controls included, in creation order.
    const QList<QWidget *> alle = fenster->findChildren<QWidget *>();
    for (QWidget *w : alle) {
        // The parts of composite controls (a combo box's line edit, a tab bar) are not
        // controls of the form.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        BereiteVor(w, groesse);
    }
    // The new fonts change what fits.
    Formular::TexteEinpassen(fenster);
}

// ---- Field checks, marks and key stepping -------------------------------------------------

namespace {

QColor TextFarbe(const QLineEdit *f)
{
    return f->palette().color(QPalette::Text);
}

void SetzeFarbe(QLineEdit *f, QPalette::ColorRole rolle, const QColor &c)
{
    QPalette p = f->palette();
    p.setColor(rolle, c);
    f->setPalette(p);
}

} // namespace

void SetzeTextFehler(QLineEdit *feld, bool ok)
{
    if (!feld)
        return;
    if (ok) {
        if (TextFarbe(feld) != GlobaleDaten::Schwarz)
            SetzeFarbe(feld, QPalette::Text, GlobaleDaten::Schwarz);
        if (feld->font().italic()) {
            QFont f = feld->font();
            f.setItalic(false);
            feld->setFont(f);
        }
        if (!feld->placeholderText().isEmpty())
            feld->setPlaceholderText(QString());
        return;
    }
    if (TextFarbe(feld) != GlobaleDaten::Rot)
        SetzeFarbe(feld, QPalette::Text, DunkelModus() ? GlobaleDaten::HellRot : GlobaleDaten::Rot);
    if (!feld->font().italic()) {
        QFont f = feld->font();
        f.setItalic(true);
        feld->setFont(f);
    }
    if (feld->placeholderText().isEmpty())
        feld->setPlaceholderText(QStringLiteral("?"));
}

void SetzeTextFormel(QLineEdit *feld)
{
    if (!feld)
        return;
    if (feld->palette().color(QPalette::Base) != GlobaleDaten::HellGelb)
        SetzeFarbe(feld, QPalette::Base,
                   DunkelModus() ? GlobaleDaten::DunkelGruen : GlobaleDaten::HellGelb);
}

void SetzeTextFormelFehler(QLineEdit *feld, bool ok)
{
    if (!feld)
        return;
    if (FormelParser::IsFormel(feld->text()))
        SetzeTextFormel(feld);
    else
        SetzeTextFehler(feld, ok);
}

QString BetragErwartet()
{
    const QString mit = BetragBeispiel(true);
    const QString ohne = BetragBeispiel(false);
    return mit == ohne ? ResBetragErwartetEins().replace(QStringLiteral("^1"), mit)
                       : StringUtils::ErsetzeText(ResBetragErwartet(), mit, ohne);
}

void SetzeBetragHinweis(QLineEdit *feld, bool ok)
{
    if (!feld)
        return;
    // The field's own tooltip, kept while the hint takes its place.
    static const char *const Eigener = "gbEigenerTooltip";
    const QString hinweis
        = ok || FormelParser::IsFormel(feld->text()) ? QString() : BetragErwartet();
    if (hinweis.isEmpty()) {
        const QVariant eigener = feld->property(Eigener);
        if (!eigener.isValid())
            return;
        if (QToolTip::isVisible() && QToolTip::text() == feld->toolTip())
            QToolTip::hideText();
        feld->setToolTip(eigener.toString());
        feld->setProperty(Eigener, QVariant());
        return;
    }
    if (!feld->property(Eigener).isValid())
        feld->setProperty(Eigener, feld->toolTip());
    feld->setToolTip(hinweis);
    // Said where the user types, not only when the pointer rests on the field.
    if (feld->hasFocus())
        QToolTip::showText(feld->mapToGlobal(QPoint(0, feld->height())), hinweis, feld);
}

void DatumTesten(const QLineEdit *feld, bool &ok)
{
    ok = IstDatumText(feld->text());
}

bool AendereDatum(const QString &taste, QLineEdit *feld)
{
    if (!feld || !Eingabe::MenueTasteGedrueckt())
        return false;
    if (taste == Eingabe::Taste(Eingabe::Hoch)) {
        feld->setText(DatumSchritt(feld->text(), 1));
        return true;
    }
    if (taste == Eingabe::Taste(Eingabe::Runter)) {
        feld->setText(DatumSchritt(feld->text(), -1));
        return true;
    }
    return false;
}

bool AendereZahl(const QString &taste, QLineEdit *feld)
{
    if (!feld || !Eingabe::MenueTasteGedrueckt())
        return false;
    if (taste == Eingabe::Taste(Eingabe::Hoch)) {
        feld->setText(ZahlSchritt(feld->text(), 1));
        return true;
    }
    if (taste == Eingabe::Taste(Eingabe::Runter)) {
        feld->setText(ZahlSchritt(feld->text(), -1));
        return true;
    }
    return false;
}

void AllesSelektieren(QLineEdit *feld)
{
    if (!feld)
        return;
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

void AllesSelektieren(QTextEdit *feld)
{
    if (!feld)
        return;
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

// ---- List routines -------------------------------------------------------------------------

bool ListSprung(const QString &taste, ListBox *liste)
{
    return liste && liste->Sprung(taste);
}

void AllesSelektieren(ListBox *liste)
{
    if (liste && liste->ZeilenAnzahl() > 0)
        liste->AlleAuswaehlen();
}

void SetNichtSortieren(ListBox *liste)
{
    if (!liste)
        return;
    for (int s = 0; s < liste->SpaltenAnzahl(); ++s)
        liste->SetzeSortierbar(s, false);
}

void SchreibeListenHintergrund(QPainter &g, const QRect &zelle, int zeile)
{
    if (zeile % 2 != 0 || !GlobaleDaten::VorEin || !GlobaleDaten::VorEin->GetListHintergrund())
        return;
    g.fillRect(QRect(0, 0, zelle.width(), zelle.height()), GlobaleDaten::VorEin->GetListFarbe());
}

void ScrollPositionSave(const ListBox *liste, qint64 &oben, qint64 &links)
{
    if (!liste || liste->ZeilenAnzahl() == 0) {
        oben = -1;
        links = -1;
        return;
    }
    oben = liste->ScrollPosition();
    links = liste->ScrollPositionX();
}

void ScrollPositionRestore(ListBox *liste, qint64 oben, qint64 links)
{
    if (!liste)
        return;
    if (oben < 0)
        liste->SetzeScrollPosition(0);
    else if (oben < liste->ZeilenAnzahl())
        liste->SetzeScrollPosition(int(oben));
    liste->SetzeScrollPositionX(links >= 0 ? int(std::min<qint64>(links, INT_MAX)) : 0);
}

int BreiteFuerListe(const QWidget *fenster, const ListBox *liste)
{
    const int fehlt = liste->VolleBreite() - liste->width();
    if (fehlt <= 0)
        return fenster->width();
    int breite = fenster->width() + fehlt;
    if (const QScreen *schirm = fenster->screen())
        breite = std::min(breite, schirm->availableGeometry().width());
    return std::max(breite, fenster->width());
}

void SetzeLetztKategorie(const std::array<PopupMenu *, 5> &kategorie, LetztKategorien &letzt)
{
    for (size_t i = 0; i < 5; ++i)
        letzt[i + 1] = kategorie[i] ? kategorie[i]->Index() : -1;
}

void SetzeLetztKategorie(qint64 wert, LetztKategorien &letzt)
{
    for (size_t i = 1; i <= 5; ++i)
        letzt[i] = wert;
}

// ---- Refresh of open windows ---------------------------------------------------------------

namespace {
QHash<QString, std::function<void()>> &Aktualisierungen()
{
    static QHash<QString, std::function<void()>> a;
    return a;
}
} // namespace

QStringList AktualisierungsReihenfolge()
{
    return {QStringLiteral("AusgabenGraph"),  QStringLiteral("EinnahmenGraph"),
            QStringLiteral("AktWertGraph"),   QStringLiteral("KatPreisGraph"),
            QStringLiteral("KaufPreisGraph"), QStringLiteral("Historie"),
            QStringLiteral("Ersatzteile"),    QStringLiteral("Kategorien"),
            QStringLiteral("Zugbildung")};
}

void SetzeAktualisierung(const QString &key, std::function<void()> fn)
{
    if (fn)
        Aktualisierungen().insert(key, std::move(fn));
    else
        Aktualisierungen().remove(key);
}

void AktualisiereFenster()
{
    const auto &a = Aktualisierungen();
    if (auto it = a.constFind(QStringLiteral("Modelle")); it != a.cend())
        it.value()();
    for (const QString &key : AktualisierungsReihenfolge()) {
        // The flag guards: a window that is not open is neither created nor refreshed.
        if (!GlobaleDaten::VorEin || !GlobaleDaten::VorEin->IstOffen(key))
            continue;
        if (auto it = a.constFind(key); it != a.cend())
            it.value()();
    }
}

// ---- Caution and delete questions ----------------------------------------------------------

QString ResBetragErwartet()
{
    return QCoreApplication::translate("DialogHilfsroutinen", "An amount such as ^1 or ^2",
                                       "ResBetragErwartet");
}

QString ResBetragErwartetEins()
{
    return QCoreApplication::translate("DialogHilfsroutinen", "An amount such as ^1",
                                       "ResBetragErwartetEins");
}

QString ResLoeschMeldung()
{
    return QCoreApplication::translate(
        "DialogHilfsroutinen", "Do you want to delete the selected entries?", "ResLoeschMeldung");
}

QString ResBevelGroesseUnbekannt()
{
    return QCoreApplication::translate("DialogHilfsroutinen",
                                       "There is no background with the size ^1 * ^2",
                                       "ResBevelGroesseUnbekannt");
}

bool HazardLoeschen()
{
    // The platform's own caption of a cancel button.
    QDialogButtonBox standard(QDialogButtonBox::Cancel);
    QString abbrechen = standard.button(QDialogButtonBox::Cancel)->text();
    abbrechen.remove(QLatin1Char('&'));
    return Hooks::Question(ResLoeschMeldung(), QString(), {Resourcen::ResOK(), abbrechen}) == 0;
}

bool HazardCaution(const QString &meldung)
{
    return HazardCaution(meldung, QString(), Resourcen::ResOK(), Resourcen::ResAbbrechen());
}

bool HazardCaution(const QString &meldung, const QString &aktion, const QString &abbrechen)
{
    return HazardCaution(meldung, QString(), aktion, abbrechen);
}

bool HazardCaution(const QString &meldung, const QString &erklaerung, const QString &aktion,
                   const QString &abbrechen)
{
    return Hooks::Question(meldung, erklaerung, {aktion, abbrechen}) == 0;
}

qint64 HazardCaution(const QString &meldung, const QString &erklaerung, const QString &aktion,
                     const QString &alternativ, const QString &abbrechen)
{
    switch (Hooks::Question(meldung, erklaerung, {aktion, abbrechen, alternativ})) {
    case 0:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// ---- Dark mode -----------------------------------------------------------------------------

bool DunkelModus()
{
    return Voreinstellungen::DunkleDarstellung();
}

void SetzeDarkMode(QTextEdit *bereich)
{
    if (!bereich || !DunkelModus())
        return;
    QPalette p = bereich->palette();
    p.setColor(QPalette::Base, GlobaleDaten::HellGrau);
    p.setColor(QPalette::HighlightedText, GlobaleDaten::Schwarz);
    bereich->setPalette(p);
}

void SetzeBevelDarkIcon(BevelButton *knopf, const QPixmap &bild)
{
    if (!knopf || !DunkelModus())
        return;
    knopf->SetzeBild(bild);
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QPixmap BevelHintergrund(int breite, int hoehe, bool aktiv)
{
    using Fn = QPixmap (*)();
    struct Eintrag
    {
        int b, h;
        Fn an, aus;
    };
    static const Eintrag tabelle[] = {
        {18, 18, Bilder::Enabled18x18, Bilder::Disabled18x18},
        {20, 20, Bilder::Enabled20x20, Bilder::Disabled20x20},
        {21, 20, Bilder::Enabled21x20, Bilder::Disabled21x20},
        {21, 21, Bilder::Enabled21x21, Bilder::Disabled21x21},
        {22, 18, Bilder::Enabled22x18, Bilder::Disabled22x18},
        {22, 22, Bilder::Enabled22x22, Bilder::Disabled22x22},
        {24, 24, Bilder::Enabled24x24, Bilder::Disabled24x24},
        {26, 18, Bilder::Enabled26x18, Bilder::Disabled26x18},
        {43, 20, Bilder::Enabled43x20, Bilder::Disabled43x20},
        {45, 22, Bilder::Enabled45x22, Bilder::Disabled45x22},
        {50, 22, Bilder::Enabled50x22, Bilder::Disabled50x22},
        {80, 20, Bilder::Enabled80x20, Bilder::Disabled80x20},
        {150, 20, Bilder::Enabled150x20, Bilder::Disabled150x20},
    };
    for (const auto &e : tabelle)
        if (e.b == breite && e.h == hoehe)
            return aktiv ? e.an() : e.aus();
    return {};
}

namespace {

bool HatHintergrund(int breite, int hoehe)
{
    static const QSet<QPair<int, int>> groessen {{18, 18}, {20, 20}, {21, 20}, {21, 21}, {22, 18},
                                                 {22, 22}, {24, 24}, {26, 18}, {43, 20}, {45, 22},
                                                 {50, 22}, {80, 20}, {150, 20}};
    return groessen.contains({breite, hoehe});
}

void BevelDunkel(BevelButton *knopf, bool aktiv)
{
    if (!knopf || !DunkelModus())
        return;
    knopf->SetzeTextFarbe(GlobaleDaten::Weiss);
    const QSize s = AnchorLayout::Platz(knopf).size();
    if (!HatHintergrund(s.width(), s.height())) {
        // A form error: reported once per size and run, logged every time, so that a window
        // with such a button stays usable.
        static QSet<QPair<int, int>> gemeldet;
        const QString text = StringUtils::ErsetzeText(
            ResBevelGroesseUnbekannt(), QString::number(s.width()), QString::number(s.height()));
        Debug::SchreibeDebug(text);
        if (!gemeldet.contains({s.width(), s.height()})) {
            gemeldet.insert({s.width(), s.height()});
            Hooks::Message(text);
        }
        return;
    }
    const QPixmap bild = BevelHintergrund(s.width(), s.height(), aktiv);
    knopf->setIcon(QIcon(bild));
    knopf->setIconSize(s);
}

} // namespace

void SetzeBevelDarkButton(BevelButton *knopf)
{
    if (knopf)
        BevelDunkel(knopf, knopf->isEnabled());
}

void SetzeBevelDarkValue(BevelButton *knopf)
{
    if (knopf)
        BevelDunkel(knopf, knopf->Wert());
}

} // namespace DialogHilfsroutinen
