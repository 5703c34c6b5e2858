#pragma once

#include "gui/subrecords/UnterEditor.h"
#include "gui/subrecords/UnterFenster.h"

// Makes the decoder function, train membership and life-log editors the ones their openers
// open (UnterFenster), each as its one implicit instance: hidden, set up, shown; and binds the
// styled-text tool bar of every sub-record editor to its note.
namespace Untereditoren {

void Installiere();

// The editor of one kind for UnterFenster: instanz gives the one window, which is hidden, given
// its opener, set up and shown; a record gone meanwhile is not shown.
template<class E> UnterFenster::Editor Editor(E &(*instanz)())
{
    UnterFenster::Editor e;
    e.einfuegen = [instanz](const UnterFenster::Oeffner &o) {
        E &f = instanz();
        f.hide();
        f.SetzeOeffner(o);
        f.SetzeEinfuegen(o.elternID);
        f.show();
    };
    e.aendern = [instanz](const UnterFenster::Oeffner &o, const QString &id, int zeile) {
        E &f = instanz();
        f.hide();
        f.SetzeOeffner(o);
        if (f.SetzeAendern(id, zeile))
            f.show();
    };
    return e;
}

} // namespace Untereditoren
