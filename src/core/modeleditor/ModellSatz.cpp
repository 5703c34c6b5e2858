#include "core/modeleditor/ModellSatz.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ModellSatz {

namespace {

constexpr qint64 IntMin = std::numeric_limits<qint32>::min();
constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

const QString Tabelle = QStringLiteral("Modelle");

QVector<Feld> baueFelder()
{
    using A = Art;
    using B = Bereich;
    QVector<Feld> f;
    const auto add = [&f](const char *spalte, const char *element, A art, B bereich,
                          const char *vorgabe = "", int index = 0) {
        f.append({QString::fromLatin1(spalte), QString::fromLatin1(element), index, art, bereich,
                  QString::fromLatin1(vorgabe)});
    };
    for (int n = 1; n <= 5; ++n)
        f.append({QStringLiteral("Kategorie%1").arg(n), QStringLiteral("Kategorie"), n,
                  A::Kategorie, B::Allgemein, QString()});
    add("Achsfolge", "Achsfolge", A::Vorgabe, B::Allgemein, "Achsfolge");
    add("Gesellschaft", "Gesellschaft", A::Vorgabe, B::Allgemein, "Gesellschaft");
    add("Tender", "Tender", A::Vorgabe, B::Allgemein, "Tender");
    add("Baureihe", "Baureihe", A::Text, B::Allgemein);
    add("BetriebsNr", "BetriebsNr", A::Text, B::Allgemein);
    add("Ladegut", "Ladegut", A::Vorgabe, B::Modell, "Ladegut");
    add("BeleuchtArt", "BeleuchtArt", A::Vorgabe, B::Modell, "BeleuchtArt");
    add("Bewertung", "Bewertung", A::Vorgabe, B::Modell, "Bewertung");
    add("Epoche", "Epoche", A::Vorgabe, B::Modell, "Epoche");
    add("Gleissystem", "GleisSystem", A::Vorgabe, B::Modell, "Gleissystem");
    add("Haendler", "Haendler", A::Vorgabe, B::Modell, "Haendler");
    add("Hersteller", "Hersteller", A::Vorgabe, B::Modell, "Hersteller");
    add("KupplungsArt", "KupplungsArt", A::Vorgabe, B::Modell, "KupplungsArt");
    add("Lackierung", "Lackierung", A::Vorgabe, B::Modell, "Lackierung");
    add("Massstab", "Massstab", A::Vorgabe, B::Modell, "Massstab");
    add("Mindestradius", "MinRadius", A::Vorgabe, B::Modell, "Mindestradius");
    add("MotorTyp", "MotorTyp", A::Vorgabe, B::Modell, "MotorTyp");
    add("Ort", "Ort", A::Vorgabe, B::Modell, "Ort");
    add("Pantograph", "Pantograph", A::Vorgabe, B::Modell, "Pantograph");
    add("Aufschrift", "Aufschrift", A::Text, B::Modell);
    add("AktuellerWert", "AktuellerWert", A::Betrag, B::Modell);
    add("AngAchsen", "AngAchsen", A::Anzahl, B::Modell);
    add("Anzahl", "Anzahl", A::Anzahl, B::Modell);
    add("ArtikelNummer", "ArtikelNr", A::Text, B::Modell);
    add("ErstProduktJahr", "ErstProduktJahr", A::Jahr, B::Modell);
    add("Gesupert", "Gesupert", A::Schalter, B::Modell);
    add("Haftreifen", "Haftreifen", A::Anzahl, B::Modell);
    add("KatalogPreis", "KatalogPreis", A::Betrag, B::Modell);
    add("KaufDatum", "KaufDatum", A::Datum, B::Modell);
    add("KaufPreis", "KaufPreis", A::Betrag, B::Modell);
    add("Laenge", "Laenge", A::Messwert, B::Modell);
    add("LetztProduktJahr", "LetztProduktJahr", A::Jahr, B::Modell);
    add("OriginalVerpackung", "OriginalVerpackung", A::Schalter, B::Modell);
    add("Rauchgenerator", "Rauch", A::Schalter, B::Modell);
    add("Schwungmasse", "Schwungmasse", A::Anzahl, B::Modell);
    add("SerienNummer", "SerienNr", A::Text, B::Modell);
    add("SammlungsNummer", "SammlungsNr", A::Text, B::Modell);
    add("ModellGewicht", "ModellGewicht", A::Messwert, B::Modell);
    add("Sondermodell", "Sondermodell", A::Schalter, B::Modell);
    add("Sound", "Sound", A::Schalter, B::Modell);
    add("Textfeld", "Text", A::Text, B::Modell);
    add("VerkaufsDatum", "VerkaufsDatum", A::Datum, B::Modell);
    add("VerkaufsPreis", "VerkaufsPreis", A::Betrag, B::Modell);
    add("Decoder", "Decoder", A::Vorgabe, B::Digital, "Decoder");
    add("DigitalSchnittstelle", "DigitalSchnittstelle", A::Vorgabe, B::Digital,
        "DigitalSchnittstelle");
    add("Anschluss", "Anschluss", A::Vorgabe, B::Digital, "Anschluss");
    add("Protokoll", "Protokoll", A::Vorgabe, B::Digital, "Protokoll");
    add("DigitalAdresse", "DigitalAdresse", A::Text, B::Digital);
    for (int n = 1; n <= 3; ++n)
        f.append({QStringLiteral("GeschwindigkeitArt%1").arg(n), QStringLiteral("HoechstArt"), n,
                  A::Vorgabe, B::Original, QStringLiteral("Geschwindigkeit")});
    add("Lieferant", "Lieferant", A::Vorgabe, B::Original, "Lieferant");
    add("Stromsystem", "StromSystem", A::Vorgabe, B::Original, "Stromsystem");
    add("Abnahme", "Abnahme", A::Datum, B::Original);
    add("Antrieb", "Antrieb", A::Text, B::Original);
    add("Anzug", "Anzug", A::Messwert, B::Original);
    add("Ausmusterung", "Ausmusterung", A::Datum, B::Original);
    add("Bauart", "Bauart", A::Text, B::Original);
    add("Baujahr", "Baujahr", A::Jahr, B::Original);
    add("ErstBaujahr", "ErstBaujahr", A::Jahr, B::Original);
    add("Gattung", "Gattung", A::Text, B::Original);
    add("Getriebe", "Getriebe", A::Text, B::Original);
    for (int n = 1; n <= 3; ++n)
        f.append({QStringLiteral("Geschwindigkeit%1").arg(n), QStringLiteral("Hoechst"), n,
                  A::Messwert, B::Original, QString()});
    add("Leistung", "Leistung", A::Messwert, B::Original);
    add("LetztBaujahr", "LetztBaujahr", A::Jahr, B::Original);
    add("LieferNr", "LieferNr", A::Text, B::Original);
    add("LueP", "Luep", A::Messwert, B::Original);
    add("Motor", "Motor", A::Text, B::Original);
    add("Gewicht", "OriginalGewicht", A::Messwert, B::Original);
    add("OrgText", "OrgText", A::Text, B::Original);
    add("Verschrottung", "Verschrottung", A::Datum, B::Original);
    add("ZStellung", "ZStellung", A::Datum, B::Original);
    return f;
}

QVector<Pruefung> bauePruefungen()
{
    using P = Pruefart;
    using M = Markierung;
    QVector<Pruefung> p;
    const auto add = [&p](const char *element, P art, bool leer, M mark, const char *spalte,
                          int index = 0) {
        p.append({QString::fromLatin1(element), index, art, leer, mark,
                  QString::fromLatin1(spalte)});
    };
    add("Abnahme", P::Datum, true, M::Fehler, "Abnahme");
    add("Ausmusterung", P::Datum, true, M::Fehler, "Ausmusterung");
    add("KaufDatum", P::Datum, true, M::Fehler, "KaufDatum");
    add("VerkaufsDatum", P::Datum, true, M::Fehler, "VerkaufsDatum");
    add("Verschrottung", P::Datum, true, M::Fehler, "Verschrottung");
    add("ZStellung", P::Datum, true, M::Fehler, "ZStellung");
    add("Baujahr", P::Jahr, true, M::Fehler, "Baujahr");
    add("ErstBaujahr", P::Jahr, true, M::Fehler, "ErstBaujahr");
    add("ErstProduktJahr", P::Jahr, true, M::Fehler, "ErstProduktJahr");
    add("LetztBaujahr", P::Jahr, true, M::Fehler, "LetztBaujahr");
    add("LetztProduktJahr", P::Jahr, true, M::Fehler, "LetztProduktJahr");
    add("AktuellerWert", P::Betrag, true, M::Formel, "AktuellerWert");
    add("KatalogPreis", P::Betrag, true, M::Formel, "KatalogPreis");
    add("KaufPreis", P::Betrag, true, M::Formel, "KaufPreis");
    add("VerkaufsPreis", P::Betrag, true, M::Formel, "VerkaufsPreis");
    add("AngAchsen", P::Zahl, true, M::Fehler, "AngAchsen");
    add("Anzahl", P::Zahl, false, M::Fehler, "Anzahl");
    add("Anzug", P::Zahl, true, M::Formel, "Anzug");
    add("ModellGewicht", P::Zahl, true, M::Formel, "ModellGewicht");
    add("OriginalGewicht", P::Zahl, true, M::Formel, "Gewicht");
    add("Haftreifen", P::Zahl, true, M::Fehler, "Haftreifen");
    add("Laenge", P::Zahl, true, M::Formel, "Laenge");
    add("Leistung", P::Zahl, true, M::Formel, "Leistung");
    add("Luep", P::Zahl, true, M::Formel, "LueP");
    add("Schwungmasse", P::Zahl, true, M::Fehler, "Schwungmasse");
    for (int n = 1; n <= 3; ++n)
        p.append({QStringLiteral("Hoechst"), n, P::Zahl, true, M::Formel,
                  QStringLiteral("Geschwindigkeit%1").arg(n)});
    return p;
}

QString textWert(const QString &s)
{
    // A null QString would bind as NULL; the columns hold the empty text.
    return s.isNull() ? QStringLiteral("") : s;
}

QString datumText(const QDateTime &d)
{
    return gb::DatumText(d);
}

QVariant schreibWert(const Feld &f, const Werte &w)
{
    if (f.art == Art::Schalter)
        return w.Schalter(f.spalte);
    return SpeicherWert(f.art, w.Text(f.spalte));
}

QString bildPrefix(int slot)
{
    return QStringLiteral("Bild%1").arg(slot + 1);
}

// The stored JPEG of a picture group decoded no larger than fits groesse; null when there is
// none or it does not decode (the caller then takes the full way).
QImage vorschau(const gb::RowSet &rs, const QString &prefix, const QSize &groesse)
{
    QByteArray daten = Hilfsroutinen::BildSpalteDaten(rs, prefix + QStringLiteral("JPEG"));
    if (daten.isEmpty())
        return QImage();
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "jpeg");
    const QSize voll = r.size();
    if (!voll.isValid()
        || qint64(voll.width()) * voll.height() * 4
               > qint64(Hilfsroutinen::BildGrenzeMB) * 1024 * 1024)
        return QImage();
    if (voll.width() > groesse.width() || voll.height() > groesse.height())
        r.setScaledSize(voll.scaled(groesse, Qt::KeepAspectRatio));
    QImage bild;
    if (!r.read(&bild))
        return QImage();
    return bild;
}

void commitOderFehler(gb::Transaktion &t, gb::Datenbank &db)
{
    if (!t.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage().isEmpty()
                                               ? QStringLiteral("COMMIT refused")
                                               : db.ErrorMessage());
}

const QString Notiz = QStringLiteral("Notiz");
const QString KategoriePfad = QStringLiteral("Kategorie");

QStringList bildSpalten(int slot)
{
    const QString p = bildPrefix(slot);
    return {p + QStringLiteral("PNG"), p + QStringLiteral("JPEG"), p + QStringLiteral("Pfad")};
}

// What the editor compares its saves with: every column it may write, and the slots' pictures.
const QStringList &basisSpalten()
{
    static const QStringList spalten = [] {
        QStringList l;
        for (const Feld &f : Felder())
            l << f.spalte;
        l << QStringLiteral("NotizPlain") << QStringLiteral("NotizStyled");
        for (int n = 0; n < 4; ++n)
            l += bildSpalten(n);
        return l;
    }();
    return spalten;
}

// A field's part: the five category levels are one path.
QString teilVon(const Feld &f)
{
    return f.art == Art::Kategorie ? KategoriePfad : f.spalte;
}

bool feldGeaendert(const Feld &f, const Werte &jetzt, const Werte &vorher)
{
    return f.art == Art::Schalter ? jetzt.Schalter(f.spalte) != vorher.Schalter(f.spalte)
                                  : jetzt.Text(f.spalte) != vorher.Text(f.spalte);
}

QVariantList notizWerte(const Werte &w)
{
    return {textWert(w.notizPlain), textWert(StringUtils::KorrLinuxFromRTF(w.notizStyled))};
}

// The parts a save may write, each with its fields (none for the note and the pictures).
struct Teile
{
    QVector<Abgleich::Teil> teile;
    QVector<QVector<const Feld *>> felder;
};

Teile baueTeile(const Werte &werte, const Aenderungen &a, const Bilder &bilder,
                const Basis &basis)
{
    Teile t;
    QHash<QString, qsizetype> stelle;
    for (const Feld &f : Felder()) {
        if (!a.Bereich(f.bereich))
            continue;
        const QString name = teilVon(f);
        qsizetype i = stelle.value(name, -1);
        if (i < 0) {
            i = t.teile.size();
            stelle.insert(name, i);
            t.teile.append(Abgleich::Teil {name, {}, false, {}, false});
            t.felder.append(QVector<const Feld *>());
        }
        Abgleich::Teil &teil = t.teile[i];
        teil.spalten << f.spalte;
        teil.werte << schreibWert(f, werte);
        teil.eigen = teil.eigen || feldGeaendert(f, werte, basis.werte);
        t.felder[i] << &f;
    }
    if (a.notiz) {
        const bool eigen = werte.notizPlain != basis.werte.notizPlain
            || werte.notizStyled != basis.werte.notizStyled;
        t.teile.append(Abgleich::Teil {
            Notiz, {QStringLiteral("NotizPlain"), QStringLiteral("NotizStyled")}, eigen,
            notizWerte(werte), false});
        t.felder.append(QVector<const Feld *>());
    }
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        if (!slot.dirty)
            continue;
        // An emptied slot is the same as one another client emptied.
        const QVariantList leer = {QVariant(), QVariant(), QStringLiteral("")};
        t.teile.append(Abgleich::Teil {bildPrefix(n), bildSpalten(n), true,
                                       slot.bild.isNull() ? leer : QVariantList(), true});
        t.felder.append(QVector<const Feld *>());
    }
    return t;
}

// A stored or typed value as the form shows it.
QString anzeige(const Feld &f, const QString &text)
{
    if (f.art == Art::Vorgabe)
        return Hilfsroutinen::ID2Vorgabe(text);
    if (f.art == Art::Kategorie)
        return Hilfsroutinen::Nummer2Kategorie(text);
    if (f.art == Art::Schalter)
        return text == QLatin1String("1") ? QStringLiteral("\u2713") : QStringLiteral("\u2717");
    return text;
}

QString teilText(const QString &schluessel, const std::function<QString(const Feld &)> &text)
{
    QStringList teile;
    for (const Feld &f : Felder())
        if (teilVon(f) == schluessel) {
            const QString t = anzeige(f, text(f));
            if (!t.isEmpty() || f.art != Art::Kategorie)
                teile << t;
        }
    return teile.join(QStringLiteral(" / "));
}

} // namespace

const QVector<Feld> &Felder()
{
    static const QVector<Feld> felder = baueFelder();
    return felder;
}

const Feld *FeldVonSpalte(const QString &spalte)
{
    for (const Feld &f : Felder())
        if (f.spalte.compare(spalte, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool Aenderungen::Bereich(ModellSatz::Bereich b) const
{
    switch (b) {
    case ModellSatz::Bereich::Allgemein:
        return allgemein;
    case ModellSatz::Bereich::Modell:
        return modell;
    case ModellSatz::Bereich::Digital:
        return digital;
    case ModellSatz::Bereich::Original:
        return original;
    }
    return false;
}

QString LadeText(Art art, const QVariant &wert)
{
    if (wert.isNull() || !wert.isValid())
        return art == Art::Anzahl ? QStringLiteral("0") : QString();
    switch (art) {
    case Art::Text:
    case Art::Vorgabe:
    case Art::Kategorie:
        return wert.toString();
    case Art::Betrag:
        return StringUtils::Betrag2Text(wert.toLongLong(), false, false);
    case Art::Anzahl:
        // A zero count shows as "0": the quantity must not look empty, which is invalid.
        return QString::number(wert.toLongLong());
    case Art::Jahr:
        return StringUtils::Jahr2Text(wert.toLongLong());
    case Art::Datum:
        return StringUtils::Date2Text(gb::DatumAusWert(wert));
    case Art::Messwert:
        return StringUtils::Double2Text(wert.toDouble(), false);
    case Art::Schalter:
        return wert.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString();
}

QVariant SpeicherWert(Art art, const QString &text)
{
    switch (art) {
    case Art::Text:
    case Art::Vorgabe:
    case Art::Kategorie:
        return textWert(text);
    case Art::Betrag:
        return StringUtils::Text2Betrag(text);
    case Art::Anzahl: {
        const double v = std::trunc(StringUtils::Text2Double(text));
        if (!std::isfinite(v))
            return qint64(0);
        return qint64(std::clamp(v, double(IntMin), double(IntMax)));
    }
    case Art::Jahr:
        return StringUtils::Text2Jahr(text);
    case Art::Datum:
        return datumText(StringUtils::Text2Date(text));
    case Art::Messwert:
        return StringUtils::Text2Double(text);
    case Art::Schalter:
        return text == QLatin1String("1");
    }
    return QVariant();
}

Werte LeseWerte(const gb::RowSet &rs)
{
    Werte w;
    for (const Feld &f : Felder()) {
        const QVariant v = rs.Value(f.spalte);
        if (f.art == Art::Schalter)
            w.schalter.insert(f.spalte, !v.isNull() && v.toBool());
        else
            w.texte.insert(f.spalte, LadeText(f.art, v));
    }
    w.notizPlain = rs.Text(QStringLiteral("NotizPlain"));
    w.notizStyled = rs.Text(QStringLiteral("NotizStyled"));
    return w;
}

std::optional<Geladen> Lade(const QString &id, const QSize &bildGroesse)
{
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.werte = LeseWerte(rs);
    g.basis.werte = g.werte;
    g.basis.zeile.tabelle = Tabelle;
    g.basis.zeile.stand = Abgleich::Lies(rs, Tabelle, basisSpalten());
    g.vorschau = bildGroesse.isValid() && !bildGroesse.isEmpty();
    for (int n = 0; n < 4; ++n) {
        QImage &bild = g.bilder[size_t(n)];
        if (g.vorschau)
            bild = vorschau(rs, bildPrefix(n), bildGroesse);
        if (bild.isNull())
            bild = Hilfsroutinen::BildLaden(rs, bildPrefix(n), false);
    }
    rs.Close();
    return g;
}

QImage LadeBild(const QString &id, int slot)
{
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), id);
    if (rs.AfterLastRow() || slot < 0 || slot > 3)
        return QImage();
    return Hilfsroutinen::BildLaden(rs, bildPrefix(slot), false);
}

QByteArray LadeBildDaten(const QString &id, int slot)
{
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), id);
    if (rs.AfterLastRow() || slot < 0 || slot > 3)
        return QByteArray();
    // The column LadeBild takes: the first whose bytes are a picture.
    const QString prefix = bildPrefix(slot);
    for (const char *art : {"PNG", "JPEG"}) {
        QByteArray daten = Hilfsroutinen::BildSpalteDaten(rs, prefix + QLatin1String(art));
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader r(&puffer);
        r.setDecideFormatFromContent(true);
        if (!daten.isEmpty() && r.size().isValid())
            return daten;
    }
    return QByteArray();
}

namespace {

void speichereBild(gb::Datenbank &db, const gb::RowSet &rs, int n, const BildSlot &slot,
                   const QDateTime &jetzt)
{
    if (slot.kodiert)
        Hilfsroutinen::BildSpeichern(db, rs, Tabelle, bildPrefix(n), *slot.kodiert, slot.pfad,
                                     QString(), Hilfsroutinen::GetDatumUngueltig(), jetzt);
    else
        Hilfsroutinen::BildSpeichern(db, rs, Tabelle, bildPrefix(n), slot.bild, slot.pfad,
                                     QString(), Hilfsroutinen::GetDatumUngueltig(), jetzt);
}

} // namespace

void Einfuegen(gb::Datenbank &db, const QString &id, const Werte &werte, const Bilder &bilder)
{
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const QString ungueltig = datumText(Hilfsroutinen::GetDatumUngueltig());
    gb::DatabaseRow zeile;
    zeile.reserve(110);
    zeile.append({QStringLiteral("ID"), textWert(id)});
    zeile.append({QStringLiteral("Eingearbeitet"), ungueltig});
    zeile.append({QStringLiteral("Geaendert"), datumText(jetzt)});
    for (const Feld &f : Felder())
        zeile.append({f.spalte, schreibWert(f, werte)});
    gb::Transaktion t(db);
    for (int n = 0; n < 4; ++n) {
        const QString p = bildPrefix(n);
        const BildSlot &slot = bilder[size_t(n)];
        // A picture encoded already goes into the row itself: a local file then writes the
        // row once, not again for each picture. The others follow once the row exists; the
        // slot's dates are those of the insert either way.
        std::pair<QVariant, QVariant> spalten;
        if (slot.kodiert && !slot.bild.isNull())
            spalten = Hilfsroutinen::BildSpalten(db, *slot.kodiert, p);
        zeile.append({p + QStringLiteral("PNG"), spalten.first});
        zeile.append({p + QStringLiteral("JPEG"), spalten.second});
        zeile.append({p + QStringLiteral("Pfad"), textWert(bilder[size_t(n)].pfad)});
        zeile.append({p + QStringLiteral("Eingearbeitet"), ungueltig});
        zeile.append({p + QStringLiteral("Geaendert"), datumText(jetzt)});
    }
    zeile.append({QStringLiteral("NotizPlain"), textWert(werte.notizPlain)});
    zeile.append(
        {QStringLiteral("NotizStyled"), textWert(StringUtils::KorrLinuxFromRTF(werte.notizStyled))});

    db.InsertRecord(Tabelle, zeile);
    Debug::SchreibeDebug(QStringLiteral("Insert Modelle bearbeiten"));
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        if (slot.bild.isNull() || slot.kodiert)
            continue;
        gb::RowSet rs = DBInterface::DBSelModellID(db, id);
        if (rs.AfterLastRow())
            throw gb::DBFehler(0, QStringLiteral("Modelle ") + id);
        speichereBild(db, rs, n, slot, jetzt);
    }
    commitOderFehler(t, db);
}

bool IstGeaendert(const Aenderungen &a, const Bilder &bilder)
{
    if (a.allgemein || a.modell || a.digital || a.original)
        return true;
    for (const BildSlot &s : bilder)
        if (s.dirty)
            return true;
    return a.notiz;
}

Ergebnis Aendern(gb::Datenbank &db, const QString &id, const Werte &werte, const Aenderungen &a,
                 const Bilder &bilder, Basis &basis, QVector<Abgleich::Konflikt> *konflikte)
{
    if (!IstGeaendert(a, bilder))
        return Ergebnis::Unveraendert;
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const Teile teile = baueTeile(werte, a, bilder, basis);
    QStringList gelesen;
    for (const Abgleich::Teil &t : teile.teile)
        gelesen += t.spalten;

    gb::Transaktion t(db);
    // Read and locked first: a row deleted before is found missing, and no other client
    // writes it between the comparison and the commit.
    const std::optional<Abgleich::Stand> gespeichert
        = Abgleich::LiesGesperrt(db, Tabelle, gelesen, id);
    if (!gespeichert)
        return Ergebnis::KeinModell; // the guard rolls back; nothing was written anyway
    const Abgleich::Plan plan = Abgleich::Plane(basis.zeile, teile.teile, *gespeichert);
    if (!plan.konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan.konflikte;
        return Ergebnis::Konflikt;
    }
    QStringList setzen;
    QVariantList werteListe;
    std::array<bool, 4> bildSchreiben {};
    for (qsizetype i = 0; i < teile.teile.size(); ++i) {
        if (!plan.schreiben.at(i))
            continue;
        const Abgleich::Teil &teil = teile.teile.at(i);
        for (int n = 0; n < 4; ++n)
            if (teil.schluessel == bildPrefix(n))
                bildSchreiben[size_t(n)] = true;
        if (teil.selbst)
            continue; // the picture routines write the slot's columns
        for (qsizetype j = 0; j < teil.spalten.size(); ++j) {
            setzen << teil.spalten.at(j) + QStringLiteral(" = ?");
            werteListe << teil.werte.at(j);
        }
    }
    for (int n = 0; n < 4; ++n) {
        if (!bildSchreiben[size_t(n)])
            continue;
        setzen << bildPrefix(n) + QStringLiteral("Geaendert = ?");
        werteListe << datumText(jetzt);
    }
    const QStringList geschrieben = Abgleich::Spalten(teile.teile, plan);
    if (!geschrieben.isEmpty()) {
        setzen << QStringLiteral("Geaendert = ?");
        werteListe << datumText(jetzt) << textWert(id);
        db.SQLExecute(QStringLiteral("UPDATE Modelle SET ") + setzen.join(QStringLiteral(", "))
                          + QStringLiteral(" WHERE ID = ?"),
                      werteListe);
    }
    for (int n = 0; n < 4; ++n) {
        const BildSlot &slot = bilder[size_t(n)];
        if (!bildSchreiben[size_t(n)])
            continue;
        gb::RowSet rs = DBInterface::DBSelModellID(db, id);
        if (slot.bild.isNull())
            Hilfsroutinen::BildLoeschen(db, rs, Tabelle, bildPrefix(n), false);
        else
            speichereBild(db, rs, n, slot, jetzt);
    }
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(db, Tabelle, geschrieben, id).value_or(Abgleich::Stand());
    Debug::SchreibeDebug(QStringLiteral("Modify Modelle bearbeiten"));
    commitOderFehler(t, db);
    Abgleich::Gespeichert(basis.zeile, nachher);
    for (qsizetype i = 0; i < teile.teile.size(); ++i) {
        if (!plan.schreiben.at(i))
            continue;
        for (const Feld *f : teile.felder.at(i)) {
            if (f->art == Art::Schalter)
                basis.werte.schalter.insert(f->spalte, werte.Schalter(f->spalte));
            else
                basis.werte.texte.insert(f->spalte, werte.Text(f->spalte));
        }
        if (teile.teile.at(i).schluessel == Notiz) {
            basis.werte.notizPlain = werte.notizPlain;
            basis.werte.notizStyled = werte.notizStyled;
        }
    }
    return Ergebnis::Geschrieben;
}

void Ueberschreibe(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte)
{
    Abgleich::Ueberschreibe(basis.zeile, konflikte);
}

void Behalte(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte, const Werte &werte)
{
    Abgleich::Behalte(basis.zeile, konflikte);
    for (const Abgleich::Konflikt &k : konflikte) {
        if (k.schluessel == Notiz) {
            basis.werte.notizPlain = werte.notizPlain;
            basis.werte.notizStyled = werte.notizStyled;
        }
        for (const Feld &f : Felder()) {
            if (teilVon(f) != k.schluessel)
                continue;
            if (f.art == Art::Schalter)
                basis.werte.schalter.insert(f.spalte, werte.Schalter(f.spalte));
            else
                basis.werte.texte.insert(f.spalte, werte.Text(f.spalte));
        }
    }
}

QString GespeichertText(const Abgleich::Konflikt &k)
{
    if (k.schluessel == Notiz)
        return k.gespeichert.value(QStringLiteral("NotizPlain")).toString();
    return teilText(k.schluessel, [&](const Feld &f) {
        return LadeText(f.art, k.gespeichert.value(f.spalte));
    });
}

QString EigenerText(const Abgleich::Konflikt &k, const Werte &werte)
{
    if (k.schluessel == Notiz)
        return werte.notizPlain;
    return teilText(k.schluessel, [&](const Feld &f) {
        if (f.art == Art::Schalter)
            return werte.Schalter(f.spalte) ? QStringLiteral("1") : QStringLiteral("0");
        return werte.Text(f.spalte);
    });
}

bool Existiert(const QString &id)
{
    return DBInterface::DBAvailModellID(GlobaleDaten::DB(), id);
}

bool LoescheVerwaiste(gb::Datenbank &db, const QString &id)
{
    if (id.isEmpty() || DBInterface::DBAvailModellID(db, id))
        return false;
    gb::Transaktion t(db);
    ModelleAktionen::LoescheUnterdaten(db, id);
    commitOderFehler(t, db);
    return true;
}

// ---- Checks ----------------------------------------------------------------------------------

const QVector<Pruefung> &Pruefungen()
{
    static const QVector<Pruefung> p = bauePruefungen();
    return p;
}

bool Gueltig(Pruefart art, const QString &text, bool leerErlaubt)
{
    if (text.isEmpty())
        return leerErlaubt;
    switch (art) {
    case Pruefart::Datum: {
        QDateTime d;
        if (!ZeitUtils::ParseDatum(text, d))
            return false;
        // An earlier date would be stored but shown as no date, a later one not read back.
        return d.date().year() >= 1716 && d.date().year() <= 9999;
    }
    case Pruefart::Jahr: {
        if (!StringUtils::IstPositivZahl(text))
            return false;
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        // 10000 is what "no year" is stored as.
        return ok && v <= IntMax && v != 10000;
    }
    case Pruefart::Zahl: {
        if (!StringUtils::IstFlieskomma(text))
            return false;
        return std::isfinite(StringUtils::Text2Double(text));
    }
    case Pruefart::Betrag: {
        if (!StringUtils::IstBetrag(text, false, false))
            return false;
        bool ok = true;
        const qint64 v = StringUtils::Text2Betrag(text, &ok);
        return ok && Hilfsroutinen::BetragImBereich(v);
    }
    }
    return false;
}

bool Gueltig(const Pruefung &p, const QString &text)
{
    if (!Gueltig(p.art, text, p.leerErlaubt))
        return false;
    const Feld *f = FeldVonSpalte(p.spalte);
    if (f && f->art == Art::Anzahl && !text.isEmpty()) {
        const double v = std::trunc(StringUtils::Text2Double(text));
        return v >= double(IntMin) && v <= double(IntMax);
    }
    return true;
}

QString Schluessel(const QString &element, int index)
{
    return index > 0 ? element + QString::number(index) : element;
}

} // namespace ModellSatz
