/*
 * Runs the common course of the options dialogs. A subclass builds its form with Baue, fills and
 * restores its controls, and supplies SpeichereWerte and Event_Close for the closing paths. OK and
 * every kind of cancelling keep the choices, and m_okGedrueckt tells afterwards which it was.
 */
#include "gui/output/DruckOptionen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"

#include <QLineEdit>
#include <QPushButton>

DruckOptionen::DruckOptionen(const QString &titel, QSize groesse, const QString &name,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_name(name)
{
    setWindowTitle(titel);
    setModal(true);
    setFixedSize(groesse);
    m_form = std::make_unique<Formular::Form>(this, groesse);
}

DruckOptionen::~DruckOptionen() = default;

void DruckOptionen::Baue(std::span<const Formular::Element> tabelle)
{
    m_form->Baue(tabelle);
    m_form->SetzeTabReihenfolge();
    // A Qt push button in a dialog is auto-default and would take over Return while it has the
    // focus; Return is to stay with OK.
    Abbrechen()->setAutoDefault(false);
    OK()->setDefault(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    connect(OK(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { OK_Action(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Abbrechen_Action(); }); });
}

QPushButton *DruckOptionen::OK() const
{
    return Hole<QPushButton>("OK");
}

QPushButton *DruckOptionen::Abbrechen() const
{
    return Hole<QPushButton>("Abbrechen");
}

void DruckOptionen::OK_Action()
{
    m_okGedrueckt = true;
    // The values are read before accept, which ends the modal loop and hands control back to the
    // caller.
    SpeichereWerte();
    Event_Close();
    accept();
}

void DruckOptionen::Abbrechen_Action()
{
    m_okGedrueckt = false;
    Event_Close();
    // The class is named because the override of reject calls this method and would recurse
    // without end.
    QDialog::reject();
}

void DruckOptionen::reject()
{
    App::Geschuetzt([this] { Abbrechen_Action(); });
}

void DruckOptionen::Fuelle(PopupMenu *p, const QStringList &zeilen)
{
    p->Leeren();
    for (const QString &z : zeilen)
        p->ZeileHinzufuegen(z);
}

void DruckOptionen::Wiederherstellen(PopupMenu *p, qint64 n, qint64 vorgabe) const
{
    qint64 zeile = vorgabe;
    if (GlobaleDaten::VorEin)
        zeile = GlobaleDaten::VorEin->GetFensterWertIndex(m_name, n, vorgabe, p->ZeilenAnzahl());
    // Row 0 is valid, so only a negative number falls back to vorgabe.
    p->SetzeIndex(int(zeile < 0 ? vorgabe : zeile));
}

void DruckOptionen::Wiederherstellen(QLineEdit *feld, qint64 n) const
{
    QString text;
    // Without a stored text the field keeps its content; DruckCUPS relies on this for its
    // proposals.
    if (GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetFensterWert(m_name, n, text))
        feld->setText(text);
}

void DruckOptionen::Merke(const PopupMenu *p, qint64 n) const
{
    // The row number is stored and not its text, so the choice survives a change of language.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetFensterWert(m_name, n, QString::number(p->Index()));
}

void DruckOptionen::Merke(const QLineEdit *feld, qint64 n) const
{
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetFensterWert(m_name, n, feld->text());
}
