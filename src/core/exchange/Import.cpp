#include "core/exchange/Import.h"
#include "core/mainlist/ModelleAktionen.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Einstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Import {

// ---- Texts

QString ResImportiere()
{
    return QCoreApplication::translate("Import", "Importing data...", "ResImportiere");
}

QString ResVorschau()
{
    return QCoreApplication::translate("Import", "Create Preview...", "ResVorschau");
}

QString ResSpalte()
{
    return QCoreApplication::translate("Import", "Column", "ResSpalte");
}

QString ResFehlerKategorie()
{
    return QCoreApplication::translate("Import", "Category \"^1\" doesn't exist",
                                       "ResFehlerKategorie");
}

QString ResFehlerVorgabe()
{
    return QCoreApplication::translate("Import", "Value \"^1\" doesn't exist", "ResFehlerVorgabe");
}

QString ResFehlerTextLaenge()
{
    return QCoreApplication::translate("Import", "The text may contain up to ^1 characters",
                                       "ResFehlerTextLaenge");
}

QString ResFehlerZahl()
{
    return QCoreApplication::translate("Import", "The value \"^1\" ist not a number",
                                       "ResFehlerZahl");
}

QString ResFehlerBoolean()
{
    return QCoreApplication::translate("Import", "Thevalue \"^1\" is not a boolean value",
                                       "ResFehlerBoolean");
}

QString ResFehlerFlieskomma()
{
    return QCoreApplication::translate("Import", "The value \"^1\" not a floating number",
                                       "ResFehlerFlieskomma");
}

QString ResFehlerDatum()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not a date",
                                       "ResFehlerDatum");
}

QString ResFehlerBetrag()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not an amount",
                                       "ResFehlerBetrag");
}

QString ResFehlerBild()
{
    return QCoreApplication::translate("Import", "The associated picture is not available",
                                       "ResFehlerBild");
}

QString ResFehlerDatumFormat()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not a date in the format ^2",
                                       "ResFehlerDatumFormat");
}

QString ResFehlerBetragFormat()
{
    return QCoreApplication::translate("Import",
                                       "The value \"^1\" is not an amount in the format ^2",
                                       "ResFehlerBetragFormat");
}

QString ResFehlerBetragBereich()
{
    return QCoreApplication::translate("Import",
                                       "The amount \"^1\" lies outside the range from ^2 to ^3",
                                       "ResFehlerBetragBereich");
}

QString ResFertig()
{
    return QCoreApplication::translate("Import", "^1 models were imported.", "ResFertig");
}

QString ResNichtsImportiert()
{
    return QCoreApplication::translate(
        "Import",
        "Nothing was imported: the database refused row ^1 (^2). The database is as "
        "it was before the import.",
        "ResNichtsImportiert");
}

QString ResCommitFehler()
{
    return QCoreApplication::translate(
        "Import",
        "Nothing was imported: the database refused to complete the import (^1). The "
        "database is as it was before the import.",
        "ResCommitFehler");
}

QString ResBilderUebersprungen()
{
    return QCoreApplication::translate(
        "Import", "^1 picture files could not be read as pictures and were left out.",
        "ResBilderUebersprungen");
}

// ---- The formats of an exchange file

QString AttributDatum()
{
    return QStringLiteral("Datumsformat");
}

QString AttributTrenn()
{
    return QStringLiteral("Dezimaltrenner");
}

QString AttributStellen()
{
    return QStringLiteral("Nachkommastellen");
}

QString DatumMuster(qint64 format)
{
    switch (format) {
    case 0:
        return QStringLiteral("DD.MM.YYYY");
    case 1:
        return QStringLiteral("DD/MM/YYYY");
    case 2:
        return QStringLiteral("MM/DD/YYYY");
    case 3:
        return QStringLiteral("YYYY/MM/DD");
    default:
        return QString();
    }
}

std::optional<qint64> DatumFormatVon(const QString &muster)
{
    for (qint64 f = 0; f <= 3; ++f) {
        if (muster.trimmed().compare(DatumMuster(f), Qt::CaseInsensitive) == 0)
            return f;
    }
    return std::nullopt;
}

Dateiformat LiesDateiformat(const QVector<std::pair<QString, QString>> &attribute)
{
    Dateiformat f;
    for (const auto &[name, wert] : attribute) {
        if (name == AttributDatum()) {
            f.datum = DatumFormatVon(wert);
        } else if (name == AttributTrenn()) {
            f.trenn = wert;
        } else if (name == AttributStellen()) {
            bool ok = false;
            const int n = wert.trimmed().toInt(&ok);
            if (ok && n >= 0 && n <= 2)
                f.stellen = n;
        }
    }
    return f;
}

// ---- The lookups of one run

namespace {

constexpr qint64 GanzMin = std::numeric_limits<qint32>::min();
constexpr qint64 GanzMax = std::numeric_limits<qint32>::max();

QString schluesselText(const QString &a, const QString &b)
{
    return a + QChar(0x1F) + b;
}

struct Kategorie
{
    QString nummer;
    QString mutter;
    QString wert;
    int ebene;
};

struct Treffer
{
    int anzahl = 0;
    qsizetype modell = -1;
};

// The decimal digits a text begins with (after blanks and a sign "-"), empty when none.
QString fuehrendeZiffern(const QString &t)
{
    const QString s = t.trimmed();
    if (s.startsWith(QLatin1Char('-')))
        return QString();
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
        ++i;
    QString z = s.left(i);
    while (z.size() > 1 && z.startsWith(QLatin1Char('0')))
        z.remove(0, 1);
    return z;
}

bool groesser(const QString &a, const QString &b) // both decimal digits without leading 0
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return a > b;
}

} // namespace

struct Lauf::Daten
{
    bool vorgabenGelesen = false;
    QHash<QString, QString> vorgaben; // kind + value -> ID (the first stored)
    bool kategorienGelesen = false;
    QHash<QString, QStringList> unter; // parent + text -> numbers
    QSet<QString> aufEbene; // level + text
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
    void haengeAn(QStringView t)
    {
        grenzen.push_back(quint32(modellText.size()));
        modellText.insert(modellText.end(), t.utf16(), t.utf16() + t.size());
    }
    void haengeAn(QByteArrayView utf8)
    {
        bool ascii = true;
        for (const char c : utf8)
            ascii = ascii && uchar(c) < 0x80;
        if (!ascii) {
            haengeAn(QString::fromUtf8(utf8));
            return;
        }
        grenzen.push_back(quint32(modellText.size()));
        modellText.insert(modellText.end(), utf8.begin(), utf8.end());
    }

    QHash<int, QHash<QString, Treffer>> treffer; // by mask of the non-empty values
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

    const Datum &datum(const QString &t, const QString &ungueltigerWert)
    {
        const auto it = daten.constFind(t);
        if (it != daten.constEnd())
            return *it;
        if (!datumFormat) {
            datumFormat = Einstellungen::DatumFormat();
            heute = Hilfsroutinen::GetDatumHeute().date();
        }
        QDateTime wert;
        const qint64 format = datei && datei->datum ? *datei->datum : *datumFormat;
        bool ok = !t.isEmpty() && ZeitUtils::ParseDatum(t, format, heute, wert);
        // A file that names no format was written in one: only the day-month order of the two
        // formats with "/" cannot be told from the text.
        if (!ok && !t.isEmpty() && datei && !datei->datum) {
            const bool mitJahr = t.size() > 4 && t.at(4) == QLatin1Char('/');
            const qint64 anderes = t.contains(QLatin1Char('.')) ? 0 : mitJahr ? 3 : -1;
            ok = anderes >= 0 && ZeitUtils::ParseDatum(t, anderes, heute, wert);
        }
        return *daten.insert(t, {ok, ok ? gb::DatumText(wert) : ungueltigerWert});
    }

    void leseVorgaben()
    {
        if (vorgabenGelesen)
            return;
        gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
            QStringLiteral("select ID, Art, Wert from Vorgabewerte order by ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString k
                = schluesselText(rs.Text(QStringLiteral("Art")), rs.Text(QStringLiteral("Wert")));
            if (!vorgaben.contains(k))
                vorgaben.insert(k, rs.Text(QStringLiteral("ID")));
        }
        vorgabenGelesen = true;
    }

    void leseKategorien()
    {
        if (kategorienGelesen)
            return;
        gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
            QStringLiteral("select Nummer, MotherNummer, Wert, Ebene from Kategorien order by ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString wert = rs.Text(QStringLiteral("Wert"));
            unter[schluesselText(rs.Text(QStringLiteral("MotherNummer")), wert)].append(
                rs.Text(QStringLiteral("Nummer")));
            aufEbene.insert(
                schluesselText(QString::number(rs.Integer(QStringLiteral("Ebene"))), wert));
        }
        kategorienGelesen = true;
    }

    void leseModelle()
    {
        if (modelleGelesen)
            return;
        gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
            QStringLiteral("select ID, Baureihe, Hersteller, ArtikelNummer, BetriebsNr, "
                           "SerienNummer, SammlungsNummer from Modelle"));
        // Read by position and without a QVariant where the row set allows it. A NULL column
        // agrees with no value.
        const QString null = QStringLiteral("\x1F<null>");
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            for (int i = 0; i <= ImportFelder::SchluesselAnzahl; ++i) {
                const gb::RohWert r = rs.Roh(i);
                if (r.typ == gb::RohWert::Typ::Text) {
                    haengeAn(r.bytes);
                } else if (r.typ == gb::RohWert::Typ::Null) {
                    haengeAn(i == 0 ? QString() : null);
                } else {
                    const QVariant v = rs.Value(i);
                    haengeAn(v.isNull() && i > 0 ? null : v.toString());
                }
            }
        }
        grenzen.push_back(quint32(modellText.size()));
        modelleGelesen = true;
    }
};

Lauf::Lauf()
    : d(std::make_unique<Daten>())
{
}

Lauf::~Lauf() = default;

bool Lauf::VorgabeDa(const QString &wert, const QString &art)
{
    d->leseVorgaben();
    return d->vorgaben.contains(schluesselText(art, wert));
}

QString Lauf::VorgabeID(const QString &wert, const QString &art)
{
    const QString leer = QStringLiteral("");
    if (wert.isEmpty())
        return leer;
    d->leseVorgaben();
    return d->vorgaben.value(schluesselText(art, wert), leer);
}

QString Lauf::Vorgabe(const QString &wert, const QString &art)
{
    const QString id = VorgabeID(wert, art);
    if (!id.isEmpty() || wert.isEmpty() || !d->ergaenzen)
        return id;
    gb::Datenbank &db = GlobaleDaten::DB();
    const QString neu = NeueID();
    gb::DatabaseRow z;
    z.append({QStringLiteral("ID"), neu});
    z.append({QStringLiteral("Art"), art});
    z.append({QStringLiteral("Wert"), wert});
    z.append({QStringLiteral("Eingearbeitet"), Ungueltig()});
    z.append({QStringLiteral("Geaendert"), Jetzt()});
    for (const char *s :
         {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ", "ZusatzOrt", "ZusatzLand",
          "ZusatzTelefon", "ZusatzMobil", "ZusatzFax", "ZusatzMail", "ZusatzWeb", "ZusatzNotiz"})
        z.append({QString::fromLatin1(s), QStringLiteral("")});
    db.InsertRecord(QStringLiteral("Vorgabewerte"), z);
    d->vorgaben.insert(schluesselText(art, wert), neu);
    return neu;
}

void Lauf::SetzeErgaenzen(bool ergaenzen)
{
    d->ergaenzen = ergaenzen;
}

void Lauf::SetzeDateiformat(const Dateiformat &format)
{
    d->datei = format;
    d->daten.clear();
}

bool Lauf::IstDatei() const
{
    return d->datei.has_value();
}

QString Lauf::DatumErwartet()
{
    return DatumMuster(d->datei && d->datei->datum ? *d->datei->datum
                                                    : Einstellungen::DatumFormat());
}

namespace {

QString ohneWaehrung(const QString &t, const QString &vor);

// The parts of an amount as an exchange file writes it: "-", digits and, after a separator,
// decimals; no grouping, so that any one of the separators is the decimal mark. A file whose
// separator is empty writes its decimal places as the last digits.
bool zerlegeDatei(QString s, const QStringList &trenner, qint64 leerStellen, bool &minus,
                  QString &ganz, QString &bruch)
{
    minus = s.startsWith(QLatin1Char('-'));
    if (minus)
        s.remove(0, 1);
    for (const QString &tr : trenner) {
        const qsizetype p = tr.isEmpty() ? -1 : s.indexOf(tr);
        if (p < 0)
            continue;
        ganz = s.left(p);
        bruch = s.mid(p + tr.size());
        if (StringUtils::IstPositivZahl(ganz) && StringUtils::IstPositivZahl(bruch)
            && !(ganz.isEmpty() && bruch.isEmpty()))
            return true;
    }
    if (s.isEmpty() || !StringUtils::IstPositivZahl(s))
        return false;
    if (leerStellen > 0) {
        if (s.size() <= leerStellen)
            return false;
        ganz = s.left(s.size() - leerStellen);
        bruch = s.right(leerStellen);
    } else {
        ganz = s;
        bruch.clear();
    }
    return true;
}

} // namespace

QString Lauf::BetragErwartet()
{
    StringUtils::Waehrung w = Waehrung();
    if (d->datei) {
        w.tausender.clear();
        if (d->datei->trenn)
            w.trenn = *d->datei->trenn;
        if (d->datei->stellen)
            w.stellen = *d->datei->stellen;
    }
    w.stellen = std::clamp<qint64>(w.stellen, 0, 2);
    return StringUtils::Betrag2Text(123456 / Hilfsroutinen::Faktorisieren(2 - w.stellen), false,
                                    false, w);
}

std::optional<qint64> Lauf::Betrag(const QString &t, bool *bereich)
{
    if (bereich)
        *bereich = true;
    const QString s = ohneWaehrung(t, WaehrungVor());
    if (s.isEmpty())
        return 0;
    const StringUtils::Waehrung &w = Waehrung();
    qint64 wert = 0;
    if (!d->datei) {
        if (!StringUtils::IstBetrag(s, false, false, w))
            return std::nullopt;
        wert = StringUtils::Text2Betrag(s, w);
    } else {
        // Read in hundredths whatever the writer's places, then rounded to the database's.
        QStringList trenner;
        trenner << (d->datei->trenn ? *d->datei->trenn : w.trenn) << QStringLiteral(",")
                << QStringLiteral(".");
        const qint64 leer = d->datei->trenn && d->datei->trenn->isEmpty()
            ? std::clamp<qint64>(d->datei->stellen.value_or(w.stellen), 0, 2)
            : 0;
        bool minus = false;
        QString ganz;
        QString bruch;
        if (!zerlegeDatei(s, trenner, leer, minus, ganz, bruch) || bruch.size() > 2)
            return std::nullopt;
        while (ganz.size() > 1 && ganz.startsWith(QLatin1Char('0')))
            ganz.remove(0, 1);
        if (ganz.size() > 15) {
            if (bereich)
                *bereich = false;
            return std::nullopt;
        }
        const qint64 hundertstel
            = ganz.toLongLong() * 100 + bruch.leftJustified(2, QLatin1Char('0')).toLongLong();
        const qint64 f = Hilfsroutinen::Faktorisieren(2 - std::clamp<qint64>(w.stellen, 0, 2));
        wert = (hundertstel + f / 2) / f;
        if (minus)
            wert = -wert;
    }
    if (!Hilfsroutinen::BetragImBereich(wert)) {
        if (bereich)
            *bereich = false;
        return std::nullopt;
    }
    return wert;
}

bool Lauf::KategorieAufEbene(const QString &wert, int ebene)
{
    d->leseKategorien();
    return d->aufEbene.contains(schluesselText(QString::number(ebene), wert));
}

QStringList Lauf::KategorienUnter(const QString &mutter, const QString &wert)
{
    d->leseKategorien();
    return d->unter.value(schluesselText(mutter, wert));
}

QString Lauf::ModellID(const Schluessel &s)
{
    int maske = 0;
    QString k;
    for (int i = 0; i < ImportFelder::SchluesselAnzahl; ++i) {
        if (!s[size_t(i)].isEmpty()) {
            maske |= 1 << i;
            k += s[size_t(i)] + QChar(0x1F);
        }
    }
    if (maske == 0)
        return QString();
    d->leseModelle();
    auto it = d->treffer.find(maske);
    if (it == d->treffer.end()) {
        QHash<QString, Treffer> index;
        const qsizetype n = d->modellAnzahl();
        index.reserve(n);
        for (qsizetype m = 0; m < n; ++m) {
            QString mk;
            mk.reserve(64);
            for (int i = 0; i < ImportFelder::SchluesselAnzahl; ++i) {
                if (maske & (1 << i)) {
                    mk += d->modellWert(m, i + 1);
                    mk += QChar(0x1F);
                }
            }
            Treffer &t = index[mk];
            ++t.anzahl;
            t.modell = m;
        }
        it = d->treffer.insert(maske, index);
    }
    const auto t = it->constFind(k);
    return t != it->constEnd() && t->anzahl == 1 ? d->modellWert(t->modell, 0).toString()
                                                 : QString();
}

void Lauf::LeseBestand()
{
    d->leseVorgaben();
    d->leseModelle();
}

QString Lauf::NeueID()
{
    if (d->ids.isEmpty()) {
        d->ids = Hilfsroutinen::GetUniqueIDs(d->idBlock);
        // Small at first, so that a short run leaves no large gap; on a server each block
        // ends the rows streaming in, so a long run takes few.
        d->idBlock = std::min(d->idBlock * 2, 8192);
    }
    return d->ids.takeFirst();
}

void Lauf::VergissIDs()
{
    d->ids.clear();
    d->vorgabenGelesen = false;
    d->vorgaben.clear();
}

void Lauf::Fuege(const QString &tabelle, const gb::DatabaseRow &zeile, qint64 marke)
{
    auto &e = d->einfueger[tabelle];
    if (!e) {
        e = std::make_unique<gb::Einfuegen>(GlobaleDaten::DB(), tabelle);
        if (d->stapeln)
            e->StapelnLokal();
    }
    e->Zeile(zeile, marke);
}

void Lauf::StapelnLokal()
{
    d->stapeln = true;
}

void Lauf::Fertig()
{
    for (const auto &[tabelle, e] : d->einfueger)
        e->Fertig();
}

const gb::EinfuegeFehler *Lauf::EinfuegeFehler() const
{
    for (const auto &[tabelle, e] : d->einfueger) {
        if (e->Fehler())
            return e->Fehler();
    }
    return nullptr;
}

const QString &Lauf::Jetzt()
{
    if (d->jetzt.isEmpty())
        d->jetzt = gb::DatumText(Hilfsroutinen::GetDatumHeute());
    return d->jetzt;
}

const QString &Lauf::Ungueltig()
{
    if (d->ungueltig.isEmpty())
        d->ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    return d->ungueltig;
}

const StringUtils::Waehrung &Lauf::Waehrung()
{
    if (!d->waehrung)
        d->waehrung = StringUtils::AktuelleWaehrung();
    return *d->waehrung;
}

const QString &Lauf::WaehrungVor()
{
    if (!d->waehrungVor)
        d->waehrungVor = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : QString();
    return *d->waehrungVor;
}

bool Lauf::AutoNummer(ImportFelder::Pruefung p)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    std::optional<bool> &a = p == ImportFelder::Pruefung::Serie ? d->autoSerie : d->autoSammlung;
    if (!a)
        a = v
            && (p == ImportFelder::Pruefung::Serie ? v->GetAutoSeriennummer()
                                                   : v->GetAutoSammlungsnummer());
    return *a;
}

bool Lauf::IstDatum(const QString &t)
{
    return d->datum(t, Ungueltig()).ok;
}

const QString &Lauf::DatumWert(const QString &t)
{
    return d->datum(t, Ungueltig()).wert;
}

void Lauf::LeseZaehler()
{
    // The counter not read yet; both from one pass over the models when neither was.
    if (d->serie) {
        d->sammlung = Hilfsroutinen::GetNaechstSammlungsNr();
    } else if (d->sammlung) {
        d->serie = Hilfsroutinen::GetNaechstSerienNr();
    } else {
        const Hilfsroutinen::NaechsteNummern n = Hilfsroutinen::GetNaechsteNummern();
        d->serie = n.serie;
        d->sammlung = n.sammlung;
    }
}

QString Lauf::NaechsteSerie()
{
    if (!d->serie)
        LeseZaehler();
    const QString n = *d->serie;
    if (!n.isEmpty())
        d->serie = Hilfsroutinen::PlusEins(n);
    return n;
}

QString Lauf::NaechsteSammlung()
{
    if (!d->sammlung)
        LeseZaehler();
    const QString n = *d->sammlung;
    if (!n.isEmpty())
        d->sammlung = Hilfsroutinen::PlusEins(n);
    return n;
}

Lauf::Zaehler Lauf::Zaehlerstand() const
{
    return {d->serie, d->sammlung};
}

void Lauf::SetzeZaehler(const Zaehler &z)
{
    d->serie = z.serie;
    d->sammlung = z.sammlung;
}

void Lauf::Merke(ImportFelder::Schluessel welche, const QString &wert)
{
    std::optional<QString> *z = welche == ImportFelder::Schluessel::Serie ? &d->serie
        : welche == ImportFelder::Schluessel::Sammlung                    ? &d->sammlung
                                                                          : nullptr;
    if (!z || !*z || (*z)->isEmpty())
        return;
    const QString ziffern = fuehrendeZiffern(wert);
    if (ziffern.isEmpty())
        return;
    const QString naechste = Hilfsroutinen::PlusEins(ziffern);
    if (groesser(naechste, **z))
        *z = naechste;
}

// ---- Checks

bool TesteKategorie(Lauf &lauf, const QString &t, int x, QString &meldung)
{
    if (x < 0 || x > 4)
        return true;
    lauf.testKategorien[size_t(x)] = t;
    QString mutter = QStringLiteral("Top");
    for (int y = 0; y <= x; ++y) {
        const QString &u = lauf.testKategorien[size_t(y)];
        if (u.isEmpty())
            continue;
        const QStringList gefunden = lauf.KategorienUnter(mutter, u);
        if (!lauf.KategorieAufEbene(u, y + 1) || gefunden.size() != 1) {
            meldung = ResFehlerKategorie();
            return false;
        }
        mutter = gefunden.first();
    }
    return true;
}

bool TesteVorgabewerte(Lauf &lauf, const QString &t, const QString &art, bool ergaenzen,
                       QString &meldung)
{
    if (t.isEmpty() || ergaenzen || lauf.VorgabeDa(t, art))
        return true;
    meldung = ResFehlerVorgabe();
    return false;
}

bool TesteTextLaenge(const QString &t, int maximum, QString &meldung)
{
    // Characters, not UTF-16 units.
    if (t.size() <= maximum || t.toUcs4().size() <= maximum)
        return true;
    meldung = StringUtils::ErsetzeText(ResFehlerTextLaenge(), QString::number(maximum));
    return false;
}

bool TesteZahl(const QString &t, bool jedeZahl, QString &meldung)
{
    bool gut = StringUtils::IstZahl(t);
    if (gut && !t.isEmpty()) {
        // What Ganzzahl reads must be what the text says: a leading number beyond the
        // columns' range would be stored as another number.
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            gut = v >= GanzMin && v <= GanzMax;
        else
            gut = fuehrendeZiffern(t).size() < 10 && !t.startsWith(QLatin1String("--"));
        if (gut && !jedeZahl)
            gut = Ganzzahl(t) > 0;
    } else if (gut && !jedeZahl) {
        gut = false;
    }
    if (!gut)
        meldung = ResFehlerZahl();
    return gut;
}

bool TesteBoolean(const QString &t, QString &meldung)
{
    if (t.isEmpty() || t.toUcs4().size() == 1)
        return true;
    meldung = ResFehlerBoolean();
    return false;
}

bool TesteFlieskomma(const QString &t, QString &meldung)
{
    if (t.isEmpty() || StringUtils::IstFlieskomma(t))
        return true;
    meldung = ResFehlerFlieskomma();
    return false;
}

bool TesteDatum(const QString &t, QString &meldung)
{
    QDateTime d;
    if (t.isEmpty() || ZeitUtils::ParseDatum(t, d))
        return true;
    meldung = ResFehlerDatum();
    return false;
}

bool TesteDatum(Lauf &lauf, const QString &t, QString &meldung)
{
    if (t.isEmpty() || lauf.IstDatum(t))
        return true;
    meldung = lauf.IstDatei() ? QString(ResFehlerDatumFormat())
                                    .replace(QLatin1String("^2"), lauf.DatumErwartet())
                              : ResFehlerDatum();
    return false;
}

namespace {

QString ohneWaehrung(const QString &t, const QString &vor)
{
    QString s = t;
    if (!vor.isEmpty())
        s.remove(vor);
    s.remove(QChar(0x20AC));
    s.remove(QLatin1Char('$'));
    return s.trimmed();
}

bool betragGut(const QString &t, const StringUtils::Waehrung &w, const QString &vor,
               QString &meldung)
{
    const QString s = ohneWaehrung(t, vor);
    bool gut = StringUtils::IstBetrag(s, false, false, w);
    if (gut && !s.isEmpty()) {
        gut = Hilfsroutinen::BetragImBereich(StringUtils::Text2Betrag(s, w));
    }
    if (!gut)
        meldung = ResFehlerBetrag();
    return gut;
}

} // namespace

bool TesteBetrag(const QString &t, QString &meldung)
{
    return betragGut(t, StringUtils::AktuelleWaehrung(),
                     GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : QString(),
                     meldung);
}

bool TesteBetrag(Lauf &lauf, const QString &t, QString &meldung)
{
    bool bereich = true;
    if (lauf.Betrag(t, &bereich))
        return true;
    if (!bereich) {
        const StringUtils::Waehrung &w = lauf.Waehrung();
        meldung = QString(ResFehlerBetragBereich())
                      .replace(QLatin1String("^2"), StringUtils::Betrag2Text(
                                                        Hilfsroutinen::BetragMin, true, true, w))
                      .replace(QLatin1String("^3"), StringUtils::Betrag2Text(
                                                        Hilfsroutinen::BetragMax, true, true, w));
    } else if (lauf.IstDatei()) {
        meldung = QString(ResFehlerBetragFormat())
                      .replace(QLatin1String("^2"), lauf.BetragErwartet());
    } else {
        meldung = ResFehlerBetrag();
    }
    return false;
}

bool TesteBild(const QString &t, const QString &ordner, QString &meldung)
{
    if (t.isEmpty() || !FindeBild(t, ordner).isEmpty())
        return true;
    meldung = ResFehlerBild();
    return false;
}

bool TesteFeld(Lauf &lauf, const ImportFelder::Feld &f, const QString &t, bool ergaenzen,
               const QString &ordner, QString &meldung)
{
    using P = ImportFelder::Pruefung;
    switch (f.pruefung) {
    case P::Keine:
        return true;
    case P::Kategorie:
        return TesteKategorie(lauf, t, f.index - 1, meldung);
    case P::Vorgabe:
        return TesteVorgabewerte(lauf, t, QString::fromLatin1(f.vorgabeArt), ergaenzen, meldung);
    case P::Text:
        return TesteTextLaenge(t, ImportFelder::TextGrenze, meldung);
    case P::Zahl:
        return TesteZahl(t, true, meldung);
    case P::Flieskomma:
        return TesteFlieskomma(t, meldung);
    case P::Boolean:
        return TesteBoolean(t, meldung);
    case P::Betrag:
        return TesteBetrag(lauf, t, meldung);
    case P::Datum:
        return TesteDatum(lauf, t, meldung);
    case P::Bild:
        return TesteBild(t, ordner, meldung);
    case P::Serie:
    case P::Sammlung:
        return lauf.AutoNummer(f.pruefung) ? TesteZahl(t, true, meldung)
                                           : TesteTextLaenge(t, ImportFelder::TextGrenze, meldung);
    }
    return true;
}

QString EntferneWaehrung(const QString &t)
{
    return ohneWaehrung(t,
                        GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : QString());
}

// ---- Conversions

qint64 Ganzzahl(const QString &t)
{
    const QString s = t.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        minus = s.at(i) == QLatin1Char('-');
        ++i;
    }
    double v = 0;
    bool ziffer = false;
    while (i < s.size() && s.at(i).unicode() >= '0' && s.at(i).unicode() <= '9') {
        v = v * 10 + (s.at(i).unicode() - '0');
        ziffer = true;
        ++i;
    }
    if (!ziffer)
        return 0;
    v = std::trunc(minus ? -v : v);
    return qint64(std::clamp(v, double(GanzMin), double(GanzMax)));
}

bool Flag(const QString &t)
{
    return t.size() == 1 && t != QLatin1String("0") && t != QLatin1String(" ");
}

QString DekodierHex(const QString &text)
{
    const auto ziffer = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return int(u - '0');
        if (u >= 'a' && u <= 'f')
            return int(u - 'a' + 10);
        if (u >= 'A' && u <= 'F')
            return int(u - 'A' + 10);
        return -1;
    };
    const qsizetype n = text.size() / 2;
    QString out(n, Qt::Uninitialized);
    qsizetype m = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const int hoch = ziffer(text.at(2 * k));
        const int tief = ziffer(text.at(2 * k + 1));
        if (hoch >= 0 && tief >= 0) {
            out[m++] = QChar(char16_t(hoch * 16 + tief));
            continue;
        }
        // What is no pair of digits reads as the number parser reads it (a blank beside one
        // digit is that digit), as such files were always read.
        bool ok = false;
        const uint code = QStringView(text).mid(2 * k, 2).toUInt(&ok, 16);
        if (ok && text.at(2 * k) != QLatin1Char('+') && text.at(2 * k) != QLatin1Char('-'))
            out[m++] = QChar(char16_t(code));
    }
    if (m == 0)
        return QStringLiteral(""); // empty, never null: a null text would store NULL
    out.truncate(m);
    return out;
}

bool SetzeWert(gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text)
{
    using A = ImportFelder::Art;
    switch (art) {
    case A::Text:
        Setze(zeile, spalte, text.isNull() ? QStringLiteral("") : text);
        return true;
    case A::Hex:
    case A::Styled: {
        const QString out = DekodierHex(text);
        Setze(zeile, spalte, out.isNull() ? QStringLiteral("") : out);
        return true;
    }
    case A::Anzahl:
        Setze(zeile, spalte, Ganzzahl(text));
        return true;
    case A::Double:
        Setze(zeile, spalte, StringUtils::Text2Double(text));
        return true;
    case A::Jahr:
        Setze(zeile, spalte, StringUtils::Text2Jahr(text));
        return true;
    case A::Datum:
        Setze(zeile, spalte, gb::DatumText(StringUtils::Text2Date(text)));
        return true;
    case A::Betrag:
        Setze(zeile, spalte, StringUtils::Text2Betrag(EntferneWaehrung(text)));
        return true;
    case A::Flag:
        Setze(zeile, spalte, Flag(text));
        return true;
    case A::Kategorie:
    case A::Vorgabe:
    case A::Bild:
        return false;
    }
    return false;
}

bool SetzeWert(Lauf &lauf, gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text)
{
    using A = ImportFelder::Art;
    switch (art) {
    case A::Datum:
        Setze(zeile, spalte, lauf.DatumWert(text));
        return true;
    case A::Betrag:
        Setze(zeile, spalte, lauf.Betrag(text).value_or(0));
        return true;
    default:
        return SetzeWert(zeile, spalte, art, text);
    }
}

void Automatisch(Lauf &lauf, gb::DatabaseRow &zeile, const QString &serie, const QString &sammlung)
{
    const auto eins
        = [&](const QString &wert, ImportFelder::Schluessel welche, const QString &spalte) {
              if (!wert.isEmpty()) {
                  lauf.Merke(welche, wert);
                  return;
              }
              const QString n = welche == ImportFelder::Schluessel::Serie ? lauf.NaechsteSerie()
                                                                          : lauf.NaechsteSammlung();
              if (!n.isEmpty())
                  Setze(zeile, spalte, n);
          };
    eins(serie, ImportFelder::Schluessel::Serie, QStringLiteral("SerienNummer"));
    eins(sammlung, ImportFelder::Schluessel::Sammlung, QStringLiteral("SammlungsNummer"));
}

// ---- Pictures

QString FindeBild(const QString &name, const QString &ordner)
{
    if (name.isEmpty())
        return QString();
    const QFileInfo direkt(name);
    if (direkt.isAbsolute())
        return direkt.isFile() ? direkt.absoluteFilePath() : QString();
    if (ordner.isEmpty())
        return QString();
    const QString basis = QDir(ordner).canonicalPath();
    if (basis.isEmpty())
        return QString();
    const QFileInfo kandidat(QDir(basis).filePath(name));
    const QString echt = kandidat.canonicalFilePath();
    if (echt.isEmpty() || !QFileInfo(echt).isFile())
        return QString();
    const QString prefix = basis.endsWith(QLatin1Char('/')) ? basis : basis + QLatin1Char('/');
    return echt.startsWith(prefix) ? echt : QString();
}

// ---- Rows

namespace {

gb::DatabaseRow baueLeerModell()
{
    const QString leer = QStringLiteral("");
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    gb::DatabaseRow z;
    z.reserve(112);
    z.append({QStringLiteral("ID"), leer});
    for (const char *s : {"Achsfolge",
                          "Anschluss",
                          "Antrieb",
                          "ArtikelNummer",
                          "Aufschrift",
                          "Bauart",
                          "Baureihe",
                          "BeleuchtArt",
                          "BetriebsNr",
                          "Bewertung",
                          "BildPfadAbsolut",
                          "BildPfadShell",
                          "Decoder",
                          "DigitalAdresse",
                          "DigitalSchnittstelle",
                          "Epoche",
                          "Gattung",
                          "GeschwindigkeitArt1",
                          "GeschwindigkeitArt2",
                          "GeschwindigkeitArt3",
                          "Gesellschaft",
                          "Getriebe",
                          "Gleissystem",
                          "Haendler",
                          "Hersteller",
                          "Kategorie1",
                          "Kategorie2",
                          "Kategorie3",
                          "Kategorie4",
                          "Kategorie5",
                          "KupplungsArt",
                          "Lackierung",
                          "LadeGut",
                          "Lieferant",
                          "LieferNr",
                          "Motor",
                          "MotorTyp",
                          "NotizPlain",
                          "NotizStyled",
                          "OrgText",
                          "Ort",
                          "Pantograph",
                          "Protokoll",
                          "SerienNummer",
                          "Stromsystem",
                          "Tender",
                          "Textfeld"})
        z.append({QString::fromLatin1(s), leer});
    z.append({QStringLiteral("Anzahl"), qint64(1)});
    for (const char *s : {"AktuellerWert", "KatalogPreis", "KaufPreis", "VerkaufsPreis",
                          "AngAchsen", "Haftreifen", "Schwungmasse"})
        z.append({QString::fromLatin1(s), qint64(0)});
    for (const char *s : {"Anzug", "Geschwindigkeit1", "Geschwindigkeit2", "Geschwindigkeit3",
                          "Gewicht", "Laenge", "Leistung", "LueP"})
        z.append({QString::fromLatin1(s), 0.0});
    for (const char *s :
         {"Gesupert", "OriginalVerpackung", "Rauchgenerator", "Sondermodell", "Sound"})
        z.append({QString::fromLatin1(s), false});
    for (const char *s :
         {"Abnahme", "Ausmusterung", "KaufDatum", "VerkaufsDatum", "Verschrottung", "ZStellung"})
        z.append({QString::fromLatin1(s), ungueltig});
    for (const char *s :
         {"Baujahr", "ErstBaujahr", "ErstProduktJahr", "LetztBaujahr", "LetztProduktJahr"})
        z.append({QString::fromLatin1(s), qint64(10000)});
    z.append({QStringLiteral("Eingearbeitet"), ungueltig});
    z.append({QStringLiteral("Geaendert"), QString()});
    for (int n = 1; n <= 4; ++n) {
        const QString p = QStringLiteral("Bild%1").arg(n);
        z.append({p + QStringLiteral("PNG"), QVariant()});
        z.append({p + QStringLiteral("JPEG"), QVariant()});
        z.append({p + QStringLiteral("Pfad"), leer});
        z.append({p + QStringLiteral("Geaendert"), QString()});
        z.append({p + QStringLiteral("Eingearbeitet"), ungueltig});
    }
    return z;
}

// The column's place in the empty model, found by its name as written there or, failing
// that, without regard to case.
int spaltenIndex(const QString &spalte)
{
    struct Index
    {
        QHash<QString, int> genau;
        QHash<QString, int> klein;
    };
    static const Index index = [] {
        Index h;
        const gb::DatabaseRow z = baueLeerModell();
        for (int i = 0; i < z.size(); ++i) {
            h.genau.insert(z.at(i).first, i);
            h.klein.insert(z.at(i).first.toLower(), i);
        }
        return h;
    }();
    const auto it = index.genau.constFind(spalte);
    return it != index.genau.constEnd() ? *it : index.klein.value(spalte.toLower(), -1);
}

} // namespace

gb::DatabaseRow LeerModell(const QString &id, const QString &jetztText)
{
    static const gb::DatabaseRow leer = baueLeerModell();
    gb::DatabaseRow z = leer;
    const QString jetzt
        = jetztText.isEmpty() ? gb::DatumText(Hilfsroutinen::GetDatumHeute()) : jetztText;
    static const QString bilder[]
        = {QStringLiteral("Bild1Geaendert"), QStringLiteral("Bild2Geaendert"),
           QStringLiteral("Bild3Geaendert"), QStringLiteral("Bild4Geaendert")};
    Setze(z, QStringLiteral("ID"), id);
    Setze(z, QStringLiteral("Geaendert"), jetzt);
    for (const QString &b : bilder)
        Setze(z, b, jetzt);
    return z;
}

void Setze(gb::DatabaseRow &zeile, const QString &spalte, const QVariant &wert)
{
    // Case-insensitive equality folds character by character: names of other lengths differ,
    // and a name as written needs no folding.
    const auto gleich = [&](const QString &name) {
        return name.size() == spalte.size()
            && (name == spalte || name.compare(spalte, Qt::CaseInsensitive) == 0);
    };
    // A sub-record's few columns are found faster by looking at each than by the index.
    if (zeile.size() > 24) {
        const int i = spaltenIndex(spalte);
        if (i >= 0 && i < zeile.size() && gleich(zeile.at(i).first)) {
            zeile[i].second = wert;
            return;
        }
    }
    for (auto &[name, v] : zeile) {
        if (gleich(name)) {
            v = wert;
            return;
        }
    }
    zeile.append({spalte, wert});
}

void ImportiereKategorie(Lauf &lauf, gb::DatabaseRow &zeile, const std::array<QString, 5> &t)
{
    QString mutter = QStringLiteral("Top");
    for (int l = 1; l <= 5; ++l) {
        const QString &text = t[size_t(l - 1)];
        QString nummer = QStringLiteral("Top");
        if (!text.isEmpty()) {
            const QStringList gefunden = lauf.KategorienUnter(mutter, text);
            // The check accepted the chain; a tree changed since then leaves the level open.
            nummer = gefunden.isEmpty() ? QStringLiteral("Top") : gefunden.first();
            if (!gefunden.isEmpty())
                mutter = nummer;
        }
        static const QString spalten[]
            = {QStringLiteral("Kategorie1"), QStringLiteral("Kategorie2"),
               QStringLiteral("Kategorie3"), QStringLiteral("Kategorie4"),
               QStringLiteral("Kategorie5")};
        Setze(zeile, spalten[l - 1], nummer);
    }
}

bool BildEinfuegen(const QString &tabelle, const QString &id, const QString &datei,
                   const QString &prefix, bool dokument)
{
    const QImage bild = Hilfsroutinen::GetBildByPfad(datei);
    if (bild.isNull())
        return false;
    gb::Datenbank &db = GlobaleDaten::DB();
    // The table name is one of the program's own (the callers pass constants).
    gb::RowSet rs
        = db.SQLSelect(QStringLiteral("select * from %1 where ID = ?").arg(tabelle), {id});
    if (rs.AfterLastRow())
        throw gb::DBFehler(0, tabelle + QStringLiteral(" ") + id);
    const QString pfad = QDir::toNativeSeparators(datei);
    if (!Hilfsroutinen::BildSpeichern(rs, tabelle, prefix, bild, pfad, dokument ? pfad : QString(),
                                      Hilfsroutinen::GetDatumUngueltig(),
                                      Hilfsroutinen::GetDatumHeute()))
        return false;
    rs.Close();
    return true;
}

int ImportiereBilder(const std::array<QString, 4> &namen, const QString &ordner, const QString &id)
{
    int uebersprungen = 0;
    for (int s = 1; s <= 4; ++s) {
        const QString &name = namen[size_t(s - 1)];
        if (name.isEmpty())
            continue;
        const QString datei = FindeBild(name, ordner);
        if (datei.isEmpty())
            continue;
        if (!BildEinfuegen(QStringLiteral("Modelle"), id, datei, QStringLiteral("Bild%1").arg(s),
                           false))
            ++uebersprungen;
    }
    return uebersprungen;
}

void LoescheAltModell(const QString &id)
{
    if (id.isEmpty())
        return;
    ModelleAktionen::LoescheUnterdaten(id);
    DBInterface::DBDelModellID(id);
}

QVector<int> SpaltenBreiten(int w, int k)
{
    if (k <= 0)
        return {};
    return QVector<int>(k, std::max(0, (w - 18) / k));
}

} // namespace Import
