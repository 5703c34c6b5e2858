#pragma once

// What the parts of the imports' common ground share among themselves; only
// core/exchange/Import*.cpp of that ground include it. The public side is Import.h.

#include "core/exchange/Import.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Import {

namespace detail {

constexpr qint64 GanzMin = std::numeric_limits<qint32>::min();
constexpr qint64 GanzMax = std::numeric_limits<qint32>::max();

// The decimal digits a text begins with (after blanks and a sign "-"), empty when none.
QString fuehrendeZiffern(const QString &t);
// The text without the currency's marks and the blanks around it.
QString ohneWaehrung(const QString &t, const QString &vor);

struct Treffer
{
    int anzahl = 0;
    qsizetype modell = -1;
};

} // namespace detail

// ---- The lookups of one run (ImportLauf.cpp, the values' reading in ImportLaufWerte.cpp)

struct Lauf::Daten
{
    explicit Daten(gb::Datenbank &d)
        : db(d)
    {
    }
    gb::Datenbank &db;
    bool vorgabenGelesen = false;
    QHash<QString, QString> vorgaben; // kind + value -> ID (the first stored)
    QHash<QString, QString> saatVorgaben; // kind + seed position -> ID (the first stored)
    bool kategorienGelesen = false;
    QHash<QString, QStringList> unter; // parent + text -> numbers
    QSet<QString> aufEbene; // level + text
    QSet<QString> saatKategorien; // numbers of the seed's categories still as the seed named them
    bool modelleGelesen = false;
    // The ID and the six values of every stored model, one after the other in one block of
    // text: a collection has a hundred thousand models, each value its own string would be
    // as many allocations. Value k (model k / 7) spans grenzen[k] to grenzen[k + 1].
    std::vector<char16_t> modellText;
    std::vector<quint32> grenzen;

    qsizetype modellAnzahl() const { return qsizetype(grenzen.size() / 7); }
    QStringView modellWert(qsizetype m, int i) const
    {
        const size_t k = size_t(m) * 7 + size_t(i);
        return QStringView(modellText.data() + grenzen[k], qsizetype(grenzen[k + 1] - grenzen[k]));
    }
    void haengeAn(QStringView t);
    void haengeAn(QByteArrayView utf8);

    QHash<int, QHash<QString, detail::Treffer>> treffer; // by mask of the non-empty values
    std::optional<QString> serie;
    std::optional<QString> sammlung;
    QStringList ids;
    int idBlock = 8;
    std::map<QString, std::unique_ptr<gb::Einfuegen>> einfueger;
    bool stapeln = false;
    QString jetzt;
    QString ungueltig;
    std::optional<StringUtils::Waehrung> waehrung;
    std::optional<QString> waehrungVor;
    std::optional<bool> autoSerie;
    std::optional<bool> autoSammlung;
    std::optional<qint64> datumFormat;
    QDate heute;
    bool ergaenzen = false;
    std::optional<Dateiformat> datei;
    struct Datum
    {
        bool ok;
        QString wert;
    };
    QHash<QString, Datum> daten; // text -> date as read

    const Datum &datum(const QString &t, const QString &ungueltigerWert);

    void leseVorgaben();
    void leseKategorien();
    // What a seed's preset or category named in another shipped language is here: the one
    // stored as the seed of that place, when exactly one is.
    QString saatVorgabe(const QString &art, const QString &wert) const;
    QStringList saatDa(const QStringList &nummern) const;
    void leseModelle();
};

} // namespace Import
