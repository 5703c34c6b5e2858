#include "core/prefs/GlobaleDaten.h"

namespace GlobaleDaten {

gb::DatenbankPtr Datenbank;
int DatenbankTyp = 0;
QString DatenbankPfad;
QString DatenbankName;
QString DatenbankHost;
int DatenbankPort = 0;
QString DatenbankUserName;
QString DatenbankPassword;

bool ForceQuit = false;
bool AutoBeenden = false;
bool FensterStatusSpeichern = false;

QHash<QString, QString> KategorienPuffer;
QHash<QString, QString> VorgabePuffer;

QString PrefOrdner;
Voreinstellungen *VorEin = nullptr;

qint64 LastUniqueID = 0;

gb::Datenbank &DB()
{
    if (!Datenbank || !Datenbank->IsOpen())
        throw gb::KeineDatenbank();
    return *Datenbank;
}

void LeerePuffer()
{
    KategorienPuffer.clear();
    VorgabePuffer.clear();
}

QString LeerEintrag()
{
    return QStringLiteral("_Leer_");
}

QString KeinEintrag()
{
    return QStringLiteral("_Kein_Eintrag_");
}

} // namespace GlobaleDaten
