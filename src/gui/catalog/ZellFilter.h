#pragma once

#include <QObject>
#include <QString>

class ListBox;

// Limits what the in-place editor of a list's cells takes, typed or pasted: at most laenge
// characters and none of verboten. The limit keeps a name within what every kind of
// database indexes.
void BegrenzeZellEditor(ListBox *liste, int laenge, const QString &verboten = {});

// The longest category or preset name the editors take.
constexpr int MaxNamenLaenge = 250;
