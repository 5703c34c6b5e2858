#pragma once

#include "core/queries/Abgleich.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The question a save asks when another client (a second copy of the program on the same
// server, or the phone synchronisation) changed fields of the record since the window read it
// that the user changed as well: each such field with its stored value and the user's.
namespace Konfliktfrage {

struct Zeile
{
    QString feld; // the field's name as the window labels it
    QString gespeichert; // empty where no value can be shown (a picture)
    QString eigen;
};

enum class Antwort {
    Eigene, // the user's values replace the stored ones
    Gespeicherte, // the stored values stay; the user's other changes are saved
    Abbrechen, // nothing is saved; the window keeps its input
};

Antwort Frage(const QVector<Zeile> &zeilen);
// The question's explanation with its list of fields.
QString Erklaerung(const QVector<Zeile> &zeilen);

// Runs a save until it ends otherwise than in conflicts, asking about each set it finds.
// speichere tries once: its result when it ended (true written, false failed and told),
// nothing when it wrote nothing for the conflicts it filled in. zeile names one conflict for
// the question; eigene and behalte take the answer into the record's state before the next
// try. The save's result; false when the user cancelled.
bool Speichere(const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere,
               const std::function<Zeile(const Abgleich::Konflikt &)> &zeile,
               const std::function<void(const QVector<Abgleich::Konflikt> &)> &eigene,
               const std::function<void(const QVector<Abgleich::Konflikt> &)> &behalte);

QString ResFrage();
QString ResErklaerung();
QString ResEigene();
QString ResGespeicherte();
QString ResZeile();
QString ResBild();

} // namespace Konfliktfrage
