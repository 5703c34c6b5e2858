/*
 * Runs the XML import in two passes over one file, a check and then the import. SetzeDatei stores
 * the path and calls TesteDatei, which has pruefe run the check on a worker, fills the error list
 * and enables OK only when no error was found. ImportiereDatei then reads the file again, writes
 * to the database and closes the window. m_laeuft spans both passes, and done refuses to close the
 * window while it is set. Umbruch wraps the messages in the list.
 */
#include "gui/exchange/ImportDialogXML.h"

#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Werkstatt.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/exchange/ImportDialog.h"
#include "gui/exchange/ImportTabelle.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListenKopf.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The error list's cells break their texts into lines as wide as the column, within a word
// only where the word is wider, and each row is as high as its longest text: a message reads
// whole at every width of its column, in every language.
class Umbruch : public QStyledItemDelegate
{
public:
    // The list becomes the delegate's parent and so deletes it, since setItemDelegate takes no
    // ownership.
    explicit Umbruch(QTreeView *liste)
        : QStyledItemDelegate(liste)
        , m_liste(liste)
    {
    }

    // Swaps the one text line in the base height for the wrapped text's height. With a base of 20,
    // a font height of 16 and three lines of 16, the row gets 20 - 16 + 48 = 52. The wrap width
    // must be reckoned as in paint, or the text would break differently there and overrun its row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QSize zeile = QStyledItemDelegate::sizeHint(option, index);
        QTextLayout l(text(o), o.font);
        const qreal hoehe
            = brich(l, m_liste->header()->sectionSize(index.column()) - 2 * rand(o));
        return {zeile.width(),
                std::max(zeile.height(),
                         zeile.height() - QFontMetrics(o.font).height() + int(std::ceil(hoehe)))};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        QTextLayout l(text(o), o.font);
        // With the text cleared, the style draws only the background, selection and focus. The
        // layout must have taken its copy of the text before this.
        o.text.clear();
        const QWidget *w = o.widget;
        QStyle *stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const int r = rand(o);
        const qreal hoehe = brich(l, o.rect.width() - 2 * r);
        const QPalette::ColorGroup gruppe = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (o.state & QStyle::State_Active)                               ? QPalette::Normal
                                                                             : QPalette::Inactive;
        p->save();
        p->setPen(o.palette.color(gruppe, (o.state & QStyle::State_Selected)
                                               ? QPalette::HighlightedText
                                               : QPalette::Text));
        // Centred in height: 48 of text in a row of 52 starts 2 below its top.
        l.draw(p, QPointF(o.rect.left() + r, o.rect.top() + (o.rect.height() - hoehe) / 2));
        p->restore();
    }

private:
    // QTextLayout starts a new line at a line separator but not at a newline character, so the
    // newlines that TesteDatei puts in are changed here.
    static QString text(const QStyleOptionViewItem &o)
    {
        QString t = o.text;
        return t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    // Lays the text out in lines of that width; their height.
    static qreal brich(QTextLayout &l, int breite)
    {
        QTextOption satz;
        satz.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        l.setTextOption(satz);
        qreal y = 0;
        l.beginLayout();
        for (QTextLine z = l.createLine(); z.isValid(); z = l.createLine()) {
            // A column narrower than its two margins gives a width of zero or less, so 1 is the
            // least.
            z.setLineWidth(std::max(breite, 1));
            z.setPosition(QPointF(0, y));
            y += z.height();
        }
        l.endLayout();
        return y;
    }

    // The margin that Qt's styles leave beside an item's text, so that the text drawn here stands
    // where the style would have put it.
    static int rand(const QStyleOptionViewItem &o)
    {
        const QWidget *w = o.widget;
        const QStyle *stil = w ? w->style() : QApplication::style();
        return stil->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, w) + 1;
    }

    QTreeView *m_liste;
};

} // namespace

QString ImportDialogXML::ResFensterTitel()
{
    return QCoreApplication::translate("ImportDialogXML", "Import from XML-File",
                                       "ResFensterTitel");
}
QString ImportDialogXML::ResListenTitelDP()
{
    return QCoreApplication::translate("ImportDialogXML", "Error list:", "ResListenTitelDP");
}
QString ImportDialogXML::ResHauptliste()
{
    // The constructor splits this at the tabs into the three headings. A translation must keep
    // both tabs and the order, as TesteDatei builds its rows in that order.
    return QCoreApplication::translate("ImportDialogXML", "Line\tField\tError", "ResHauptliste");
}
QString ImportDialogXML::ResAktualisierenHilfe()
{
    // The same in both languages.
    return QString::fromUtf8(
        "Sie können die Importdatei bei geöffnetem Dialog mit einem anderen Programm korrigieren "
        "und wieder speichern. Um solche Änderungen in der Vorschau zu aktualisieren muss dieser "
        "Button gedrückt werden. Diese Funktionalität ist sehr hilfreich um einzelne Fehler in der "
        "Importdatei nacheinander zu eliminieren.");
}

ImportDialogXML::ImportDialogXML(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(ResFensterTitel());
    setModal(true);
    resize(520, 280);
    setMinimumSize(520, 250);
    // Least and greatest width are both 520, so only the height can be changed.
    setMaximumSize(520, 32000);
    using Formular::Art;
    using A = AnchorLayout;
    // The names are the keys by which Hole and Element find the widgets later. A name changed here
    // must be changed in those calls too.
    const Formular::Element form[] = {
        {.name = "OrdnerText", .art = Art::Label, .links = 20, .oben = 20, .breite = 52,
         .hoehe = 18, .text = &Resourcen::ResDateiDP},
        {.name = "Datei", .art = Art::PushButton, .links = 62, .oben = 18, .breite = 438,
         .hoehe = 22, .kanten = A::Kanten(A::L | A::T | A::R), .festText = "..."},
        {.name = "Ueberschreiben", .art = Art::CheckBox, .links = 20, .oben = 50, .breite = 480,
         .hoehe = 20, .text = &Resourcen::ResUeberschreiben},
        {.name = "Ergaenzen", .art = Art::CheckBox, .links = 20, .oben = 70, .breite = 480,
         .hoehe = 20, .text = &Resourcen::ResErgaenzen},
        {.name = "ListenTitel", .art = Art::Label, .links = 20, .oben = 100, .breite = 73,
         .hoehe = 18, .text = &ImportDialogXML::ResListenTitelDP},
        {.name = "Hauptliste", .art = Art::Behaelter, .links = 20, .oben = 120, .breite = 480,
         .hoehe = 100, .kanten = A::Kanten(A::L | A::T | A::R | A::B), .tabStopp = false},
        {.name = "Aktualisieren", .art = Art::PushButton, .links = 20, .oben = 240, .breite = 105,
         .hoehe = 20, .kanten = A::Kanten(A::L | A::B), .text = &Resourcen::ResAktualisieren,
         .hilfe = &ImportDialogXML::ResAktualisierenHilfe},
        {.name = "Abbrechen", .art = Art::PushButton, .links = 328, .oben = 240, .breite = 90,
         .hoehe = 20, .kanten = A::Kanten(A::R | A::B), .text = &Resourcen::ResAbbrechen},
        {.name = "OK", .art = Art::PushButton, .links = 438, .oben = 240, .breite = 62,
         .hoehe = 20, .kanten = A::Kanten(A::R | A::B), .festText = "OK"},
    };
    m_form = std::make_unique<Formular::Form>(this, QSize(520, 280));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    m_modell = new ImportTabelle(this);
    // The headings are set before the view gets the model, so it has three columns while there are
    // still no rows.
    m_modell->kopf = ResHauptliste().split(QLatin1Char('\t'));
    auto *l = new QVBoxLayout(m_form->Element(QStringLiteral("Hauptliste")));
    l->setContentsMargins(0, 0, 0, 0);
    m_liste = new QTreeView;
    // The header is replaced first, because setHeader drops the old one together with its widths
    // and connections.
    m_liste->setHeader(new ListenKopf(m_liste));
    m_liste->setRootIsDecorated(false);
    m_liste->setModel(m_modell);
    m_liste->setFocusPolicy(Qt::ClickFocus);
    // A width only takes hold once the model has given the header its sections.
    m_liste->setColumnWidth(0, 50);
    m_liste->setColumnWidth(1, 130);
    // The error takes the rest, its rows as high as their messages at the widths they have.
    m_liste->header()->setStretchLastSection(true);
    m_liste->setWordWrap(true);
    m_liste->setItemDelegate(new Umbruch(m_liste));
    // Row heights come from the column widths through Umbruch, so each change of a width needs a
    // new layout.
    connect(m_liste->header(), &QHeaderView::sectionResized, m_liste,
            [this] { m_liste->doItemsLayout(); });
    l->addWidget(m_liste);
    OK()->setEnabled(false);
    OK()->setDefault(true);
    Aktualisieren()->setEnabled(false);
    auto *abbrechen = m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
    StandardKnoepfe::Setze(this, OK(), abbrechen);
    // The window takes clicks while a check runs, so m_laeuft is tested before a file is asked
    // for.
    connect(m_form->Hole<QPushButton>(QStringLiteral("Datei")), &QPushButton::clicked, this,
            [this] {
                App::Geschuetzt([this] {
                    if (!m_laeuft)
                        SetzeDatei(Hooks::OpenFile(QString(), QString(),
                                                   FileTypes::XMLDatei()->Filter()));
                });
            });
    connect(Aktualisieren(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { TesteDatei(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { ImportiereDatei(); }); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });

    DialogHilfsroutinen::DialogPrepare(this, OK(), abbrechen);
    FensterRoutinen::LadeDialogInfo(this, QStringLiteral("XMLImport"));
    QString breiten;
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->GetFensterWert(QStringLiteral("XMLImport"), 1, breiten);
    // Stored widths are used only if they fit three columns; otherwise 50 and 130 from above stay.
    if (FensterRoutinen::SpaltenPassen(breiten, 3))
        FensterRoutinen::SetzeSpaltenBreiten(m_liste, breiten);
    if (Voreinstellungen *v = GlobaleDaten::VorEin) {
        Ueberschreiben()->setChecked(v->GetFensterWert(QStringLiteral("XMLImport"), 2, true));
        Ergaenzen()->setChecked(v->GetFensterWert(QStringLiteral("XMLImport"), 3, false));
    } else {
        Ueberschreiben()->setChecked(true);
    }
}

// Defined here because the header only declares Formular::Form, and unique_ptr needs the whole
// type to delete it.
ImportDialogXML::~ImportDialogXML() = default;

QPushButton *ImportDialogXML::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}
QPushButton *ImportDialogXML::Aktualisieren() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Aktualisieren"));
}
QCheckBox *ImportDialogXML::Ueberschreiben() const
{
    return m_form->Hole<QCheckBox>(QStringLiteral("Ueberschreiben"));
}
QCheckBox *ImportDialogXML::Ergaenzen() const
{
    return m_form->Hole<QCheckBox>(QStringLiteral("Ergaenzen"));
}

// An empty path is allowed: the button shows "..." again, Update goes off and the list is emptied.
// Call it only while no pass runs, since TesteDatei would return at once and the new path would
// stay unchecked.
void ImportDialogXML::SetzeDatei(const QString &pfad)
{
    m_datei = pfad;
    m_form->Hole<QPushButton>(QStringLiteral("Datei"))
        ->setText(pfad.isEmpty() ? QStringLiteral("...") : QDir::toNativeSeparators(pfad));
    Aktualisieren()->setEnabled(!pfad.isEmpty());
    TesteDatei();
}

// The old result is dropped before the check starts, so a check that fails or is stopped leaves an
// empty list and OK off. The guard is needed because pruefe runs an event loop in which Update
// could be clicked again.
void ImportDialogXML::TesteDatei()
{
    if (m_laeuft)
        return;
    m_laeuft = true;
    m_fehler.clear();
    m_dateiOK = false;
    OK()->setEnabled(false);
    m_modell->Setze(m_modell->kopf, {});
    if (!m_datei.isEmpty()) {
        m_ergaenzen = Ergaenzen()->isChecked();
        QString grund;
        const std::optional<ImportXML::Pruefung::Ergebnis> e = pruefe(grund);
        // Three ways to end without a list: the job failed, Cancel stopped it, or the file could
        // not be read through. A stop gives no message. m_laeuft must be cleared here too, or done
        // would never close the window.
        if (!e || e->angehalten || !e->datei.ok) {
            m_laeuft = false;
            if (!e) {
                Debug::SchreibeDebug(QStringLiteral("XML check: ") + grund);
                Hooks::Message(ImportXML::ResXMLFehler());
            } else if (!e->angehalten) {
                const ImportXML::Datei &d = e->datei;
                // A limit's message stands alone; if it is empty, the general error is shown with
                // the line number and the parser's text below it.
                const QString grenze = ImportXML::Grenzmeldung(d.grenze, d.zeile);
                Hooks::Message(
                    !grenze.isEmpty() ? grenze
                                      : ImportXML::ResXMLFehler() + QStringLiteral("\r\r")
                            + StringUtils::ErsetzeText(ImportXML::ResZeileFehler(),
                                                       QString::number(d.zeile), d.fehler));
            }
            return;
        }
        m_fehler = e->fehler;
        m_modelle = e->modelle;
        m_dateiOK = m_fehler.isEmpty();
    }
    QVector<QStringList> zeilen;
    for (const auto &f : std::as_const(m_fehler)) {
        // The messages' line breaks are carriage returns, which a cell does not break at.
        QString text = f.text;
        zeilen << QStringList {f.zeile > 0 ? QString::number(f.zeile) : QString(), f.feld,
                               text.replace(QLatin1Char('\r'), QLatin1Char('\n'))};
    }
    m_modell->Setze(m_modell->kopf, zeilen);
    m_laeuft = false;
    OK()->setEnabled(m_dateiOK);
}

// Makes the worker's check look like a plain call: it waits in an event loop of its own, so the
// window still paints and takes clicks.
std::optional<ImportXML::Pruefung::Ergebnis> ImportDialogXML::pruefe(QString &grund)
{
    using Ergebnis = ImportXML::Pruefung::Ergebnis;
    // What it reads from the database, here; the file is read and checked on a worker, while
    // the window goes on and Cancel stops it.
    std::shared_ptr<ImportXML::Pruefung> pruefung;
    // A database error ends the check before a worker is started. TesteDatei logs the text in
    // grund and shows the general message.
    try {
        pruefung = std::make_shared<ImportXML::Pruefung>(GlobaleDaten::DB(), m_ergaenzen,
                                                         QFileInfo(m_datei).absolutePath());
    } catch (const gb::DBFehler &f) {
        grund = f.message();
        return std::nullopt;
    }
    // Lets done reach the running check to stop it. The job holds a shared pointer of its own, so
    // the reset below cannot delete the check under it.
    m_pruefung = pruefung;
    Fortschritt::Sichtbar f;
    Fortschritt::Fortschritt().SetzeStart(Resourcen::ResTesten(), 1000);
    QEventLoop schleife;
    QTimer stand;
    // The worker leaves the progress display alone; this timer reads Stand on the window's thread
    // 20 times a second, on a scale of 1000.
    stand.setInterval(50);
    connect(&stand, &QTimer::timeout, &schleife,
            [&] { Fortschritt::Fortschritt().SetzeAktWert(pruefung->Stand()); });
    std::optional<Ergebnis> ergebnis;
    bool fertig = false;
    gb::Werkstatt werkstatt({QStringLiteral("exchange file check"), 1, 0, {}});
    const gb::Folge folge
        = werkstatt.Stelle([pruefung, pfad = m_datei] { return pruefung->Lauf(pfad); })
              .Dann(&schleife, [&](std::optional<Ergebnis> e, const QString &fehler) {
                  ergebnis = std::move(e);
                  grund = fehler;
                  fertig = true;
                  schleife.quit();
              });
    stand.start();
    // A quit before exec has no effect, so if the result is already there the loop must not start,
    // or it would wait for good.
    if (!fertig)
        schleife.exec();
    m_pruefung.reset();
    return ergebnis;
}

// Needs a check that passed. That pass is used up at once, so after a failed read OK stays off
// until the file is checked again.
void ImportDialogXML::ImportiereDatei()
{
    if (m_laeuft || !m_dateiOK || m_geschlossen)
        return;
    m_laeuft = true;
    m_dateiOK = false;
    OK()->setEnabled(false);
    ImportXML::Ergebnis e;
    bool gelesen = false;
    {
        // The block ends the progress display before a message is shown.
        Fortschritt::Sichtbar f;
        // The bar counts the models that the check found.
        Fortschritt::Fortschritt().SetzeStart(Import::ResImportiere(), m_modelle);
        // Read anew: the file may have changed since the check.
        e = ImportXML::LiesUndImportiere(
            GlobaleDaten::DB(), m_datei, Ueberschreiben()->isChecked(),
            QFileInfo(m_datei).absolutePath(),
            [](qint64 n) { Fortschritt::Fortschritt().SetzeAktWert(n); }, m_ergaenzen);
        gelesen = e.gelesen;
    }
    // Must be cleared before accept, which goes through done.
    m_laeuft = false;
    if (!gelesen) {
        Hooks::Message(e.meldung.isEmpty() ? ImportXML::ResXMLFehler() : e.meldung);
        return;
    }
    if (e.umgebung) {
        // Nothing was written: the same file may go in once the disk or the server is back.
        Hooks::Message(e.meldung, e.details);
        m_dateiOK = true;
        OK()->setEnabled(true);
        return;
    }
    if (!e.meldung.isEmpty())
        Hooks::Message(e.meldung, e.details);
    // The function may be unset, and calling an empty std::function throws.
    if (ImportDialog::ListeNeu())
        ImportDialog::ListeNeu()();
    accept();
}

// Both accept and reject end here. After a stopped check TesteDatei clears m_laeuft, so a second
// Cancel closes the window.
void ImportDialogXML::done(int r)
{
    // While the file is checked, Cancel stops the check and the window stays.
    if (m_laeuft) {
        // Set only during a check; during an import the close is just refused.
        if (m_pruefung)
            m_pruefung->Halt();
        return;
    }
    if (!m_geschlossen) {
        m_geschlossen = true;
        FensterRoutinen::SpeichereFensterInfo(this, QStringLiteral("XMLImport"));
        // The numbers 1 to 3 are the keys the constructor reads back: widths, overwrite, add.
        if (Voreinstellungen *v = GlobaleDaten::VorEin) {
            v->SetFensterWert(QStringLiteral("XMLImport"), 1,
                              FensterRoutinen::SpaltenBreiten(m_liste));
            v->SetFensterWert(QStringLiteral("XMLImport"), 2, Ueberschreiben()->isChecked());
            v->SetFensterWert(QStringLiteral("XMLImport"), 3, Ergaenzen()->isChecked());
        }
    }
    QDialog::done(r);
}
