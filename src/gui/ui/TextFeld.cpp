/*
 * Passes edits of the single-line field through a length limit and a mask, and hands events of
 * both text widgets to optional handlers. QLineEdit asks the validator about an edit, the
 * validator gives PruefeEingabe the last text and the new one, and once the edit stands
 * textChanged stores it in m_vorher for the next comparison. Key and mouse handlers come before
 * Qt's own handling and can stop it; focus handlers come after it.
 */
#include "gui/ui/TextFeld.h"

#include "gui/base/Schutz.h"
#include "gui/ui/Eingabe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

// Checks user edits only: QLineEdit runs the validator for code-set texts as well, but then
// the edit history is empty and the field is not modified, so such texts pass untouched.
class TextFeldPruefer : public QValidator
{
public:
    explicit TextFeldPruefer(TextFeld *feld)
        : QValidator(feld)
        , m_feld(feld)
    {
    }

    State validate(QString &eingabe, int &cursor) const override
    {
        if (!m_feld->isModified() || eingabe == m_feld->m_vorher)
            return Acceptable;
        return m_feld->PruefeEingabe(m_feld->m_vorher, eingabe, cursor) ? Acceptable : Invalid;
    }

private:
    TextFeld *m_feld;
};

namespace {
bool PasstZuMaske(QChar maske, QChar c)
{
    switch (maske.unicode()) {
    case '9':
    case '0':
    case '#':
        // Takes any Unicode decimal digit, not only 0 to 9.
        return c.isDigit();
    case 'A':
    case 'a':
    case 'L':
    case '?':
        return c.isLetter();
    case '&':
    case 'C':
    case 'X':
        return true;
    default:
        return c == maske;
    }
}
} // namespace

TextFeld::TextFeld(QWidget *parent)
    : QLineEdit(parent)
    , m_pruefer(new TextFeldPruefer(this))
{
    setValidator(m_pruefer);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Stored before the handler runs: if TextChange sets another text, the nested signal
        // stores the newer one, which must not be overwritten afterwards.
        m_vorher = t;
        if (TextChange)
            Schutz::Ausfuehren([this] { TextChange(); });
    });
}

void TextFeld::SetzeMaxLaenge(int n)
{
    m_max = std::max(0, n);
}

void TextFeld::SetzeMaske(const QString &maske)
{
    m_maske = maske;
}

bool TextFeld::PruefeEingabe(const QString &vorher, QString &nachher, int &cursor) const
{
    int grenze = m_max;
    if (!m_maske.isEmpty())
        grenze = grenze > 0 ? std::min(grenze, int(m_maske.size())) : int(m_maske.size());
    // What was typed or pasted: the part before the cursor that is new.
    int anfang = 0;
    while (anfang < vorher.size() && anfang < nachher.size()
           && vorher.at(anfang) == nachher.at(anfang))
        ++anfang;
    int ende = int(nachher.size());
    int endeVorher = int(vorher.size());
    while (ende > anfang && endeVorher > anfang
           && nachher.at(ende - 1) == vorher.at(endeVorher - 1)) {
        --ende;
        --endeVorher;
    }
    // A text already over the limit may keep its length but not grow; edits that shorten it skip
    // this block. Example with limit 5: pasting xyz into abcd after ab gives abxyzcd, the new part
    // is 2 to 5 and zuViel is 2, so the end of the paste goes and abxcd remains with the cursor at
    // 3.
    if (grenze > 0 && nachher.size() > grenze && nachher.size() > vorher.size()) {
        // Keep as much of the new part as fits.
        const int zuViel = int(nachher.size()) - std::max(grenze, int(vorher.size()));
        const int neu = ende - anfang;
        const int weg = std::min(zuViel, neu);
        nachher.remove(ende - weg, weg);
        if (cursor > ende - weg)
            cursor = std::max(ende - weg, cursor - weg);
        ende -= weg;
        if (nachher.size() > std::max(grenze, int(vorher.size())))
            return false;
    }
    if (!m_maske.isEmpty()) {
        // With the mask 99.99, typing 3 after 12 fails, as place 2 wants the point. A pure
        // deletion has no new part and skips the loop.
        for (int i = anfang; i < ende; ++i) {
            if (i >= m_maske.size() || !PasstZuMaske(m_maske.at(i), nachher.at(i)))
                return false;
        }
    }
    return true;
}

void TextFeld::keyPressEvent(QKeyEvent *e)
{
    if (Eingabe::GibTaste(e, KeyDown))
        return;
    QLineEdit::keyPressEvent(e);
}

void TextFeld::mousePressEvent(QMouseEvent *e)
{
    if (Eingabe::GibMausklick(e, MouseDown))
        return;
    QLineEdit::mousePressEvent(e);
}

void TextFeld::focusInEvent(QFocusEvent *e)
{
    // The base class goes first, so that a selection made by the handler is not replaced by the
    // one Qt may set on focus.
    QLineEdit::focusInEvent(e);
    if (GotFocus)
        Schutz::Ausfuehren([this] { GotFocus(); });
}

void TextFeld::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (LostFocus)
        Schutz::Ausfuehren([this] { LostFocus(); });
}

TextArea::TextArea(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (TextChange)
            Schutz::Ausfuehren([this] { TextChange(); });
    });
}

void TextArea::keyPressEvent(QKeyEvent *e)
{
    if (Eingabe::GibTaste(e, KeyDown))
        return;
    QTextEdit::keyPressEvent(e);
}

void TextArea::mousePressEvent(QMouseEvent *e)
{
    if (Eingabe::GibMausklick(e, MouseDown))
        return;
    QTextEdit::mousePressEvent(e);
}

void TextArea::focusOutEvent(QFocusEvent *e)
{
    QTextEdit::focusOutEvent(e);
    if (LostFocus)
        Schutz::Ausfuehren([this] { LostFocus(); });
}
