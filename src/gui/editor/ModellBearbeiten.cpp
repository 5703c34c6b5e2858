#include "gui/editor/ModellBearbeiten.h"

#include "core/db/Hilfsroutinen.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {
QPointer<ModellBearbeiten> instanz;
} // namespace

ModellBearbeiten::ModellBearbeiten(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ModellBearbeiten"));
    setWindowTitle(Programm::Name());
    m_info = new QLabel(this);
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCentralWidget(m_info);
    resize(600, 400);
    instanz = this;
}

ModellBearbeiten::~ModellBearbeiten() = default;

ModellBearbeiten *ModellBearbeiten::Offen()
{
    return instanz.data();
}

void ModellBearbeiten::registriere(const QString &key)
{
    if (!m_key.isEmpty() && m_key != key)
        FensterRoutinen::SpeichereFensterInfo(this, m_key);
    m_key = key;
    FensterRoutinen::LadeFensterInfo(this, key);
}

void ModellBearbeiten::SetzeEinfuegen(const QString &baureihe, int haendler, int gesellschaft,
                                      int epoche, int hersteller, int ort, int bewertung,
                                      int kategorie1, int protokoll, int kategorie2, int kategorie3,
                                      int kategorie4, int kategorie5)
{
    m_einfuegen = true;
    m_position = -1;
    setWindowTitle(Programm::Name());
    registriere(QStringLiteral("ModelleEinfuegen"));
    // Sub-records made before the first save refer to this ID.
    m_id = Hilfsroutinen::GetUniqueID();
    m_baureihe = baureihe;
    const QList<int> werte {haendler,   gesellschaft, epoche,     hersteller,
                            ort,        bewertung,    kategorie1, protokoll,
                            kategorie2, kategorie3,   kategorie4, kategorie5};
    QStringList zahlen;
    for (int w : werte)
        zahlen << QString::number(w);
    m_info->setText(StringUtils::ErsetzeText(ResNeuInfo(), m_id, baureihe) + QLatin1Char('\n')
                    + zahlen.join(QStringLiteral(", ")));
}

void ModellBearbeiten::SetzeAendern(const QString &id, int position)
{
    m_einfuegen = false;
    setWindowTitle(ResAendernTitel());
    registriere(QStringLiteral("ModelleAendern"));
    m_id = id;
    m_position = position;
    m_baureihe.clear();
    m_info->setText(StringUtils::ErsetzeText(ResAendernInfo(), id, QString::number(position + 1)));
}

void ModellBearbeiten::closeEvent(QCloseEvent *event)
{
    event->accept();
    Schutz::Ausfuehren([this] {
        if (!m_key.isEmpty()) {
            FensterRoutinen::SpeichereFensterInfo(this, m_key);
            m_key.clear();
        }
    });
}

QString ModellBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("ModellBearbeiten", "Change Train", "ResAendernTitel");
}

QString ModellBearbeiten::ResNeuInfo()
{
    return QCoreApplication::translate("ModellBearbeiten", "New train ^1 of the series \"^2\"",
                                       "ResNeuInfo");
}

QString ModellBearbeiten::ResAendernInfo()
{
    return QCoreApplication::translate("ModellBearbeiten", "Train ^1, row ^2 of the list",
                                       "ResAendernInfo");
}

namespace Fenster {

::ModellBearbeiten &ModellBearbeiten()
{
    if (!instanz)
        new ::ModellBearbeiten();
    return *instanz;
}

} // namespace Fenster
