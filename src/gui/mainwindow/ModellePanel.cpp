// The extended panel shown or hidden: the rows below it move, and the window's smallest height
// follows. The same for the line of a read-only run below the content.

#include "gui/mainwindow/Modelle.h"

#include "core/dbbase/Schreibschutz.h"
#include "gui/mainwindow/ModelleIntern.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

using ModelleIntern::designGroesse;
using ModelleIntern::minBreite;
using ModelleIntern::minHinweisHoehe;
using ModelleIntern::minHoehe;

void Modelle::ErweitertButton_Action()
{
    ErweitertBereich()->setVisible(ErweitertBereich()->isHidden());
    SetzeEinAusGeblendet();
    DimAktualisiere();
}

void Modelle::SetzeEinAusGeblendet()
{
    const bool erweitert = !ErweitertBereich()->isHidden();
    const int kategorieTop = Platz(Label(QStringLiteral("KategorieText"))).top();
    const int filterTextTop = Platz(Label(QStringLiteral("FilterText"))).top();
    const ModellListe::PanelLage l
        = ModellListe::SetzeEinAusGeblendet(erweitert, PositionEingeblendet, PositionAusgeblendet,
                                            filterTextTop, kategorieTop, Platz(Einfuegen()).top());
    ErweitertButton()->setText(l.knopfText);

    // The rows move as a whole, so that small offsets within a row (raised popups) stay.
    const auto verschiebe = [this](QWidget *w, int dy) {
        Q_UNUSED(this)
        AnchorLayout::SetzePlatz(w, Platz(w).translated(0, dy));
    };
    const int dk = l.kategorieTop - kategorieTop;
    verschiebe(Label(QStringLiteral("KategorieText")), dk);
    for (int n = 1; n <= 5; ++n)
        verschiebe(Kategorie(n), dk);
    const int df = l.filterTextTop - filterTextTop;
    for (QWidget *w : std::initializer_list<QWidget *> {Label(QStringLiteral("FilterText")),
                                                        Filter(), FilterArt(), ErweitertButton()})
        verschiebe(w, df);

    SetzeMinimum();
    QRect r = Platz(m_liste);
    r.setTop(l.listeTop);
    r.setHeight(qMax(1, l.listeHoehe));
    AnchorLayout::SetzePlatz(m_liste, r);
    r = Platz(Hinweis());
    r.setTop(l.hinweisTop);
    r.setHeight(qMax(1, l.hinweisHoehe));
    AnchorLayout::SetzePlatz(Hinweis(), r);
}

int Modelle::MinInhaltHoehe() const
{
    // The hint lies 90 below the category row and ends 70 above the content's bottom.
    const int kategorieTop
        = ErweitertBereich()->isHidden() ? PositionAusgeblendet : PositionEingeblendet;
    const int einfuegenAbstand = designGroesse.height() - 440;
    return qMax(minHoehe, kategorieTop + 90 + minHinweisHoehe + einfuegenAbstand + 30);
}

void Modelle::ZeigeSchreibschutz()
{
    const bool nurLesen = Schreibschutz::Aktiv();
    if (nurLesen != (m_schreibschutz && !statusBar()->isHidden())) {
        if (!m_schreibschutz) {
            m_schreibschutz = new QLabel(Schreibschutz::ResHinweis(), this);
            m_schreibschutz->setObjectName(QStringLiteral("Schreibschutz"));
            QFont f = m_schreibschutz->font();
            f.setBold(true);
            m_schreibschutz->setFont(f);
            // In line with the record buttons above it.
            m_schreibschutz->setContentsMargins(Platz(Einfuegen()).left() - 2, 0, 0, 0);
            statusBar()->setSizeGripEnabled(false);
            statusBar()->addWidget(m_schreibschutz, 1);
        }
        // The content keeps its height: the line comes below it.
        const int zeile = statusBar()->sizeHint().height();
        statusBar()->setVisible(nurLesen);
        SetzeMinimum();
        resize(width(), height() + (nurLesen ? zeile : -zeile));
    }
    if (m_geoeffnet)
        DimButtons();
}

void Modelle::SetzeMinimum()
{
    const int menueHoehe = menuBar()->sizeHint().height()
        + (m_schreibschutz && !statusBar()->isHidden() ? statusBar()->sizeHint().height() : 0);
    const int hoehe = MinInhaltHoehe() + menueHoehe;
    setMinimumSize(minBreite, hoehe);
    // Bring the content up to the new minimum at once, before the rows are placed.
    if (height() < hoehe)
        resize(width(), hoehe);
    if (m_inhalt->height() < MinInhaltHoehe()) {
        m_inhalt->resize(m_inhalt->width(), MinInhaltHoehe());
        m_form->Layout()->setGeometry(m_inhalt->rect());
    }
}
