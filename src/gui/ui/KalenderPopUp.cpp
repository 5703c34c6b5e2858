/*
 * Builds a month calendar of fixed size as a dialog and turns its pressed buttons into a date
 * text. No date is stored as such: it lives in the text of the year label and in the checked state
 * of the month and day buttons, which JahrWert, GetMonat and GetTag read back. SetzeDatum has to
 * run before the dialog is shown, because it fills all three. OK_Action then puts the result into
 * m_ausgabe, and LeseDatum copies that to the field.
 */
#include "gui/ui/KalenderPopUp.h"

#include "core/prefs/Resourcen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "gui/base/Bilder.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// Size of the whole dialog. SetzeDatum uses the same two values to decide whether the popup would
// run off the screen, so they must match the layout in the constructor.
constexpr int breite = 171;
constexpr int hoehe = 239;

// The resource key goes along as the disambiguation of the translation, so a short text can be
// translated separately for each key.
QString uebersetzt(const char *text, const char *key)
{
    return QCoreApplication::translate("KalenderPopUp", text, key);
}

// A button that only code presses: a click raises its action but leaves the state alone.
template<class Basis> class NurCode : public Basis
{
public:
    using Basis::Basis;

protected:
    void nextCheckState() override {}
};

void einrichten(QWidget *w, const QString &name, QRect platz, int pixel, bool fett = false)
{
    w->setObjectName(name);
    w->setGeometry(platz);
    Formular::SetzeSystemSchrift(w, pixel);
    if (fett) {
        // The bold flag is added to the font that SetzeSystemSchrift has just set; the other way
        // round that call could replace it.
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
}

} // namespace

KalenderMonat::KalenderMonat(int index, QWidget *parent)
    : BevelButton(parent)
    , m_index(index)
{
    // Without this setChecked would have no effect, and GetMonat would find no pressed month.
    setCheckable(true);
}

KalenderTag::KalenderTag(int index, QWidget *parent)
    : BevelButton(parent)
    , m_index(index)
{
    setCheckable(true);
}

KalenderWochentag::KalenderWochentag(int index, QWidget *parent)
    : QLabel(parent)
    , m_index(index)
{
}

// clang-format off
QString KalenderPopUp::ResMo() { return uebersetzt("Mo", "ResMo"); }
QString KalenderPopUp::ResDi() { return uebersetzt("Tu", "ResDi"); }
QString KalenderPopUp::ResMi() { return uebersetzt("We", "ResMi"); }
QString KalenderPopUp::ResDo() { return uebersetzt("Th", "ResDo"); }
QString KalenderPopUp::ResFr() { return uebersetzt("Fr", "ResFr"); }
QString KalenderPopUp::ResSa() { return uebersetzt("Sa", "ResSa"); }
QString KalenderPopUp::ResSo() { return uebersetzt("Su", "ResSo"); }
QString KalenderPopUp::ResJan() { return uebersetzt("Jan", "ResJan"); }
QString KalenderPopUp::ResFeb() { return uebersetzt("Feb", "ResFeb"); }
QString KalenderPopUp::ResMae() { return uebersetzt("Mar", "ResMae"); }
QString KalenderPopUp::ResApr() { return uebersetzt("Apr", "ResApr"); }
QString KalenderPopUp::ResMai() { return uebersetzt("May", "ResMai"); }
QString KalenderPopUp::ResJun() { return uebersetzt("Jun", "ResJun"); }
QString KalenderPopUp::ResJul() { return uebersetzt("Jul", "ResJul"); }
QString KalenderPopUp::ResAug() { return uebersetzt("Aug", "ResAug"); }
QString KalenderPopUp::ResSep() { return uebersetzt("Sep", "ResSep"); }
QString KalenderPopUp::ResOkt() { return uebersetzt("Oct", "ResOkt"); }
QString KalenderPopUp::ResNov() { return uebersetzt("Nov", "ResNov"); }
QString KalenderPopUp::ResDez() { return uebersetzt("Dec", "ResDez"); }
// clang-format on

KalenderPopUp::KalenderPopUp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(QString());
    setFixedSize(breite, hoehe);
    setSizeGripEnabled(false);

    // Creation order is the tab order.
    auto *links = new BevelButton(this);
    einrichten(links, QStringLiteral("Links"), {40, 5, 18, 18}, 12);
    links->SetzeBild(Bilder::Linkspfeil());
    auto *jahr = new QLabel(QStringLiteral("2003"), this);
    einrichten(jahr, QStringLiteral("Jahr"), {59, 5, 53, 18}, 12, true);
    jahr->setAlignment(Qt::AlignCenter);
    auto *rechts = new BevelButton(this);
    einrichten(rechts, QStringLiteral("Rechts"), {113, 5, 18, 18}, 12);
    rechts->SetzeBild(Bilder::Rechtspfeil());

    // Index 0 is January, while the buttons count from 1, hence monate[i - 1] below. The texts are
    // fetched once, when the dialog is built.
    QString (*const monate[])() = {ResJan, ResFeb, ResMae, ResApr, ResMai, ResJun,
                                   ResJul, ResAug, ResSep, ResOkt, ResNov, ResDez};
    for (int i = 1; i <= 12; ++i) {
        auto *m = new NurCode<KalenderMonat>(i, this);
        // Two rows of six. Month 8 gives column 7 % 6 = 1 and row 7 / 6 = 1, so it sits at x = 32,
        // y = 51. All twelve share one object name; Monat(i) tells them apart by index.
        einrichten(m, QStringLiteral("Monat"),
                   {5 + 27 * ((i - 1) % 6), 30 + 21 * ((i - 1) / 6), 26, 18}, 10);
        m->setText(monate[i - 1]());
        m->Action = [this, i] { Monat_Action(i); };
    }
    QString (*const tage[])() = {ResMo, ResDi, ResMi, ResDo, ResFr, ResSa, ResSo};
    for (int i = 0; i < 7; ++i) {
        auto *w = new KalenderWochentag(i, this);
        einrichten(w, QStringLiteral("Wochentag"), {5 + 23 * i, 75, 22, 13}, 11, true);
        w->setAlignment(Qt::AlignCenter);
        w->setText(tage[i]());
        // Indexes 5 and 6 are Saturday and Sunday.
        if (i >= 5)
            w->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    }
    // Six weeks of seven days are enough for any month: one with 31 days that starts on a Sunday
    // fills buttons 7 to 37. Button 37 lies in column 1 of row 5, at x = 28, y = 187.
    for (int i = 1; i <= 42; ++i) {
        auto *t = new NurCode<KalenderTag>(i, this);
        einrichten(t, QStringLiteral("Tag"),
                   {5 + 23 * ((i - 1) % 7), 92 + 19 * ((i - 1) / 7), 22, 18}, 10);
        t->setText(QStringLiteral("31"));
        t->Action = [this, i] { Tag_Action(i); };
    }
    auto *cancel = new QPushButton(Resourcen::ResAbbrechen(), this);
    einrichten(cancel, QStringLiteral("Cancel"), {32, 211, 80, 20}, 10);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    einrichten(ok, QStringLiteral("OK"), {118, 211, 47, 20}, 10);

    // Bevel buttons take the focus only once the dialog preparation lets them.
    for (BevelButton *b : findChildren<BevelButton *>())
        b->setFocusPolicy(Qt::NoFocus);
    // Links each control to the one before it in the order of creation. Labels are passed over, as
    // they take no input.
    QWidget *vorher = nullptr;
    for (QObject *o : children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || qobject_cast<QLabel *>(w))
            continue;
        if (vorher)
            setTabOrder(vorher, w);
        vorher = w;
    }

    links->Action = [this] { Links_Action(); };
    rechts->Action = [this] { Rechts_Action(); };
    // Both push buttons must exist by now, because Setze also clears Qt's own default flags on the
    // push buttons it finds in the dialog.
    StandardKnoepfe::Setze(this, ok, cancel);
    connect(cancel, &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Cancel_Action(); }); });
    connect(ok, &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });

    // The opening steps look their controls up by name or index, so they can run only after all
    // controls have been created.
    Links_Open();
    Rechts_Open();
    for (int i = 1; i <= 12; ++i)
        Monat_Open(i);
    for (int i = 1; i <= 42; ++i)
        Tag_Open(i);
    Event_Open();
}

KalenderPopUp::~KalenderPopUp() = default;

BevelButton *KalenderPopUp::Links() const
{
    // The lookup depends on the object name given in the constructor; renaming it there makes this
    // return nullptr. The other named controls work the same way.
    return findChild<BevelButton *>(QStringLiteral("Links"));
}

QLabel *KalenderPopUp::Jahr() const
{
    return findChild<QLabel *>(QStringLiteral("Jahr"));
}

BevelButton *KalenderPopUp::Rechts() const
{
    return findChild<BevelButton *>(QStringLiteral("Rechts"));
}

KalenderMonat *KalenderPopUp::Monat(int i) const
{
    // A linear search by index, since the object name is shared. An index outside 1 to 12 gives
    // nullptr, which Druecke accepts but GetMonat does not expect.
    for (KalenderMonat *m : findChildren<KalenderMonat *>())
        if (m->Index() == i)
            return m;
    return nullptr;
}

KalenderTag *KalenderPopUp::Tag(int i) const
{
    for (KalenderTag *t : findChildren<KalenderTag *>())
        if (t->Index() == i)
            return t;
    return nullptr;
}

KalenderWochentag *KalenderPopUp::Wochentag(int i) const
{
    for (KalenderWochentag *w : findChildren<KalenderWochentag *>())
        if (w->Index() == i)
            return w;
    return nullptr;
}

QPushButton *KalenderPopUp::Cancel() const
{
    return findChild<QPushButton *>(QStringLiteral("Cancel"));
}

QPushButton *KalenderPopUp::OK() const
{
    return findChild<QPushButton *>(QStringLiteral("OK"));
}

// ---- Handlers --------------------------------------------------------------------------------

void KalenderPopUp::Links_Action()
{
    // The day is fitted to the new year by AktualisiereTage: from 29 February 2024 one step back
    // leads to 28 February 2023. Stepping forward again stays on the 28th, as the former day is
    // not remembered.
    SetzeJahr(JahrWert() - 1);
    AktualisiereTage();
}

void KalenderPopUp::Rechts_Action()
{
    SetzeJahr(JahrWert() + 1);
    AktualisiereTage();
}

void KalenderPopUp::Links_Open()
{
    DialogHilfsroutinen::SetzeBevelDarkIcon(Links(), Bilder::LinkspfeilDark());
}

void KalenderPopUp::Rechts_Open()
{
    DialogHilfsroutinen::SetzeBevelDarkIcon(Rechts(), Bilder::RechtspfeilDark());
}

void KalenderPopUp::Monat_Action(int index)
{
    // The old month is released before the new one is pressed. In the reverse order a click on the
    // month already pressed would leave none down.
    Druecke(Monat(GetMonat()), false);
    Druecke(Monat(index), true);
    AktualisiereTage();
}

void KalenderPopUp::Monat_Open(int index)
{
    DialogHilfsroutinen::SetzeBevelDarkValue(Monat(index));
}

void KalenderPopUp::Tag_Action(int index)
{
    // Released first and pressed second for the same reason as in Monat_Action. The layout of the
    // days stays as it is, so no refresh is needed.
    Druecke(Tag(GetTagIndex()), false);
    Druecke(Tag(index), true);
}

void KalenderPopUp::Tag_Open(int index)
{
    DialogHilfsroutinen::SetzeBevelDarkValue(Tag(index));
}

void KalenderPopUp::Cancel_Action()
{
    // m_ausgabe is left alone and still holds the text that SetzeDatum took from the field.
    reject();
}

void KalenderPopUp::OK_Action()
{
    const QDate d(JahrWert(), GetMonat(), GetTag());
    // An invalid date becomes an empty text, and LeseDatum then empties the field.
    m_ausgabe = d.isValid() ? StringUtils::Date2Text(ZeitUtils::Mitternacht(d)) : QString();
    accept();
}

void KalenderPopUp::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Cancel());
}

// ---- Date ----------------------------------------------------------------------------------

void KalenderPopUp::SetzeDatum(QLineEdit *feld, int links, int oben)
{
    int x = links;
    int y = oben;
    const QList<QScreen *> schirme = QGuiApplication::screens();
    // The popup is flipped to the other side of the point only when there is exactly one screen.
    // On 1920 x 1080 a corner at 1800, 900 gives 1800 + 171 >= 1920 and 900 + 239 >= 1080, so it
    // moves to 1629, 661. With several screens the position is taken as given.
    if (schirme.size() == 1) {
        const QRect voll = schirme.first()->geometry();
        y = oben + hoehe >= voll.height() ? oben - hoehe : oben;
        x = links + breite >= voll.width() ? links - breite : links;
    }
    move(x, y);

    // Kept before parsing, so that Cancel returns the field's text unchanged even if it is no
    // date.
    m_ausgabe = feld ? feld->text() : QString();
    QDateTime start;
    if (!ZeitUtils::ParseDatum(m_ausgabe, start))
        start = Hilfsroutinen::GetDatumHeute();
    const QDate d = start.date();
    SetzeJahr(d.year());
    // Sets all twelve rather than just the new one, which leaves exactly one month pressed
    // whatever the state was before.
    for (int i = 1; i <= 12; ++i)
        Druecke(Monat(i), i == d.month());
    SetzeTage(d.day(), d.month(), d.year());
}

void KalenderPopUp::LeseDatum(QLineEdit *feld) const
{
    if (feld)
        feld->setText(m_ausgabe);
}

// Shows the buttons start to start + anzahl - 1 with the numbers 1 to anzahl and hides the rest.
// With start 3 and 30 days, buttons 3 to 32 show 1 to 30. Shown buttons are released, but hidden
// ones keep their old text and checked state, so readers must ignore them.
void KalenderPopUp::TageVerbergen(int start, int anzahl)
{
    for (int i = 1; i <= 42; ++i) {
        KalenderTag *t = Tag(i);
        if (i < start || i >= start + anzahl) {
            t->setVisible(false);
            continue;
        }
        t->setText(QString::number(i - start + 1));
        t->setVisible(true);
        Druecke(t, false);
    }
}

void KalenderPopUp::SetzeTage(int tag, int monat, int jahr)
{
    const QDate erster(jahr, monat, 1);
    // dayOfWeek counts from 1 for Monday to 7 for Sunday, which is also the button index of that
    // weekday in the first row.
    const int b = erster.isValid() ? erster.dayOfWeek() : 1;
    const int n = int(ZeitUtils::LetztTagVonMonat(monat, jahr));
    // Limits the wanted day to the length of the month. For day 31 in February 2024, which starts
    // on a Thursday, b = 4, n = 29 and d = 29, so button 4 + 29 - 1 = 32 is pressed.
    const int d = std::max(1, std::min(tag, n));
    TageVerbergen(b, n);
    Druecke(Tag(b + d - 1), true);
}

void KalenderPopUp::AktualisiereTage()
{
    const int jahr = JahrWert();
    const int monat = GetMonat();
    // Has to be read before SetzeTage renumbers the buttons: the pressed day still belongs to the
    // old layout, even though month or year have already changed.
    const int tag = GetTag();
    SetzeTage(tag, monat, jahr);
}

int KalenderPopUp::GetMonat() const
{
    for (int i = 1; i <= 12; ++i)
        if (Monat(i)->isChecked())
            return i;
    // Falls back to January while no month is pressed, as is the case before SetzeDatum.
    return 1;
}

int KalenderPopUp::GetTagIndex() const
{
    for (int i = 1; i <= 42; ++i) {
        const KalenderTag *t = Tag(i);
        // A hidden button may still be checked from an earlier month. isHidden is used instead of
        // isVisible because the latter is false for every button until the dialog itself is on the
        // screen.
        if (t->isChecked() && !t->isHidden())
            return i;
    }
    return 1;
}

int KalenderPopUp::GetTag() const
{
    // The day comes from the caption, as the index also contains the offset of the first weekday.
    return Tag(GetTagIndex())->text().toInt();
}

int KalenderPopUp::JahrWert() const
{
    return Jahr()->text().toInt();
}

void KalenderPopUp::SetzeJahr(int jahr)
{
    // The date type holds years 1 to 9999 only; the arrows stop there.
    jahr = std::clamp(jahr, 1, 9999);
    // Padded to four digits, so year 987 shows as 0987; JahrWert reads it as a decimal number and
    // gets 987 back.
    Jahr()->setText(QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')));
}

void KalenderPopUp::Druecke(BevelButton *knopf, bool an)
{
    if (!knopf)
        return;
    // setChecked does not emit clicked, so pressing a button from here never starts its Action.
    // The look has to be set anew after every change of state.
    knopf->setChecked(an);
    DialogHilfsroutinen::SetzeBevelDarkValue(knopf);
}
