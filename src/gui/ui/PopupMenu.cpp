/*
 * Adapts QComboBox so that filling it selects nothing and a selection from code runs the handler
 * exactly once. Each row keeps its shown text, its tag and, under a role of its own, the text as
 * added. Changes from code block Qt's signal and call the handler directly, while an unblocked
 * signal counts as the user's pick; both ways end in RufeChange.
 */
#include "gui/ui/PopupMenu.h"

#include "gui/base/Schutz.h"
#include "gui/ui/Eingabe.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {
// Qt::UserRole itself already holds the tag that insertItem stores.
constexpr int TextRolle = Qt::UserRole + 1;
}

PopupMenu::PopupMenu(QWidget *parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(30);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::IndexGeaendert);
}

QString PopupMenu::Anzeige(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString t = text;
    t.replace(QLatin1String("&&"), QLatin1String("&"));
    return t;
}

void PopupMenu::ZeileHinzufuegen(const QString &text, const QVariant &tag)
{
    ZeileEinfuegen(count(), text, tag);
}

void PopupMenu::ZeileEinfuegen(int zeile, const QString &text, const QVariant &tag)
{
    const int vorher = currentIndex();
    {
        QSignalBlocker sperre(this);
        insertItem(zeile, Anzeige(text), tag);
        // count() includes the new row here. Row 9 asked for in a box of three lands at index 3,
        // and its text has to go there too.
        setItemData(zeile < 0 || zeile > count() - 1 ? count() - 1 : zeile, text, TextRolle);
        // QComboBox selects the first row added to an empty box; we do not.
        int soll = vorher;
        // A row inserted at or above the selection pushes it down: with row 2 selected, inserting
        // at 1 makes it 3.
        if (vorher >= 0 && zeile <= vorher)
            soll = vorher + 1;
        if (currentIndex() != soll)
            setCurrentIndex(soll);
    }
}

void PopupMenu::Leeren()
{
    QSignalBlocker sperre(this);
    clear();
}

QString PopupMenu::ZeilenText(int zeile) const
{
    if (zeile < 0 || zeile >= count())
        return {};
    // Rows added through QComboBox directly have no stored text; the shown one serves instead.
    const QVariant t = itemData(zeile, TextRolle);
    return t.isValid() ? t.toString() : itemText(zeile);
}

QString PopupMenu::AnzeigeText(int zeile) const
{
    return zeile >= 0 && zeile < count() ? itemText(zeile) : QString();
}

QVariant PopupMenu::ZeilenTag(int zeile) const
{
    return zeile >= 0 && zeile < count() ? itemData(zeile) : QVariant();
}

void PopupMenu::SetzeIndex(int zeile)
{
    if (zeile < -1 || zeile >= count())
        zeile = -1;
    {
        // Qt signals only a real change of index; blocking it and calling the handler below gives
        // one run in every case.
        QSignalBlocker sperre(this);
        setCurrentIndex(zeile);
    }
    RufeChange();
}

QString PopupMenu::Text() const
{
    return ZeilenText(currentIndex());
}

void PopupMenu::IndexGeaendert()
{
    // Emptying the popup (also through QComboBox::clear) runs no handler.
    if (count() == 0)
        return;
    // Code selects through SetzeIndex with the signals blocked: this is the user's pick.
    RufeChange(true);
}

void PopupMenu::RufeChange(bool vomBenutzer)
{
    if (!Change)
        return;
    // Handlers can nest: one running for a user's pick may call SetzeIndex, which runs Change with
    // false and must then give back true.
    const bool vorher = m_vomBenutzer;
    m_vomBenutzer = vomBenutzer;
    Schutz::Ausfuehren([this] { Change(); });
    m_vomBenutzer = vorher;
}

void PopupMenu::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    if (GotFocus)
        Schutz::Ausfuehren([this] { GotFocus(); });
}

void PopupMenu::mousePressEvent(QMouseEvent *e)
{
    if (Eingabe::GibMausklick(e, MouseDown))
        return;
    QComboBox::mousePressEvent(e);
}

ComboBox::ComboBox(QWidget *parent)
    : PopupMenu(parent)
{
    // Has to come before the connect below, since lineEdit() is null until the box is editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // textEdited fires for typing only, not when code sets the text.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (TextChange)
            Schutz::Ausfuehren([this] { TextChange(); });
    });
}

