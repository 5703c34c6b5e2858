#pragma once

#include <QString>

class QKeyEvent;
class QMouseEvent;

// Keys and clicks as the window handlers see them: a key is a one-character text (Backspace
// 8, Return 13, Escape 27, the arrows 28 left, 29 right, 30 up, 31 down, ...), and a mouse
// press knows whether it was the contextual click.
namespace Eingabe {

// The key of a key press as its one-character text; empty for a key without one.
QString TastenText(const QKeyEvent *e);

// Key texts of the keys that have no printable character.
inline QString Taste(int code)
{
    return QString(QChar(code));
}
constexpr int Rueckschritt = 8;
constexpr int Tabulator = 9;
constexpr int Eingabetaste = 13;
constexpr int Enter = 3;
constexpr int Escape = 27;
constexpr int Links = 28;
constexpr int Rechts = 29;
constexpr int Hoch = 30;
constexpr int Runter = 31;
constexpr int Entfernen = 127;
constexpr int Pos1 = 1;
constexpr int Ende = 4;
constexpr int BildHoch = 11;
constexpr int BildRunter = 12;

// Whether the key text is one printable character (a letter, digit, sign or blank).
bool IstZeichen(const QString &taste);

// Whether the menu-shortcut modifier (Control on Linux) is held down: while a key handler of
// ours runs, as the key press had it; otherwise as the keyboard has it now.
bool MenueTasteGedrueckt();
// Set by the widgets around their key handlers.
class TastenScope
{
public:
    explicit TastenScope(const QKeyEvent *e);
    ~TastenScope();
    TastenScope(const TastenScope &) = delete;
    TastenScope &operator=(const TastenScope &) = delete;

private:
    int m_vorher;
};

// The system beep; tests read how often it sounded.
void Piep();
int PiepZaehler();

// The contextual click: true while a mouse-press handler of ours runs for a press of the
// right button (or Control with the left one, as on the Mac). Handlers ask it through
// KontextKlick(); the widgets set it around their handlers with KontextKlickScope.
bool KontextKlick();
class KontextKlickScope
{
public:
    explicit KontextKlickScope(const QMouseEvent *e);
    explicit KontextKlickScope(bool kontext);
    ~KontextKlickScope();
    KontextKlickScope(const KontextKlickScope &) = delete;
    KontextKlickScope &operator=(const KontextKlickScope &) = delete;

private:
    bool m_vorher;
};

} // namespace Eingabe
