#pragma once

#include "gui/subrecords/UnterEditor.h"
#include "gui/subrecords/UnterFenster.h"

// Makes the decoder function, train membership and life-log editors the ones their openers
// open (UnterFenster), each as its one implicit instance: hidden, set up, shown; and binds the
// styled-text tool bar of every sub-record editor to its note.
namespace Untereditoren {

void Installiere();

// What the frame asks of an opener, answered by the opener's side of UnterFenster.
UnterEditorOeffner Oeffner(const UnterFenster::Oeffner &oeffner);

} // namespace Untereditoren
