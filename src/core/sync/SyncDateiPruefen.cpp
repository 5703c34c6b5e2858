/*
 * Reads a sync file from front to back and decides two things apart: whether the file is whole,
 * and which single rows or pictures in it cannot be taken. Pruefer walks the sections in their
 * fixed order over a sliding buffer, gathers one row at a time and judges it at its end, while
 * BildText judges a picture's text as it streams past. A wrong marker, section or field count ends
 * the check; bad values only add a Mangel with its byte range. A second walk over the same code
 * finds rows whose record is not imported, and Benenne turns the findings into lines for the user.
 */
#include "core/sync/SyncDateiPruefen.h"

#include "core/rescue/Rettung.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"

#include <QCoreApplication>

#include <cstring>
#include <optional>

namespace SyncDatei {

namespace {

using Synchronisieren::Ein;
using Synchronisieren::Tabelle;

// The read size, 1 MiB, and also how much used buffer may stand before fuelle drops it.
constexpr qint64 PruefBlock = 1 << 20;
// Longer than every marker, so that one is always seen whole.
constexpr qsizetype Vorschau = 32;
// A text field longer than this is refused by the row check anyway (the exchange's longest text
// in UTF-8's longest form): more of it is not kept.
constexpr qsizetype FeldGrenze = qsizetype(Synchronisieren::MaxTextLaenge) * 4 + 4;

char kleinBuchstabe(char c)
{
    // The markers are plain ASCII; other bytes, those of UTF-8 sequences included, pass unchanged.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the bytes are UTF-8 as the export writes it (no overlong forms, no surrogates).
bool istUtf8(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData());
    const qsizetype n = b.size();
    // E2 82 AC has folge 2 and makes wert 2, then 130, then 8364, which is U+20AC and passes. ED
    // A0 80 makes 0xD800, a surrogate, and fails.
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        uint wert = 0;
        // C0 and C1 could start only overlong two-byte forms, and F5 and above would go past
        // U+10FFFF, so no branch takes them.
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
            wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            wert = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= folge; ++k) {
            // A sequence cut off by the end of the bytes fails as well. That can hit a field cut
            // at FeldGrenze in the middle of a character, which is too long to be taken anyway.
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (p[i + k] & 0x3F);
        }
        if ((folge == 2 && (wert < 0x800 || (wert >= 0xD800 && wert <= 0xDFFF)))
            || (folge == 3 && (wert < 0x10000 || wert > 0x10FFFF)))
            return false;
        i += folge + 1;
    }
    return true;
}

// The standard alphabet. A '=' gives -1 here, as Futter counts it before it asks.
int base64Wert(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// A picture's text read as it comes: Base64 without line breaks of a JPEG or PNG, whole. What a
// decoder would say of the picture itself is left to the writing; this finds what a copy or a
// disk did to the text (bytes outside the alphabet, a picture without its end).
class BildText
{
public:
    void Beginne()
    {
        *this = BildText();
    }
    void Futter(const char *p, qsizetype n)
    {
        // Pieces come in any length, split where the read buffer ended, so the start is gathered
        // over several calls.
        if (m_anfang.size() < 16)
            m_anfang.append(p, std::min<qsizetype>(n, 16 - m_anfang.size()));
        // Of a format that the tests below do not know, the whole text for the decoder.
        if (m_anfang.size() >= 12 && !bekannt() && m_alles.size() < (qsizetype(64) << 20)) {
            // The pieces before this one were too short to tell the format, so they are still
            // whole in m_anfang, and m_laenge is their length. With pieces of 5 and 20 characters
            // m_alles gets the first 5 here and then the 20.
            if (m_alles.isEmpty())
                m_alles = m_anfang.left(std::min<qsizetype>(m_anfang.size(), m_laenge));
            m_alles.append(p, n);
        }
        m_laenge += n;
        if (m_falsch)
            return;
        for (qsizetype i = 0; i < n; ++i) {
            const char c = p[i];
            if (c == '=') {
                ++m_gleich;
                continue;
            }
            // Padding ends the text: a character of the alphabet after a '=' is as wrong as one
            // outside it.
            if (m_gleich > 0 || base64Wert(c) < 0) {
                m_falsch = true;
                return;
            }
        }
        m_ende.append(p, n);
        if (m_ende.size() > 64)
            m_ende.remove(0, m_ende.size() - 64);
    }
    // Empty (no picture) and "unchanged" are no picture to read.
    bool Gut() const
    {
        if (m_laenge == 0 || m_anfang == Synchronisieren::KeineAenderung.toLatin1())
            return true;
        // One character beyond full quartets carries 6 bits, less than a byte, so no Base64 text
        // has such a length.
        if (m_falsch || m_gleich > 2 || m_laenge % 4 == 1 || m_laenge < 8)
            return false;
        const QByteArray kopf = this->kopf();
        // The end: the last quartets, counted from a quartet's start.
        const qsizetype rest = qsizetype(m_laenge % 4);
        const qsizetype k = std::min<qsizetype>(m_laenge, 12 + rest);
        const QByteArray ende = QByteArray::fromBase64(m_ende.right(k));
        if (kopf.startsWith("\xFF\xD8\xFF"))
            return ende.endsWith("\xFF\xD9");
        if (kopf.startsWith("\x89PNG\r\n\x1A\n"))
            return ende.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8));
        // Another format: only a decoder can tell.
        return !Synchronisieren::Text2Bild(QString::fromLatin1(m_alles)).isNull();
    }

private:
    // 12 characters are three quartets and give 9 bytes, enough for either signature; the PNG one
    // has 8.
    QByteArray kopf() const { return QByteArray::fromBase64(m_anfang.left(12)); }
    bool bekannt() const
    {
        const QByteArray k = kopf();
        return k.startsWith("\xFF\xD8\xFF") || k.startsWith("\x89PNG\r\n\x1A\n");
    }

    QByteArray m_anfang;
    QByteArray m_ende;
    QByteArray m_alles;
    qint64 m_laenge = 0;
    int m_gleich = 0;
    bool m_falsch = false;
};

// One object serves one run, as Lauf and Abhaengige move their results out of m_b. The device is
// held by reference and must outlive the object.
class Pruefer
{
public:
    Pruefer(QIODevice &datei, const std::function<void()> &schritt)
        : m_datei(datei)
        , m_schritt(schritt)
    {
    }

    Befund Lauf()
    {
        // The offsets in the Befund count from the start of the device, so the walk must begin
        // there, wherever the caller left the position.
        if (!m_datei.seek(0))
            return nicht(QStringLiteral("cannot be read"));
        if (passt("<globalreset>")) {
            m_b.gesamt = true;
            // 13 is the length of the marker. m_i and m_pos must move together, or the offsets
            // stop matching the file.
            m_i += 13;
            m_pos += 13;
        }
        QStringList namen;
        for (const Tabelle &t : Synchronisieren::Tabellen())
            namen << t.name;
        // A full export carries no deletions; without its marker the section is asked for and must
        // be there.
        if (!m_b.gesamt)
            namen << QStringLiteral("Geloescht");
        for (const QString &name : namen) {
            waehle(name);
            if (!abschnitt())
                return std::move(m_b);
        }
        // Nothing after the last section but what a copy may add at a line's end.
        for (;;) {
            // A read error ends this loop like the end of the file does; m_fehler tells the two
            // apart below.
            if (!fuelle(1))
                break;
            const char c = m_puffer.at(m_i);
            if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
                return nicht(QStringLiteral("bytes after the last section"));
            ++m_i;
            ++m_pos;
        }
        if (m_fehler)
            return nicht(QStringLiteral("cannot be read"));
        // The one place where ganz becomes true, after the last byte has been seen.
        m_b.ganz = true;
        return std::move(m_b);
    }

    // The rows of the sub-record sections that belong to a model in modelle (a spare part: to a
    // history entry in historie), left out whole; nothing else of them is looked at.
    bool Abhaengige(const Befund &b, const QSet<QString> &modelle, const QSet<QString> &historie,
                    QVector<Mangel> &gefunden)
    {
        for (const char *name : {"Ersatzteile", "Funktionen", "Historie", "Lebenslauf"}) {
            const bool teile = std::strcmp(name, "Ersatzteile") == 0;
            // Spare parts belong to history entries, the other three kinds to models.
            const QSet<QString> &ziele = teile ? historie : modelle;
            const Abschnitt a = b.abschnitte.value(QLatin1String(name));
            if (ziele.isEmpty() || a.von < 0)
                continue;
            waehle(QLatin1String(name));
            m_ziele = &ziele;
            // Steps back from the first row to the opening marker, on which abschnitt expects to
            // stand. For Historie that is 8 + 9 = 17 bytes, the length of "<historietabelle>".
            const qint64 auf = a.von - qint64(std::strlen(name)) - 9; // "<…tabelle>"
            // The buffer still holds bytes of the section before, and seek moves only the device,
            // so the buffer and both positions are set anew.
            m_puffer.clear();
            m_i = 0;
            m_pos = auf;
            // The section must end where the first walk saw it end. Another end means that the
            // file changed and the offsets in b no longer fit it.
            if (!m_datei.seek(auf) || !abschnitt() || m_b.abschnitte.value(m_name).bis != a.bis)
                return false;
        }
        gefunden = std::move(m_b.maengel);
        return true;
    }

private:
    // Must run before abschnitt, which reads the section chosen here. A column that the table
    // lacks gets -1, and feld gives an empty text for it, so endeZeile can ask for such values
    // without knowing the table.
    void waehle(const QString &name)
    {
        m_tabelle = Synchronisieren::FindeTabelle(name);
        m_name = name;
        const bool modelle = name == QLatin1String("Modelle");
        m_iBezug = index(name == QLatin1String("Ersatzteile") ? "HistorieID" : "ModellID");
        m_iWert = index("Wert");
        m_iBaureihe = modelle ? index("Baureihe") : -1;
        m_iAufschrift = modelle ? index("Aufschrift") : -1;
        m_iArtikel = modelle ? index("ArtikelNummer") : -1;
    }

    Befund nicht(const QString &warum)
    {
        m_b.ganz = false;
        m_b.fehler = warum;
        return std::move(m_b);
    }

    // At least n bytes from the position on in the buffer, unless the file ends before.
    bool fuelle(qsizetype n)
    {
        while (m_puffer.size() - m_i < n) {
            // The used front is dropped only once it is larger than a block, so that the rest is
            // not moved at each marker. A pointer into m_puffer must be fetched again after a call
            // of this method.
            if (m_i > PruefBlock) {
                m_puffer.remove(0, m_i);
                m_i = 0;
            }
            const QByteArray block = m_datei.read(PruefBlock);
            if (block.isEmpty()) {
                if (!m_datei.atEnd())
                    m_fehler = true;
                // What was read stays in the buffer even if it is less than n; fremdeMarke works
                // with that.
                return false;
            }
            m_puffer += block;
            if (m_schritt)
                m_schritt();
        }
        return true;
    }

    // Whether the bytes at the position are the marker (lower case), case ignored.
    bool passt(const char *marke)
    {
        // The position stays where it is. The caller closes the field and row before the marker
        // first, which needs the old m_pos, and steps over it afterwards.
        const qsizetype n = qsizetype(std::strlen(marke));
        if (!fuelle(n))
            return false;
        const char *p = m_puffer.constData() + m_i;
        for (qsizetype k = 0; k < n; ++k) {
            if (kleinBuchstabe(p[k]) != marke[k])
                return false;
        }
        return true;
    }

    // The marker word at the position when it is one that an exported text never holds: one
    // of the markup's own (Synchronisieren::HaeltMarker).
    bool fremdeMarke()
    {
        fuelle(Vorschau);
        // Near the end of the file fewer than 32 bytes may be there, so the count is taken from
        // the buffer.
        const qsizetype rest = std::min<qsizetype>(m_puffer.size() - m_i, Vorschau);
        const char *p = m_puffer.constData() + m_i;
        qsizetype ende = -1;
        // Only letters, with a '/' allowed directly after the '<', can make a marker word. Text
        // such as "<3" or "<a b>" therefore returns early as plain data.
        for (qsizetype k = 1; k < rest; ++k) {
            if (p[k] == '>') {
                ende = k;
                break;
            }
            const char c = kleinBuchstabe(p[k]);
            if (!(c >= 'a' && c <= 'z') && !(c == '/' && k == 1))
                return false;
        }
        if (ende < 0)
            return false;
        return Synchronisieren::HaeltMarker(QString::fromLatin1(p, ende + 1));
    }

    // Works through one section from its opening to its closing marker, starting on the opening
    // one. False means that the file is not whole, with the reason in m_b; bad rows alone still
    // give true.
    bool abschnitt()
    {
        const QByteArray auf = "<" + m_name.toLower().toLatin1() + "tabelle>";
        const QByteArray zu = "</" + m_name.toLower().toLatin1() + "tabelle>";
        if (!passt(auf.constData()))
            return fuelle(1) ? nichtB(m_name + QStringLiteral(" section missing"))
                             : nichtB(QStringLiteral("the file ends before the ") + m_name
                                      + QStringLiteral(" section"));
        m_pos += auf.size();
        m_i += auf.size();
        Abschnitt a;
        // von is the first byte after the opening marker and bis the first of the closing one, so
        // an empty section has both equal.
        a.von = m_pos;
        m_nummer = 0;
        m_leer = true;
        // The first row and its first field have no marker of their own, as separators stand only
        // between rows and between columns.
        beginneZeile();
        for (;;) {
            if (!fuelle(1))
                return nichtB(QStringLiteral("the file ends inside the ") + m_name
                              + QStringLiteral(" section"));
            const char *p = m_puffer.constData() + m_i;
            const qsizetype verfuegbar = m_puffer.size() - m_i;
            // Jumps to the next '<', so that plain bytes pass in one piece and the markers are
            // tested only where one can begin.
            const void *lt = std::memchr(p, '<', size_t(verfuegbar));
            const qsizetype bis = lt ? static_cast<const char *>(lt) - p : verfuegbar;
            if (bis > 0) {
                m_leer = false;
                feldBytes(p, bis);
                m_i += bis;
                m_pos += bis;
                continue;
            }
            // At a '<'.
            if (passt("<spalte>")) {
                // The field is closed while m_pos still points at its end, and the next one begins
                // only after the step, so that m_feldVon is its first byte.
                if (!endeFeld())
                    return false;
                springe(8);
                beginneFeld();
            } else if (passt("<zeile>")) {
                if (!endeFeld() || !endeZeile(false))
                    return false;
                springe(7);
                beginneZeile();
            } else if (passt(zu.constData())) {
                a.bis = m_pos;
                // Nothing between the markers means no row. Without the test on m_leer an empty
                // section would be judged as a row of one empty field.
                if (!m_leer && (!endeFeld() || !endeZeile(true)))
                    return false;
                springe(zu.size());
                break;
            } else if (fremdeMarke()) {
                return nichtB(QStringLiteral("a marker of the markup inside the ") + m_name
                              + QStringLiteral(" section"));
            } else {
                // The buffer may have moved while the markers were looked for.
                m_leer = false;
                // A '<' that begins no marker is data: this one byte is taken and the search goes
                // on behind it.
                feldBytes(m_puffer.constData() + m_i, 1);
                ++m_i;
                ++m_pos;
            }
        }
        m_b.abschnitte.insert(m_name, a);
        return true;
    }

    bool nichtB(const QString &warum)
    {
        // Like nicht, but leaves m_b in place, as Lauf hands it out itself once abschnitt gives
        // false.
        m_b.ganz = false;
        m_b.fehler = warum;
        return false;
    }

    void springe(qsizetype n)
    {
        // A separator counts as content, so a section that holds only "<zeile>" is not empty and
        // its first row is judged.
        m_leer = false;
        m_i += n;
        m_pos += n;
    }

    bool istBild(int feld) const
    {
        // False for the deletions, which have no table, and for fields beyond the table's columns:
        // surplus fields are still counted, and endeZeile decides on them.
        return m_tabelle && feld < m_tabelle->felder.size()
            && m_tabelle->felder.at(feld).ein == Ein::Bild;
    }

    void beginneZeile()
    {
        ++m_nummer;
        m_zeileVon = m_pos;
        m_felder.clear();
        m_bildMaengel.clear();
        m_zeileUtf8 = true;
        // beginneFeld counts up first, so -1 makes the first field number 0.
        m_feld = -1;
        beginneFeld();
    }

    void beginneFeld()
    {
        ++m_feld;
        m_feldVon = m_pos;
        m_text.clear();
        m_bild.Beginne();
    }

    void feldBytes(const char *p, qsizetype n)
    {
        if (istBild(m_feld)) {
            // The walk for dependent rows does not judge pictures again, as the first walk has
            // already listed the bad ones.
            if (!m_ziele)
                m_bild.Futter(p, n);
            return;
        }
        // Keeps at most FeldGrenze + 1 bytes, enough for the row to be refused as too long. The
        // rest moves only the position, so a damaged file cannot fill the memory with one field.
        if (m_text.size() < FeldGrenze)
            m_text.append(p, std::min<qsizetype>(n, FeldGrenze - m_text.size() + 1));
    }

    bool endeFeld()
    {
        if (istBild(m_feld)) {
            // The empty text holds the picture's place, so that the fields after it keep their
            // index and the count stays right.
            m_felder << QString();
            if (!m_ziele && !m_bild.Gut())
                m_bildMaengel.append({m_tabelle->felder.at(m_feld).spalte, m_feldVon, m_pos});
            return true;
        }
        // Bad bytes in one text spoil the row and not the file; endeZeile reads the flag.
        if (!istUtf8(m_text))
            m_zeileUtf8 = false;
        m_felder << QString::fromUtf8(m_text);
        return true;
    }

    // The row's field count decides whether the file is whole; its values whether the row can
    // be taken.
    bool endeZeile(bool letzte)
    {
        const qsizetype n = m_felder.size();
        const bool geloescht = !m_tabelle;
        // One writer wrote the section: every row has the layout of the first. A row whose
        // separators were lost may have the count of an older layout, with its values shifted.
        const bool anzahl = (geloescht ? n == 3 : m_tabelle->anzahlen.contains(int(n)))
            && (m_nummer == 1 || n == m_anzahl);
        // Stays the first row's count for the whole section, as a row that differs ends the check
        // just below.
        m_anzahl = n;
        if (!anzahl)
            return nichtB(QStringLiteral("row %1 of the %2 section has %3 fields")
                              .arg(m_nummer)
                              .arg(m_name)
                              .arg(n));
        // The deletions have their ID in the second field, the tables in the first. The count test
        // above makes at(1) valid.
        const QString &id = geloescht ? m_felder.at(1) : m_felder.at(0);
        const QString bezug = feld(m_iBezug);
        // In the walk for dependent rows nothing more is done with a row than this: it is listed
        // when its reference is among the targets, and its values are not checked again.
        if (m_ziele) {
            if (!bezug.isEmpty() && m_ziele->contains(bezug)) {
                Mangel m;
                m.tabelle = m_name;
                m.id = id;
                m.bezug = bezug;
                m.ohneBezug = true;
                spanne(m, letzte);
                m_b.maengel << m;
            }
            return true;
        }
        // Noted for bad rows too, so that Benenne can name a model that is left out;
        // lasseVerwaisteAus takes such IDs out of its own set again. Benenne splits the three
        // parts at the same character 0x1F.
        if (m_iBaureihe >= 0)
            m_b.modellNamen.insert(id, feld(m_iBaureihe) + QChar(0x1F) + feld(m_iAufschrift)
                                           + QChar(0x1F) + feld(m_iArtikel));
        else if (m_tabelle && m_tabelle->name == QLatin1String("Historie"))
            m_b.historieModell.insert(id, bezug);
        Mangel m;
        bool zeileGut = m_zeileUtf8;
        if (zeileGut && m_tabelle) {
            QList<QStringView> ansicht;
            for (const QString &f : m_felder)
                ansicht << QStringView(f);
            QString grund;
            zeileGut = Synchronisieren::PruefeZeile(*m_tabelle, ansicht, grund);
        }
        // Only a row that is to be written adds its reference; one left out for its own sake needs
        // no record to belong to.
        if (zeileGut && !bezug.isEmpty())
            (m_name == QLatin1String("Ersatzteile") ? m_b.historieBezuege : m_b.modellBezuege)
                .insert(bezug);
        if (!zeileGut || !m_bildMaengel.isEmpty()) {
            m.tabelle = m_name;
            m.id = id;
            m.bezug = bezug;
            m.wert = feld(m_iWert);
        }
        // A bad row gives a single entry and its pictures are not listed apart. A good row with
        // two bad pictures gives two entries, each with the range of its own field, and is
        // imported without them.
        if (!zeileGut) {
            spanne(m, letzte);
            m_b.maengel << m;
            return true;
        }
        for (const auto &[gruppe, von, bis] : m_bildMaengel) {
            Mangel b = m;
            b.gruppe = gruppe;
            b.von = von;
            b.bis = bis;
            m_b.maengel << b;
        }
        return true;
    }

    // The row goes with one of the separators beside it.
    void spanne(Mangel &m, bool letzte) const
    {
        // Row 2 from 157 to 200 goes as 150 to 200, with the separator before it. Row 1 from 100
        // to 150 has none before it and takes the one after it, 100 to 157; as the section's only
        // row it goes as 100 to 150.
        m.von = m_nummer > 1 ? m_zeileVon - 7 : m_zeileVon;
        m.bis = m_nummer > 1 || letzte ? m_pos : m_pos + 7;
    }

    // Where the column's field stands in the table's rows; -1 for none.
    int index(const char *spalte) const
    {
        for (int i = 0; m_tabelle && i < m_tabelle->felder.size(); ++i) {
            if (m_tabelle->felder.at(i).spalte.compare(QLatin1String(spalte), Qt::CaseInsensitive)
                == 0)
                return i;
        }
        return -1;
    }
    // A field of the row, empty when the row's layout lacks it.
    QString feld(int i) const { return i >= 0 ? m_felder.value(i) : QString(); }

    // A bad picture of the current row. It becomes a Mangel only when the rest of the row is good,
    // so it waits for endeZeile.
    struct BildMangel
    {
        QString gruppe;
        qint64 von;
        qint64 bis;
    };

    QIODevice &m_datei;
    std::function<void()> m_schritt;
    Befund m_b;
    // Its first byte is the file's byte m_pos - m_i.
    QByteArray m_puffer;
    qsizetype m_i = 0; // the position in the buffer
    qint64 m_pos = 0; // the position in the file
    bool m_fehler = false;

    const Tabelle *m_tabelle = nullptr; // none for the deletions
    const QSet<QString> *m_ziele = nullptr; // the look for the rows that belong to these
    QString m_name;
    int m_nummer = 0;
    qsizetype m_anzahl = 0; // the fields of the section's first row
    // Where the fields that name a row stand in its table's rows.
    int m_iBezug = -1;
    int m_iWert = -1;
    int m_iBaureihe = -1;
    int m_iAufschrift = -1;
    int m_iArtikel = -1;
    bool m_leer = true; // nothing of the section read yet
    qint64 m_zeileVon = 0;
    qint64 m_feldVon = 0;
    int m_feld = 0;
    QStringList m_felder;
    QVector<BildMangel> m_bildMaengel;
    bool m_zeileUtf8 = true;
    // The current field's bytes, cut off past FeldGrenze; a picture goes to m_bild instead.
    QByteArray m_text;
    BildText m_bild;
};

QString uebersetze(const char *text, const char *schluessel)
{
    return QCoreApplication::translate("Synchronisieren", text, schluessel);
}

} // namespace

Befund Pruefe(QIODevice &datei, const std::function<void()> &schritt)
{
    return Pruefer(datei, schritt).Lauf();
}

bool LasseAbhaengigeAus(QIODevice &datei, Befund &b, const QSet<QString> &modelle,
                        const QSet<QString> &historie, const std::function<void()> &schritt)
{
    // With no record missing the second reading of the file is spared.
    if (modelle.isEmpty() && historie.isEmpty())
        return true;
    QVector<Mangel> gefunden;
    if (!Pruefer(datei, schritt).Abhaengige(b, modelle, historie, gefunden))
        return false;
    const auto schluessel = [](const Mangel &m) { return m.tabelle + QChar(0x1F) + m.id; };
    // Rows already left out whole keep their entry and its reason. neu gets only those that could
    // be read but have lost their record.
    QSet<QString> ganz;
    for (const Mangel &m : b.maengel) {
        if (m.gruppe.isEmpty())
            ganz.insert(schluessel(m));
    }
    QSet<QString> neu;
    for (const Mangel &m : gefunden) {
        if (!ganz.contains(schluessel(m)))
            neu.insert(schluessel(m));
    }
    // A picture entry of a row that now goes as a whole must be removed: its range would lie
    // inside the row's, and the loss would be named twice.
    b.maengel.removeIf([&](const Mangel &m) { return neu.contains(schluessel(m)); });
    for (const Mangel &m : gefunden) {
        if (neu.contains(schluessel(m)))
            b.maengel << m;
    }
    return true;
}

QStringList Benenne(const Befund &b, const QVector<Mangel> &maengel,
                    const std::function<QString(const QString &id)> &namen)
{
    const auto modell = [&](const QString &id) {
        // The file's own name for a model comes first, then the caller's look-up, and last a name
        // built from the ID alone.
        if (const auto i = b.modellNamen.constFind(id); i != b.modellNamen.constEnd()) {
            const QStringList teile = i->split(QChar(0x1F));
            return Rettung::ModellName(teile.value(0), teile.value(1), teile.value(2), id);
        }
        const QString n = namen ? namen(id) : QString();
        return n.isEmpty() ? Rettung::ModellName(QString(), QString(), QString(), id) : n;
    };
    QStringList zeilen;
    for (const Mangel &m : maengel) {
        QString wer;
        // A name that matches none of the tables below is taken for a deletion, so a table added
        // to the exchange needs its own case here.
        const QString &tab = m.tabelle;
        if (tab == QLatin1String("Modelle"))
            wer = uebersetze("the model ^1", "ResMangelModell").replace(QStringLiteral("^1"), modell(m.id));
        else if (tab == QLatin1String("Historie"))
            wer = uebersetze("a history entry of ^1", "ResMangelHistorie")
                      .replace(QStringLiteral("^1"), modell(m.bezug));
        else if (tab == QLatin1String("Ersatzteile"))
            wer = uebersetze("a spare part of ^1", "ResMangelErsatzteil")
                      .replace(QStringLiteral("^1"), modell(b.historieModell.value(m.bezug)));
        else if (tab == QLatin1String("Funktionen"))
            wer = uebersetze("a decoder function of ^1", "ResMangelFunktion")
                      .replace(QStringLiteral("^1"), modell(m.bezug));
        else if (tab == QLatin1String("Lebenslauf"))
            wer = uebersetze("a life-log entry of ^1", "ResMangelLeben")
                      .replace(QStringLiteral("^1"), modell(m.bezug));
        else if (tab == QLatin1String("Kategorien"))
            wer = uebersetze("the category \"^1\"", "ResMangelKategorie")
                      .replace(QStringLiteral("^1"), m.wert);
        else if (tab == QLatin1String("Vorgabewerte"))
            wer = uebersetze("the preset value \"^1\"", "ResMangelVorgabe")
                      .replace(QStringLiteral("^1"), m.wert);
        else
            wer = uebersetze("a deletion of the ID ^1", "ResMangelGeloescht")
                      .replace(QStringLiteral("^1"), m.id);
        // Must be asked before gruppe: an entry without its record has an empty gruppe too and
        // would otherwise be reported as unreadable.
        if (m.ohneBezug) {
            zeilen << (tab == QLatin1String("Ersatzteile")
                           ? uebersetze("^1: left out, as its history entry is not imported",
                                        "ResMangelOhneHistorie")
                           : uebersetze("^1: left out, as its model is not imported",
                                        "ResMangelOhneModell"))
                          .replace(QStringLiteral("^1"), wer);
        } else if (m.gruppe.isEmpty()) {
            zeilen << uebersetze("^1: cannot be read whole and is left out", "ResMangelZeile")
                          .replace(QStringLiteral("^1"), wer);
        } else {
            QString nummer = m.gruppe;
            // "Bild2" leaves "2" for ^2; a column called just "Bild" leaves nothing and gets the
            // text without a number.
            nummer.remove(QStringLiteral("Bild"));
            const QString bild = nummer.isEmpty()
                ? uebersetze("^1: its picture cannot be read and is left out", "ResMangelBildEins")
                      .replace(QStringLiteral("^1"), wer)
                : uebersetze("^1: picture ^2 cannot be read and is left out", "ResMangelBild")
                      .replace(QStringLiteral("^1"), wer)
                      .replace(QStringLiteral("^2"), nummer);
            zeilen << bild;
        }
    }
    return zeilen;
}

} // namespace SyncDatei
