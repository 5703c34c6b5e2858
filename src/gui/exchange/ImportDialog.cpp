/*
 * Runs the import from a file, the clipboard, Excel or Numbers in one dialog, whose layout, title
 * and stored settings follow m_quelle. m_zuordnung assigns source columns to fields; for file and
 * clipboard, ErstelleVorschau reads the source by it into m_vorschau. ZeigeVorschau shows those
 * cells, and DimButtons tests them and decides whether OK is available. OK_Action imports
 * m_vorschau as it stands, without the rows deleted from it, and not the source again. m_laeuft
 * marks a running import, during which the dialog refuses to close.
 */
#include "gui/exchange/ImportDialog.h"

#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/exchange/ImportTabelle.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListenKopf.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Fills the container with a tree view used as a flat list; mehrere allows several selected rows.
// The view becomes a child of the container and is destroyed with it. ClickFocus keeps it out of
// the Tab order.
QTreeView *liste(QWidget *behaelter, ImportTabelle *modell, bool mehrere)
{
    auto *l = new QVBoxLayout(behaelter);
    l->setContentsMargins(0, 0, 0, 0);
    auto *v = new QTreeView(behaelter);
    v->setHeader(new ListenKopf(v));
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setModel(modell);
    v->setSelectionMode(mehrere ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
    v->setFocusPolicy(Qt::ClickFocus);
    l->addWidget(v);
    return v;
}

} // namespace

QString ImportDialog::ResDateiTitel()
{
    return QCoreApplication::translate("ImportDialogDatei", "Import from file", "ResFensterTitel");
}
QString ImportDialog::ResClipboardTitel()
{
    return QCoreApplication::translate("ImportDialogClipboard", "Import from clipboard",
                                       "ResFensterTitel");
}
QString ImportDialog::ResExcelTitel()
{
    return QCoreApplication::translate("ImportDialogExcel", "Import from Excel", "ResFensterTitel");
}
QString ImportDialog::ResNumbersTitel()
{
    return QCoreApplication::translate("ImportDialogNumbers", "Import from Numbers",
                                       "ResFensterTitel");
}
QString ImportDialog::ResNumbersHinweis()
{
    return QCoreApplication::translate(
        "ImportDialogNumbers",
        "To import date values and numbers, it is necessary to set the format in Numbers to "
        "\"Text\".",
        "ResNumbersHinweis");
}
QString ImportDialog::ResTrenn()
{
    return QCoreApplication::translate("ImportDialogDatei", "for separation of columns",
                                       "ResTrenn");
}
// One text holds the four menu entries, split at the carriage returns by the constructor. A
// translation must keep their number and order, because the index of the chosen entry selects the
// separator and is also what gets stored.
QString ImportDialog::ResTrennZeichen()
{
    return QCoreApplication::translate("ImportDialogDatei", "Semicolon\rComma\rTabulator\rBlank",
                                       "ResTrennZeichen");
}

// Proceeds in a fixed order: the form, the two lists inside its containers, the signals, the
// stored settings and last the preview. Each step uses controls or values of the earlier ones.
ImportDialog::ImportDialog(QWidget *parent, Quelle quelle)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
    , m_quelle(quelle)
{
    const bool numbers = quelle == Quelle::Numbers;
    const bool datei = quelle == Quelle::Datei;
    // The Numbers window is 25 pixels wider and 100 higher. In both sizes the button row begins 40
    // pixels above the lower edge and breite leaves 20 at each side, as in 655 - 40 = 615.
    const int w = numbers ? 680 : 655;
    const int h = numbers ? 580 : 480;
    const int unten = numbers ? 540 : 440;
    const int breite = numbers ? 640 : 615;
    setWindowTitle(datei ? ResDateiTitel()
                   : quelle == Quelle::Clipboard ? ResClipboardTitel()
                   : quelle == Quelle::Excel     ? ResExcelTitel()
                                                 : ResNumbersTitel());
    setModal(true);
    resize(w, h);
    setMinimumSize(w, numbers ? 480 : 480);
    setMaximumSize(32000, 32000);

    using Formular::Art;
    using A = AnchorLayout;
    // For a file the check boxes move down to make room for the file button at 41 and the
    // separator menu at 72.
    const int ob = datei ? 102 : 40;
    QVector<Formular::Element> form = {
        {.name = "ListenTitel", .art = Art::Label, .links = 20, .oben = 20, .breite = 126,
         .hoehe = 18, .text = &Resourcen::ResSpaltenListeTitelDP},
        {.name = "SpaltenListe", .art = Art::Behaelter, .links = 20, .oben = 40, .breite = 300,
         .hoehe = 263, .tabStopp = false},
        {.name = "Ueberschreiben", .art = Art::CheckBox, .links = 335, .oben = ob, .breite = 282,
         .hoehe = 20, .text = &Resourcen::ResUeberschreiben},
        {.name = "Ergaenzen", .art = Art::CheckBox, .links = 335, .oben = ob + 20, .breite = 300,
         .hoehe = 20, .text = &Resourcen::ResErgaenzen},
        {.name = "FehlerTitel", .art = Art::Label, .links = 20, .oben = 320, .breite = 71,
         .hoehe = 18, .text = &Resourcen::ResVorschauDP},
        {.name = "FehlerGrund", .art = Art::Label, .links = 95, .oben = 305,
         .breite = breite - 75, .hoehe = 34, .kanten = A::Kanten(A::L | A::T | A::R),
         .textGroesse = 12, .ausrichtung = Qt::AlignLeft | Qt::AlignBottom},
        {.name = "Hauptliste", .art = Art::Behaelter, .links = 20, .oben = 340, .breite = breite,
         .hoehe = numbers ? 148 : 78, .kanten = A::Kanten(A::L | A::T | A::R | A::B), .tabStopp = false},
        {.name = "Aktualisieren", .art = Art::PushButton, .links = 20, .oben = unten, .breite = 105,
         .hoehe = 20, .kanten = A::Kanten(A::L | A::B), .text = &Resourcen::ResAktualisieren},
        {.name = "Loeschen", .art = Art::PushButton, .links = 145, .oben = unten, .breite = 80,
         .hoehe = 20, .kanten = A::Kanten(A::L | A::B), .text = &Resourcen::ResLoeschen},
        {.name = "Abbrechen", .art = Art::PushButton, .links = w - 192, .oben = unten,
         .breite = 90, .hoehe = 20, .kanten = A::Kanten(A::R | A::B),
         .text = &Resourcen::ResAbbrechen},
        {.name = "OK", .art = Art::PushButton, .links = w - 82, .oben = unten, .breite = 62,
         .hoehe = 20, .kanten = A::Kanten(A::R | A::B), .festText = "OK"},
        {.name = "Hinweis", .art = Art::Label, .links = 18, .oben = 357, .breite = breite + 2,
         .hoehe = numbers ? 129 : 59, .kanten = A::Kanten(A::L | A::T | A::R | A::B), .textGroesse = 30,
         .ausrichtung = Qt::AlignCenter, .text = &Resourcen::ResBitteAktualisieren},
    };
    if (datei) {
        form.append({.name = "DateiText", .art = Art::Label, .links = 335, .oben = 42,
                     .breite = 50, .hoehe = 18, .text = &Resourcen::ResDateiDP});
        form.append({.name = "Datei", .art = Art::PushButton, .links = 378, .oben = 41,
                     .breite = 257, .hoehe = 20, .kanten = A::Kanten(A::L | A::T | A::R),
                     .festText = "..."});
        form.append({.name = "ImportTrenn", .art = Art::PopupMenu, .links = 335, .oben = 72,
                     .breite = 117, .hoehe = 20});
        form.append({.name = "ImportTrennText", .art = Art::Label, .links = 457, .oben = 72,
                     .breite = 178, .hoehe = 18, .text = &ImportDialog::ResTrenn});
    }
    if (numbers)
        form.append({.name = "NumbersHinweis", .art = Art::Label, .links = 20, .oben = 500,
                     .breite = 640, .hoehe = 20, .kanten = A::Kanten(A::L | A::R | A::B),
                     .ausrichtung = Qt::AlignCenter, .text = &ImportDialog::ResNumbersHinweis});
    m_form = std::make_unique<Formular::Form>(this, QSize(w, h));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();

    // Both models are children of the dialog and are handed to the views in the calls below.
    m_spaltenModell = new ImportTabelle(this);
    m_hauptModell = new ImportTabelle(this);
    m_spalten = liste(m_form->Element(QStringLiteral("SpaltenListe")), m_spaltenModell, false);
    m_haupt = liste(m_form->Element(QStringLiteral("Hauptliste")), m_hauptModell, true);
    m_hauptModell->fehlerFuellung = DialogHilfsroutinen::DunkelModus() ? QColor(148, 17, 0)
                                                                       : QColor(255, 220, 200);
    // The model asks these callbacks when it needs them, so they see m_vorschau as it is at that
    // moment. The bounds are those of the error table itself, which need not match the cells
    // shown.
    m_hauptModell->fehler = [this](int z, int s) {
        return z < m_vorschau.fehler.size() && s < m_vorschau.fehler[z].size()
            && m_vorschau.fehler[z][s];
    };
    m_hauptModell->grund = [this](int z, int s) {
        return z < m_vorschau.gruende.size() ? m_vorschau.gruende[z].value(s) : QString();
    };
    // A row with an entry in treffer appears in blue. value() gives an empty entry for a row
    // beyond the end, so such a row gets the normal text colour.
    m_hauptModell->farbe = [this](int z) {
        if (!m_vorschau.treffer.value(z).isEmpty())
            return QColor(0, 0, 255);
        return DialogHilfsroutinen::DunkelModus() ? QColor(255, 255, 255) : QColor(0, 0, 0);
    };
    // The label lies over the preview list: raise() keeps it on top, and the mouse attribute lets
    // clicks through to the list.
    auto *hinweis = m_form->Hole<QLabel>(QStringLiteral("Hinweis"));
    hinweis->setStyleSheet(QStringLiteral("color: #AF0031; background: transparent"));
    hinweis->setAttribute(Qt::WA_TransparentForMouseEvents);
    hinweis->raise();
    FehlerGrund()->setStyleSheet(QStringLiteral("color: rgb(200,0,0)"));
    FehlerGrund()->setWordWrap(true);
    // The label exists only in the Numbers form, so the lookup has to cope with its absence.
    if (auto *nh = m_form->Hole<QLabel>(QStringLiteral("NumbersHinweis")))
        nh->setStyleSheet(QStringLiteral("color: rgb(200,0,0)"));
    // OK stays off until DimButtons has tested a preview and found it acceptable.
    OK()->setEnabled(false);
    OK()->setDefault(true);
    Loeschen()->setEnabled(false);
    StandardKnoepfe::Setze(this, OK(), m_form->Hole<QPushButton>(QStringLiteral("Abbrechen")));

    connect(m_spalten, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        App::Geschuetzt([this, i] { SpaltenListe_CellClick(i.row()); });
    });
    // The selection model came into being when liste set the view's model. Setting another model
    // later would give the view a new one and leave these connections behind.
    connect(m_haupt->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { App::Geschuetzt([this] { DimButtons(); }); });
    // An invalid index arrives as row and column -1, which ZeigeGrund treats as no current cell.
    connect(m_haupt->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { ZeigeGrund(i.row(), i.column()); });
    connect(Aktualisieren(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Aktualisiere(); }); });
    connect(Loeschen(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Loeschen_Action(); }); });
    connect(m_form->Hole<QPushButton>(QStringLiteral("Abbrechen")), &QPushButton::clicked, this, [this] { reject(); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { OK_Action(); }); });

    // Opening.
    DialogHilfsroutinen::DialogPrepare(this, OK(),
                                        m_form->Hole<QPushButton>(QStringLiteral("Abbrechen")));
    // schluessel() depends on m_quelle, so each source has its own window position, widths and
    // options.
    FensterRoutinen::LadeDialogInfo(this, schluessel());
    Voreinstellungen *v = GlobaleDaten::VorEin;
    if (datei) {
        auto *trenn = m_form->Hole<QComboBox>(QStringLiteral("ImportTrenn"));
        trenn->addItems(ResTrennZeichen().split(QLatin1Char('\r')));
        // Chosen before the signal is connected, so restoring the stored separator does not bring
        // up the hint.
        trenn->setCurrentIndex(v ? int(v->GetFensterWertIndex(schluessel(), 2, 0, 4)) : 0);
        connect(trenn, &QComboBox::currentIndexChanged, this, [this] {
            if (m_buttonAenderung)
                return;
            // The preview was split with the previous separator, so the hint covers it and OK goes
            // off. ErstelleVorschau hides the hint again once it has read the source anew.
            m_form->Element(QStringLiteral("Hinweis"))->show();
            OK()->setEnabled(false);
        });
        connect(m_form->Hole<QPushButton>(QStringLiteral("Datei")), &QPushButton::clicked, this,
                [this] { App::Geschuetzt([this] { Datei_Action(); }); });
        // There is no file at this point; SetzeDatei enables the button when a path arrives.
        Aktualisieren()->setEnabled(false);
    }
    // The numbers are places under schluessel(): 1 and 3 hold the column widths of the two lists,
    // 2 the separator, 4 and 5 the check boxes. done writes the same places, so both sides have to
    // change together.
    if (v) {
        Ueberschreiben()->setChecked(v->GetFensterWert(schluessel(), 4, false));
        Ergaenzen()->setChecked(v->GetFensterWert(schluessel(), 5, false));
    }
    m_zuordnung = ImportVorschau::LadeZuordnung(schluessel());
    ZeigeSpalten();
    // Comes after ZeigeSpalten, because the stored widths are compared with the number of columns
    // the list has.
    stelleBreitenHer(3, m_spalten, {180});
    if (quelle == Quelle::Datei || quelle == Quelle::Clipboard)
        ErstelleVorschau();
    else
        m_hauptModell->Setze(ImportFelder::AlleTitel().mid(0, 56), {});
    // Stored widths come last, since ErstelleVorschau sets calculated ones that would otherwise
    // replace them.
    stelleBreitenHer(1, m_haupt, {});
    if (quelle == Quelle::Clipboard)
        m_buttonAenderung = false;
}

ImportDialog::~ImportDialog() = default;

// Hands out a reference to one function shared by all instances, so that other code can assign it.
// It may be empty, and calling an empty std::function throws, hence the test in OK_Action.
std::function<void()> &ImportDialog::ListeNeu()
{
    static std::function<void()> fn;
    return fn;
}

QPushButton *ImportDialog::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}
QPushButton *ImportDialog::Aktualisieren() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Aktualisieren"));
}
QPushButton *ImportDialog::Loeschen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Loeschen"));
}
QCheckBox *ImportDialog::Ueberschreiben() const
{
    return m_form->Hole<QCheckBox>(QStringLiteral("Ueberschreiben"));
}
QCheckBox *ImportDialog::Ergaenzen() const
{
    return m_form->Hole<QCheckBox>(QStringLiteral("Ergaenzen"));
}

// Stored widths where they fit the list's columns; else the given ones (or what it has).
void ImportDialog::stelleBreitenHer(int n, QTreeView *liste, const QList<int> &sonst)
{
    QString breiten;
    // Without preferences breiten stays empty and goes through the same comparison.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->GetFensterWert(schluessel(), n, breiten);
    if (FensterRoutinen::SpaltenPassen(breiten, liste->header()->count())) {
        FensterRoutinen::SetzeSpaltenBreiten(liste, breiten);
        return;
    }
    for (int i = 0; i < sonst.size(); ++i)
        liste->setColumnWidth(i, sonst[i]);
}

// These names are the keys of the stored settings; a changed name would no longer find what was
// saved under the old one.
QString ImportDialog::schluessel() const
{
    switch (m_quelle) {
    case Quelle::Datei:
        return QStringLiteral("DateiImport");
    case Quelle::Clipboard:
        return QStringLiteral("ClipboardImport");
    case Quelle::Excel:
        return QStringLiteral("ExcelImport");
    case Quelle::Numbers:
        return QStringLiteral("NumbersImport");
    }
    return QString();
}

void ImportDialog::ZeigeSpalten()
{
    const QStringList titel = ImportFelder::AlleTitel();
    QVector<QStringList> zeilen;
    for (int f = 1; f <= ImportFelder::ImportAnzahl; ++f) {
        // Fields count from 1 and the list from 0, so field 3 reads entry 2. A 5 there shows as
        // column 5; 0, or an entry beyond the end, shows as a blank.
        const int s = m_zuordnung.value(f - 1);
        zeilen << QStringList {StringUtils::KategorienNamenErsetzung(titel.value(f - 1)),
                               s > 0 ? Import::ResSpalte() + QLatin1Char(' ') + QString::number(s)
                                     : QStringLiteral(" ")};
    }
    m_spaltenModell->Setze(Resourcen::ResSpaltenListe().split(QLatin1Char('\t')), zeilen);
}

// Lets the user pick the source column for the clicked field from a menu at the mouse pointer. The
// choice changes m_zuordnung and its display; the preview follows when it is next built.
void ImportDialog::SpaltenListe_CellClick(int zeile)
{
    QMenu menu(this);
    // The empty first entry carries 0, which removes the field's assignment.
    menu.addAction(QString())->setData(0);
    for (int k = 1; k <= ImportFelder::ImportAnzahl; ++k)
        menu.addAction(Import::ResSpalte() + QLatin1Char(' ') + QString::number(k))->setData(k);
    QAction *a = menu.exec(QCursor::pos());
    // exec() returns null when the menu is closed without a choice, and the assignment then stays
    // as it was.
    if (!a || zeile < 0 || zeile >= m_zuordnung.size())
        return;
    m_zuordnung[zeile] = a->data().toInt();
    ZeigeSpalten();
}

// m_datei keeps the whole path while the button shows only the file name. An empty path brings
// back the dots and disables the refresh button.
void ImportDialog::SetzeDatei(const QString &pfad)
{
    m_datei = pfad;
    if (auto *b = m_form->Hole<QPushButton>(QStringLiteral("Datei")))
        b->setText(pfad.isEmpty() ? QStringLiteral("...") : QFileInfo(pfad).fileName());
    Aktualisieren()->setEnabled(!pfad.isEmpty());
}

void ImportDialog::Datei_Action()
{
    if (m_laeuft)
        return;
    // While this flag is set, a change of the separator menu does not mark the preview as
    // outdated.
    m_buttonAenderung = true;
    const QString pfad = Hooks::OpenFile(QString(), QString(), FileTypes::TextDatei()->Filter());
    SetzeDatei(pfad);
    {
        Fortschritt::Sichtbar f;
        Fortschritt::Fortschritt().SetzeStart(Import::ResVorschau(), 0);
        ErstelleVorschau();
    }
    m_buttonAenderung = false;
}

void ImportDialog::Aktualisiere()
{
    if (m_laeuft)
        return;
    m_buttonAenderung = true;
    {
        Fortschritt::Sichtbar f;
        Fortschritt::Fortschritt().SetzeStart(Import::ResVorschau(), 0);
        if (m_quelle == Quelle::Datei || m_quelle == Quelle::Clipboard)
            ErstelleVorschau();
    }
    m_buttonAenderung = false;
}

// Builds m_vorschau anew from the mapping and the source, so rows removed with Loeschen_Action
// come back. Without a source text, or after a failed read and its message, it carries on with
// whatever lines there are, which keeps table and buttons in step.
void ImportDialog::ErstelleVorschau()
{
    m_vorschau = ImportVorschau::Spalten(m_zuordnung);
    QStringList zeilen;
    // Clipboard text is split at tabs; only a file has a choice of separator.
    QString trenner = QStringLiteral("\t");
    if (m_quelle == Quelle::Datei) {
        trenner = ImportVorschau::Trennzeichen(
            m_form->Hole<QComboBox>(QStringLiteral("ImportTrenn"))->currentIndex());
        QString meldung;
        // The file is read only when one is chosen and the preview has at least two columns; for
        // the clipboard one column is enough. The read stands last in the condition, so the
        // message appears only when reading was tried and failed.
        if (!m_datei.isEmpty() && m_vorschau.Spalten() >= 2
            && !ImportVorschau::LiesDatei(m_datei, zeilen, meldung))
            Hooks::Message(meldung);
    } else if (m_quelle == Quelle::Clipboard && m_vorschau.Spalten() > 0) {
        QString meldung;
        if (!ImportVorschau::LiesClipboard(QApplication::clipboard()->text(), zeilen, meldung))
            Hooks::Message(meldung);
    }
    ImportVorschau::Fuelle(m_vorschau, zeilen, trenner);
    ZeigeVorschau();
    // The list's width as designed until the window has been laid out.
    const int w = isVisible() ? m_haupt->width() : (m_quelle == Quelle::Numbers ? 640 : 615);
    const QVector<int> b = Import::SpaltenBreiten(w, m_vorschau.Spalten());
    for (int i = 0; i < b.size(); ++i)
        m_haupt->setColumnWidth(i, b[i]);
    // The preview matches the source and settings again, so the hint can go; DimButtons then tests
    // the new cells.
    m_form->Element(QStringLiteral("Hinweis"))->hide();
    DimButtons();
}

void ImportDialog::ZeigeVorschau()
{
    const QStringList titel = ImportFelder::AlleTitel();
    QStringList kopf;
    // spaltenNummer holds field numbers counted from 1, so field 1 takes title 0.
    for (int f : std::as_const(m_vorschau.spaltenNummer))
        kopf << StringUtils::KategorienNamenErsetzung(titel.value(f - 1));
    m_hauptModell->Setze(kopf, m_vorschau.zellen);
}

// Does more than switch buttons: it tests the whole preview against the database each time, and
// that includes each change of the selection. The results go to the cell marks, to the reason
// shown above the list and to OK.
void ImportDialog::DimButtons()
{
    bool ok = false;
    // A chosen file is tested even when it gave no rows, the other sources only with rows. OK
    // needs at least one row in either case.
    const bool pruefen = m_quelle == Quelle::Datei ? !m_datei.isEmpty() : m_vorschau.Zeilen() > 0;
    if (pruefen) {
        const QString ordner = m_quelle == Quelle::Datei ? QFileInfo(m_datei).absolutePath()
                                                         : QString();
        // Kept so that OK_Action imports with the value used in this test.
        m_ergaenzen = Ergaenzen()->isChecked();
        // Teste stands before the row count, so it runs even when the preview is empty.
        ok = ImportVorschau::Teste(GlobaleDaten::DB(), m_vorschau, Ueberschreiben()->isChecked(),
                                   m_ergaenzen, ordner)
            && m_vorschau.Zeilen() > 0;
        // The cells are the same, but their marks and colours come from m_vorschau through the
        // callbacks, so the view has to be told to draw them again.
        emit m_hauptModell->dataChanged(m_hauptModell->index(0, 0),
                                        m_hauptModell->index(m_vorschau.Zeilen() - 1,
                                                             m_vorschau.Spalten() - 1));
    } else {
        // Nothing was tested, so old reasons must not remain for ZeigeGrund to show.
        m_vorschau.gruende.clear();
    }
    const QModelIndex aktuell = m_haupt->currentIndex();
    ZeigeGrund(aktuell.row(), aktuell.column());
    OK()->setEnabled(ok && !m_laeuft);
    Loeschen()->setEnabled(m_haupt->selectionModel()->hasSelection());
}

QLabel *ImportDialog::FehlerGrund() const
{
    return m_form->Hole<QLabel>(QStringLiteral("FehlerGrund"));
}

// Above the preview, what a refused cell expects: the current cell's when it is refused,
// else the first refused cell's.
void ImportDialog::ZeigeGrund(int zeile, int spalte)
{
    // -1 stands for not found; z and s are always set together.
    int z = -1;
    int s = -1;
    if (zeile >= 0 && zeile < m_vorschau.gruende.size()
        && m_vorschau.gruende[zeile].contains(spalte)) {
        z = zeile;
        s = spalte;
    }
    // The search runs only when the current cell gave nothing, and z ends it at the first row with
    // a reason.
    for (int i = 0; z < 0 && i < m_vorschau.gruende.size(); ++i) {
        const QHash<int, QString> &g = m_vorschau.gruende[i];
        if (g.isEmpty())
            continue;
        z = i;
        // A QHash has no fixed order, so the leftmost column is found by comparison: the keys 7, 2
        // and 4 give 2.
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            s = s < 0 ? it.key() : std::min(s, it.key());
    }
    QLabel *label = FehlerGrund();
    if (z < 0) {
        label->clear();
        label->setToolTip(QString());
        return;
    }
    const QString titel = m_hauptModell->kopf.value(s);
    // Rows are shown counted from 1, so z = 0 reads as row 1.
    const QString text = ResZelleOrt()
                             .replace(QStringLiteral("^1"), QString::number(z + 1))
                             .replace(QStringLiteral("^2"), titel)
                             .replace(QStringLiteral("^3"), m_vorschau.gruende[z].value(s));
    label->setToolTip(text);
    // Two lines at most; the tooltip holds it whole.
    const QFontMetrics fm = label->fontMetrics();
    // Starts with the whole text and shortens it only if it is too high for the label. Word wrap
    // leaves gaps at line ends, so a text as long as two lines may still need three; each pass
    // therefore allows four average characters less. With a label 540 wide and an average
    // character of 7, the widths tried are 1080, 1052, 1024 and so on.
    QString kurz = text;
    for (int breite = 2 * label->width(); breite > 0
         && fm.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, kurz).height()
             > label->height();
         breite -= fm.averageCharWidth() * 4)
        kurz = fm.elidedText(text, Qt::ElideRight, breite);
    label->setText(kurz);
}

QString ImportDialog::ResZelleOrt()
{
    return QCoreApplication::translate("ImportDialog", "Row ^1, ^2: ^3", "ResZelleOrt");
}

// Takes the selected rows out of the preview only; the file or clipboard is not touched.
void ImportDialog::Loeschen_Action()
{
    if (m_laeuft)
        return;
    QList<int> zeilen;
    for (const QModelIndex &i : m_haupt->selectionModel()->selectedRows())
        zeilen << i.row();
    // Deletes from the bottom up, because each deletion moves the later rows. With rows 2 and 5
    // selected, removing 2 first would turn row 5 into row 4.
    std::sort(zeilen.begin(), zeilen.end(), std::greater<int>());
    for (int z : std::as_const(zeilen))
        m_vorschau.LoescheZeile(z);
    ZeigeVorschau();
    // The remaining rows are tested again, since OK may become available once a refused row is
    // gone.
    DimButtons();
}

void ImportDialog::OK_Action()
{
    if (m_laeuft || m_geschlossen || !OK()->isEnabled())
        return;
    // Set before the import starts: from here on done, Datei_Action, Aktualisiere and
    // Loeschen_Action return at once, and DimButtons keeps OK off.
    m_laeuft = true;
    OK()->setEnabled(false);
    hide();
    // Declared outside the block so that the result outlives the progress object, whose life ends
    // before a message appears.
    ImportVorschau::Ergebnis e;
    {
        Fortschritt::Sichtbar f;
        Fortschritt::Fortschritt().SetzeStart(Import::ResImportiere(), m_vorschau.Zeilen() - 1);
        const QString ordner = m_quelle == Quelle::Datei ? QFileInfo(m_datei).absolutePath()
                                                         : QString();
        e = ImportVorschau::Importiere(
            GlobaleDaten::DB(), m_vorschau, Ueberschreiben()->isChecked(), ordner,
            [] { Fortschritt::Fortschritt().Weiter(); }, m_ergaenzen);
    }
    // Has to be taken back before accept() and DimButtons: done would otherwise refuse to close,
    // and OK would stay off after a failure.
    m_laeuft = false;
    // A message may accompany a successful import as well, so it does not depend on e.ok.
    if (!e.meldung.isEmpty())
        Hooks::Message(e.meldung, e.details);
    // After a failure the dialog returns with its preview, tested again, so the user can change
    // something and retry.
    if (!e.ok) {
        show();
        DimButtons();
        return;
    }
    if (ListeNeu())
        ListeNeu()();
    accept();
}

// accept() and reject() both end up here, so the settings are stored after a cancel as well as
// after an import.
void ImportDialog::done(int r)
{
    if (m_laeuft)
        return;
    // Guards the storing against a second call, while the base class still gets each result.
    if (!m_geschlossen) {
        m_geschlossen = true;
        m_buttonAenderung = false;
        FensterRoutinen::SpeichereFensterInfo(this, schluessel());
        if (Voreinstellungen *v = GlobaleDaten::VorEin) {
            v->SetFensterWert(schluessel(), 1, FensterRoutinen::SpaltenBreiten(m_haupt));
            // The separator menu exists only in the file form, so a lookup for another source
            // would find nothing to ask.
            if (m_quelle == Quelle::Datei)
                v->SetFensterWert(
                    schluessel(), 2,
                    qint64(m_form->Hole<QComboBox>(QStringLiteral("ImportTrenn"))->currentIndex()));
            v->SetFensterWert(schluessel(), 3, FensterRoutinen::SpaltenBreiten(m_spalten));
            v->SetFensterWert(schluessel(), 4, Ueberschreiben()->isChecked());
            v->SetFensterWert(schluessel(), 5, Ergaenzen()->isChecked());
        }
        // Stands outside the test for preferences, so the mapping is handed over for storing in
        // any case.
        ImportVorschau::SpeichereZuordnung(schluessel(), m_zuordnung);
    }
    QDialog::done(r);
}
