#include "gui/ui/FortschrittBasis.h"

#include "core/util/StringUtils.h"
#include "gui/ui/DialogHilfsroutinen.h"

#include <QLabel>
#include <QProgressBar>

#include <limits>

FortschrittBasis::FortschrittBasis(QSize groesse, std::span<const Formular::Element> tabelle,
                                   QWidget *parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(groesse);
    auto *inhalt = new QWidget(this);
    inhalt->setGeometry(QRect(QPoint(0, 0), groesse));
    m_form = std::make_unique<Formular::Form>(inhalt, groesse);
    m_form->Baue(tabelle);
    m_form->SetzeTabReihenfolge();
    m_hinweis = Hole<QLabel>("Hinweis");
    m_balken = Hole<QProgressBar>("FortschrittBalken");
    m_balken->setTextVisible(false);
    SetzeBereich(0);
}

FortschrittBasis::~FortschrittBasis() = default;

void FortschrittBasis::Event_Open()
{
    setWindowTitle(StringUtils::GetProgName());
    DialogHilfsroutinen::DialogPrepare(this);
}

void FortschrittBasis::SetzeGroesse(QSize groesse)
{
    setFixedSize(groesse);
    m_form->Inhalt()->resize(groesse);
}

void FortschrittBasis::SetzeBereich(qint64 maximum)
{
    // The bar counts in int; a larger maximum is cut to what it can show. A maximum of 0 is a
    // bar that stays empty, not Qt's busy animation.
    m_maximum = int(qBound(qint64(0), maximum, qint64(std::numeric_limits<int>::max())));
    m_balken->setRange(0, qMax(m_maximum, 1));
    m_balken->setValue(0);
}
