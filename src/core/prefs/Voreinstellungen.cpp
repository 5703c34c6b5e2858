#include "core/prefs/Voreinstellungen.h"

Voreinstellungen::Voreinstellungen(bool) {}
bool Voreinstellungen::LadeFeld(const QString &, qint64, QString &) { return false; }
bool Voreinstellungen::LadeFeld(const QString &f, QString &w) { return LadeFeld(f, 1, w); }
bool Voreinstellungen::SpeichereFeld(const QString &, qint64, const QString &) { return false; }
bool Voreinstellungen::SpeichereFeld(const QString &f, const QString &w) { return SpeichereFeld(f, 1, w); }
void Voreinstellungen::ResetPuffer() {}
double Voreinstellungen::GetLastUniqueID() { return 0; }
void Voreinstellungen::SetLastUniqueID(double) {}
void Voreinstellungen::SetOffen(const QString &) {}
void Voreinstellungen::ResetOffen(const QString &) {}
bool Voreinstellungen::IstOffen(const QString &) { return false; }
void Voreinstellungen::OeffnePrefDatei() {}
void Voreinstellungen::OeffneDB() {}
void Voreinstellungen::Speichern() {}
bool Voreinstellungen::PufferLese(const QString &, qint64, QString &) const { return false; }
void Voreinstellungen::PufferSchreibe(const QString &, qint64, const QString &) {}
