/*
 * Trims a text area back to its length limit after a change, by pairing an event filter that notes
 * user input in m_eingabe with a textChanged handler that acts only while this flag is set.
 */
#include "gui/ui/TextGrenze.h"

#include <QEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// Marks the user's input while its event is handled; the change it makes follows at once.
class Grenze : public QObject
{
public:
    Grenze(QTextEdit *bereich, int laenge)
        : QObject(bereich)
        , m_bereich(bereich)
        , m_laenge(laenge)
    {
        bereich->installEventFilter(this);
        // Keys reach the area itself, mouse and drop events its viewport, so both are watched.
        bereich->viewport()->installEventFilter(this);
        connect(bereich, &QTextEdit::textChanged, this, &Grenze::Geaendert);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
        case QEvent::MouseButtonRelease: // a middle-button paste
            if (!m_eingabe) {
                m_eingabe = true;
                // Cleared only once control is back in the event loop, after the input was
                // handled.
                QTimer::singleShot(0, this, [this] { m_eingabe = false; });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    void Geaendert()
    {
        if (!m_eingabe || m_kuerzt)
            return;
        const int zuviel = int(m_bereich->toPlainText().size()) - m_laenge;
        if (zuviel <= 0)
            return;
        // Removing text emits textChanged again; the flag stops that inner call.
        m_kuerzt = true;
        QTextCursor c = m_bereich->textCursor();
        // Limit 10, 8 characters, 5 more pasted at 3: the cursor is at 8 and zuviel is 3, so 5 to
        // 8 goes and the first two pasted characters stay.
        const int bis = c.position();
        c.setPosition(std::max(0, bis - zuviel));
        c.setPosition(bis, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        m_kuerzt = false;
    }

    QTextEdit *m_bereich;
    int m_laenge;
    bool m_eingabe = false;
    bool m_kuerzt = false;
};

} // namespace

void BegrenzeEingabe(QTextEdit *bereich, int laenge)
{
    // The area owns the object as its parent and deletes it.
    if (bereich && laenge > 0)
        new Grenze(bereich, laenge);
}
