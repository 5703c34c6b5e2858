#pragma once

class QTextEdit;

// A text area's limit on what the user types, pastes or drops: past laenge characters the
// surplus of that input is dropped. Text set by code is never cut.
void BegrenzeEingabe(QTextEdit *bereich, int laenge);
