#include "gui/subrecords/AuswahlListe.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"

AuswahlListe::AuswahlListe(const QString &key, std::span<const Formular::Element> tabelle,
                           QWidget *parent)
    : QDialog(parent)
    , m_key(key)
{
    setObjectName(key);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_form = std::make_unique<Formular::Form>(this, DesignGroesse);
    m_form->Baue(tabelle);
    m_form->SetzeTabReihenfolge();
    setMinimumSize(MinGroesse);
    setMaximumSize(32000, 32000);
    resize(DesignGroesse);
    m_form->Layout()->setGeometry(rect());

    ListBox *l = Hauptliste();
    l->SetzeMehrfachAuswahl(false);
    l->SetzeTippSprung(false);
    l->setFocusPolicy(Qt::NoFocus);
    l->Change = [this] { DimOK(); };
    l->DoubleClick = [this] {
        if (OK()->isEnabled())
            SetzeWerte();
    };
    l->CellBackgroundPaint = [](QPainter &g, int zeile, int, const QRect &r) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, r, zeile);
        return false;
    };
    OK()->setEnabled(false);
    connect(OK(), &QAbstractButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { SetzeWerte(); }); });
    connect(Abbrechen(), &QAbstractButton::clicked, this, [this] {
        Schutz::Ausfuehren([this] {
            m_ok = false;
            m_gewaehlt.clear();
            reject();
        });
    });
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
}

AuswahlListe::~AuswahlListe() = default;

QWidget *AuswahlListe::Control(const QString &name) const
{
    return m_form->Element(name);
}

ListBox *AuswahlListe::Hauptliste() const
{
    return qobject_cast<ListBox *>(Control(QStringLiteral("Hauptliste")));
}

QPushButton *AuswahlListe::OK() const
{
    return qobject_cast<QPushButton *>(Control(QStringLiteral("OK")));
}

QPushButton *AuswahlListe::Abbrechen() const
{
    return qobject_cast<QPushButton *>(Control(QStringLiteral("Abbrechen")));
}

void AuswahlListe::Oeffne()
{
    DialogHilfsroutinen::DialogPrepare(this);
    const bool gespeichert = FensterRoutinen::LadeFensterInfo(this, m_key);
    ListBox *l = Hauptliste();
    l->SetzeEinpassen(!FensterRoutinen::SetzeSpaltenWerte(m_key, 1, l));
    ErstelleListe();
    // A stored size is the user's; the first opening shows the columns whole.
    if (!gespeichert) {
        m_form->Layout()->setGeometry(rect());
        const int breite = DialogHilfsroutinen::BreiteFuerListe(this, l);
        if (breite > width()) {
            resize(breite, height());
            m_form->Layout()->setGeometry(rect());
        }
    }
    DimOK();
}

void AuswahlListe::Fuelle(std::vector<ListBoxZeile> zeilen)
{
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && GlobaleDaten::OffeneDatenbank())
        Hauptliste()->SetzeSchrift(vor->GetSchriftArtBildschirm(),
                                   int(vor->GetSchriftGroesseBildschirm()));
    Hauptliste()->Fuelle(std::move(zeilen));
}

void AuswahlListe::DimOK()
{
    OK()->setEnabled(Hauptliste()->AuswahlAnzahl() == 1);
}

void AuswahlListe::SetzeWerte()
{
    const int zeile = Hauptliste()->AuswahlIndex();
    if (zeile < 0 || Hauptliste()->AuswahlAnzahl() != 1)
        return;
    const ListBoxZeile *z = Hauptliste()->ZeileDaten(zeile);
    m_gewaehlt = z ? z->zellen : QStringList();
    m_ok = true;
    accept();
}

void AuswahlListe::done(int r)
{
    if (!m_geschlossen) {
        m_geschlossen = true;
        Schutz::Ausfuehren([this] {
            FensterRoutinen::SpeichereFensterInfo(this, m_key);
            if (Voreinstellungen *vor = GlobaleDaten::VorEin;
                vor && GlobaleDaten::OffeneDatenbank()) {
                QList<int> breiten;
                for (int s = 0; s < Hauptliste()->SpaltenAnzahl(); ++s)
                    breiten << Hauptliste()->SpaltenBreite(s);
                vor->SetListenSpalten(m_key, 1, breiten);
            }
            Schliesse();
        });
    }
    QDialog::done(r);
}
