#include "core/modeleditor/UnterListen.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <QHash>

#include <cmath>

namespace UnterListen {

namespace {

using ModelleAktionen::Intern::Klammer;
using ModelleAktionen::Intern::LiesAlle;

// Preset texts read once per list build.
class Vorgaben
{
public:
    QString Text(const QString &id)
    {
        if (id.isEmpty())
            return {};
        const auto it = m_texte.constFind(id);
        if (it != m_texte.cend())
            return *it;
        gb::RowSet rs = DBInterface::DBSelVorgabewerteID(GlobaleDaten::DB(), id);
        const QString wert = rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("Wert"));
        rs.Close();
        m_texte.insert(id, wert);
        return wert;
    }

private:
    QHash<QString, QString> m_texte;
};

template<typename Fn> std::vector<Zeile> zeilen(gb::RowSet rs, Fn fuelle)
{
    std::vector<Zeile> ergebnis;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        Zeile z;
        fuelle(rs, z);
        z.id = rs.Text(QStringLiteral("ID"));
        ergebnis.push_back(std::move(z));
    }
    rs.Close();
    return ergebnis;
}

QString datum(const gb::RowSet &rs, const char *spalte)
{
    const QString name = QLatin1String(spalte);
    return rs.IsNull(name) ? QString() : StringUtils::Date2Text(rs.Date(name));
}

// The first row of a select, or nothing.
std::optional<ModelleAktionen::Intern::Zeile> quelle(const char *tabelle, gb::RowSet rs)
{
    QVector<ModelleAktionen::Intern::Zeile> alle = LiesAlle(QLatin1String(tabelle), std::move(rs));
    if (alle.isEmpty())
        return std::nullopt;
    return alle.first();
}

// Gives the row a new ID under the model, with the record dates of a row made here.
QString neu(ModelleAktionen::Intern::Zeile &z, const QString &modellID, bool datumsSpalten)
{
    const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    z.Setze(QStringLiteral("ID"), id);
    z.Setze(QStringLiteral("ModellID"), modellID);
    if (datumsSpalten) {
        z.Setze(QStringLiteral("Eingearbeitet"), gb::DatumText(Hilfsroutinen::GetDatumUngueltig()));
        z.Setze(QStringLiteral("Geaendert"), gb::DatumText(Hilfsroutinen::GetDatumHeute()));
    }
    return id;
}

QString kopiereEinfach(const char *tabelle, gb::RowSet (*auswahl)(gb::Datenbank &, const QString &),
                       const QString &quellID, const QString &modellID, bool datumsSpalten,
                       const char *anfang, const char *ende)
{
    Debug::SchreibeDebug(QLatin1String(anfang));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k;
        if (auto z = quelle(tabelle, auswahl(GlobaleDaten::DB(), quellID))) {
            id = neu(*z, modellID, datumsSpalten);
            z->Einfuegen();
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QLatin1String(ende));
    return id;
}

template<typename Loesche> void loesche(const QStringList &ids, Loesche fn)
{
    Klammer k;
    gb::Datenbank &db = GlobaleDaten::DB();
    for (const QString &id : ids)
        fn(db, id);
    k.Fertig();
}

} // namespace

std::vector<Zeile> HistorieZeilen(const QString &modellID)
{
    Vorgaben v;
    return zeilen(
        DBInterface::DBSelHistorieModellID(GlobaleDaten::DB(), modellID),
        [&](const gb::RowSet &rs, Zeile &z) {
            z.zellen = {v.Text(rs.Text(QStringLiteral("Aktion"))), datum(rs, "Datum"),
                        rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<Zeile> FunktionZeilen(const QString &modellID)
{
    Vorgaben v;
    return zeilen(
        DBInterface::DBSelFunktionenModellID(GlobaleDaten::DB(), modellID),
        [&](const gb::RowSet &rs, Zeile &z) {
            z.zellen
                = {v.Text(rs.Text(QStringLiteral("Funktion"))), rs.Text(QStringLiteral("Nummer")),
                   rs.Text(QStringLiteral("Wert")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<Zeile> LebenZeilen(const QString &modellID)
{
    Vorgaben v;
    return zeilen(DBInterface::DBSelLebenModellID(GlobaleDaten::DB(), modellID),
                  [&](const gb::RowSet &rs, Zeile &z) {
                      z.zellen = {rs.Text(QStringLiteral("Dienststelle")),
                                  datum(rs, "VonDatum"),
                                  datum(rs, "BisDatum"),
                                  v.Text(rs.Text(QStringLiteral("Lackierung"))),
                                  rs.Text(QStringLiteral("Einsatz")),
                                  rs.Text(QStringLiteral("Umbauten")),
                                  rs.Text(QStringLiteral("Textfeld"))};
                  });
}

std::vector<Zeile> ZugZeilen(const QString &modellID)
{
    Vorgaben v;
    return zeilen(
        DBInterface::DBSelZugbildungModellID(GlobaleDaten::DB(), modellID),
        [&](const gb::RowSet &rs, Zeile &z) {
            z.zellen = {v.Text(rs.Text(QStringLiteral("Zug"))), rs.Text(QStringLiteral("WagenNr")),
                        rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
        });
}

std::vector<Zeile> DokuZeilen(const QString &modellID)
{
    const QStringList arten = GlobaleDaten::DokumentenArten().split(QLatin1Char(';'));
    return zeilen(DBInterface::DBSelDokuModellID(GlobaleDaten::DB(), modellID),
                  [&](const gb::RowSet &rs, Zeile &z) {
                      const qint64 art = rs.Integer(QStringLiteral("Art"));
                      z.zellen
                          = {art >= 1 && art <= arten.size() ? arten.at(art - 1) : QString(),
                             rs.Text(QStringLiteral("Titel")), rs.Text(QStringLiteral("Textfeld"))};
                      z.weitere = {QString::number(art), rs.Text(QStringLiteral("URL")),
                                   rs.Text(QStringLiteral("TextStyled"))};
                  });
}

QString KopiereHistorie(const QString &quellID, const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Historie kopieren"));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k;
        if (auto z
            = quelle("Historie", DBInterface::DBSelHistorieID(GlobaleDaten::DB(), quellID))) {
            id = neu(*z, modellID, true);
            z->Einfuegen();
            ModelleAktionen::KopiereErsatz(quellID, id);
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QStringLiteral("Historie kopieren beendet"));
    return id;
}

QString KopiereFunktion(const QString &quellID, const QString &modellID)
{
    return kopiereEinfach("Funktionen", DBInterface::DBSelFunktionenID, quellID, modellID, true,
                          "Funktion kopieren", "Funktion kopieren beendet");
}

QString KopiereZug(const QString &quellID, const QString &modellID)
{
    return kopiereEinfach("Zugbildung", DBInterface::DBSelZugbildungID, quellID, modellID, false,
                          "Zug kopieren", "Zug kopieren beendet");
}

std::pair<QDateTime, QDateTime> LebenKopieZeitraum(const QDateTime &von, const QDateTime &bis)
{
    if (bis.isValid() && bis.date().year() > 1715 && von.isValid())
        return {bis.addDays(1), Hilfsroutinen::GetDatumUngueltig()};
    return {von, bis};
}

QString KopiereLeben(const QString &quellID, const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Lebenslauf kopieren"));
    QString id;
    if (!quellID.isEmpty()) {
        Klammer k;
        gb::RowSet rs = DBInterface::DBSelLebenID(GlobaleDaten::DB(), quellID);
        if (!rs.AfterLastRow()) {
            // The source's picture as it shows: stored, or on a local database from its file.
            const QImage bild = Hilfsroutinen::BildLaden(rs, QStringLiteral("Bild"), false);
            const QString pfad = rs.Text(QStringLiteral("BildPfad"));
            rs.Close();
            auto z = quelle("Lebenslauf", DBInterface::DBSelLebenID(GlobaleDaten::DB(), quellID));
            if (z) {
                id = neu(*z, modellID, true);
                const auto [von, bis]
                    = LebenKopieZeitraum(gb::DatumAusWert(z->Wert(QStringLiteral("VonDatum"))),
                                         gb::DatumAusWert(z->Wert(QStringLiteral("BisDatum"))));
                const auto wert = [](const QDateTime &d) {
                    return d.isValid() ? QVariant(gb::DatumText(d)) : QVariant();
                };
                z->Setze(QStringLiteral("VonDatum"), wert(von));
                z->Setze(QStringLiteral("BisDatum"), wert(bis));
                // The copy gets a picture of its own below, never the source's stored one.
                z->Setze(QStringLiteral("BildEingearbeitet"), QVariant());
                z->Setze(QStringLiteral("BildGeaendert"), QVariant());
                z->Einfuegen();
                if (!bild.isNull()) {
                    gb::RowSet neuRs = DBInterface::DBSelLebenID(GlobaleDaten::DB(), id);
                    Hilfsroutinen::BildSpeichern(
                        GlobaleDaten::DB(), neuRs, QStringLiteral("Lebenslauf"),
                        QStringLiteral("Bild"), bild, pfad, QString(),
                        Hilfsroutinen::GetDatumUngueltig(), Hilfsroutinen::GetDatumHeute());
                    neuRs.Close();
                }
            }
        }
        k.Fertig();
    }
    Debug::SchreibeDebug(QStringLiteral("Lebenslauf kopieren beendet"));
    return id;
}

int KopiereFunktionen(gb::Datenbank &db, const QString &quellModell, const QString &zielModell)
{
    const auto vorher = [&db](const QString &modell) {
        return db
            .SelectWert(QStringLiteral("select count(*) from Funktionen where ModellID = ?"),
                        {modell})
            .toInt();
    };
    const int anzahl = vorher(zielModell);
    ModelleAktionen::KopiereFunktion(quellModell, zielModell);
    return vorher(zielModell) - anzahl;
}

std::optional<std::array<QString, 4>> FunkDaten(const QString &modellID)
{
    Debug::SchreibeDebug(QStringLiteral("Funktion einsetzen"));
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), modellID);
    std::optional<std::array<QString, 4>> daten;
    if (!rs.AfterLastRow())
        daten = std::array<QString, 4> {
            rs.Text(QStringLiteral("Decoder")), rs.Text(QStringLiteral("DigitalSchnittstelle")),
            rs.Text(QStringLiteral("Anschluss")), rs.Text(QStringLiteral("Protokoll"))};
    rs.Close();
    Debug::SchreibeDebug(QStringLiteral("Funktion einsetzen beendet"));
    return daten;
}

void LoescheHistorien(const QStringList &ids)
{
    loesche(ids, [](gb::Datenbank &db, const QString &id) {
        DBInterface::DBDelErsatzteilHistorieID(db, id);
        DBInterface::DBDelHistorieID(db, id);
    });
}

void LoescheFunktionen(const QStringList &ids)
{
    loesche(ids, DBInterface::DBDelFunktionenID);
}

void LoescheLeben(const QStringList &ids)
{
    loesche(ids, DBInterface::DBDelLebenID);
}

void LoescheZuege(const QStringList &ids)
{
    loesche(ids, DBInterface::DBDelZugbildungID);
}

void LoescheDokus(const QStringList &ids)
{
    loesche(ids, DBInterface::DBDelDokuID);
}

} // namespace UnterListen
