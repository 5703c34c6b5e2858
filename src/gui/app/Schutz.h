#pragma once

#include <QString>

#include <functional>

// Runs the body of one of our entry points (menu handler, slot, button) so that no exception
// reaches a Qt frame: a database error that nobody handled ends the program the orderly way
// (ID counter saved, database closed, the error shown, quit).
namespace App {

void Geschuetzt(const std::function<void()> &body);

// "^1" the error's text.
QString ResUnbehandelterFehler(const QString &kommentar = QString());

} // namespace App
