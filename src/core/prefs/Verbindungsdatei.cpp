/*
 * Converts the seven connection fields to and from their bytes and puts such bytes on disk. Lese
 * walks the bytes with a Leser whose position is the only link between fields: nothing marks where
 * a field starts, so the first failed read ends the walk. Schreibe emits the fields in the same
 * order, so a change of order or type in one needs the same change in the other. SchreibeDatei
 * knows nothing of the fields and asks Beschreibbar before it touches the disk.
 */
#include "core/prefs/Verbindungsdatei.h"

#include "framework/Festschreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace Verbindungsdatei {

namespace {

class Leser
{
public:
    explicit Leser(const QByteArray &daten)
        : m_daten(daten)
    {
    }

    // Moves the position and sets wert only on success. The bytes 45 A9 C0 00, for example, are
    // the float 5432.
    bool Zahl(int &wert)
    {
        if (m_pos + 4 > m_daten.size())
            return false;
        const quint32 bits = qFromBigEndian<quint32>(m_daten.constData() + m_pos);
        const double d = std::trunc(static_cast<double>(std::bit_cast<float>(bits)));
        // Truncating a float outside the int range is undefined; such a value is no kind or
        // port that the program ever wrote.
        if (!std::isfinite(d) || d < -2147483648.0 || d >= 2147483648.0)
            return false;
        wert = static_cast<int>(d);
        m_pos += 4;
        return true;
    }

    bool Text(QString &wert)
    {
        if (m_pos + 1 > m_daten.size())
            return false;
        // Without the unsigned step a length byte of C8 could become -56 instead of 200. A length
        // of 0 is valid: it gives an empty text and uses one byte.
        const int n = static_cast<unsigned char>(m_daten.at(m_pos));
        if (m_pos + 1 + n > m_daten.size())
            return false;
        // Stateless makes a character cut off at the end of the field an error instead of a state
        // kept for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder works only when its result is turned into a QString, so the type must be
        // spelled out here: with auto, hasError would be asked before anything was decoded.
        const QString text = utf8(QByteArrayView(m_daten.constData() + m_pos + 1, n));
        if (utf8.hasError())
            return false;
        wert = text;
        m_pos += 1 + n;
        return true;
    }

private:
    // Only a reference, so the byte array must outlive the Leser.
    const QByteArray &m_daten;
    qsizetype m_pos = 0;
};

void schreibeZahl(QByteArray &out, int wert)
{
    const quint32 bits = std::bit_cast<quint32>(static_cast<float>(wert));
    char puffer[4];
    qToBigEndian<quint32>(bits, puffer);
    out.append(puffer, 4);
}

// The caller must have checked the length against MaxTextBytes: 256 bytes would be written with a
// length byte of 0, and a reader would take the text itself for the next fields.
void schreibeText(QByteArray &out, const QByteArray &utf8)
{
    out.append(static_cast<char>(static_cast<unsigned char>(utf8.size())));
    out.append(utf8);
}

// isWritable answers for the running user, and an administrator may pass it on a protected folder;
// the owner's write bit is therefore asked as well.
bool ordnerBeschreibbar(const QString &ordner)
{
    const QFileInfo fi(ordner);
    return fi.isDir() && fi.isWritable() && (fi.permissions() & QFileDevice::WriteOwner);
}

} // namespace

Gelesen Lese(const QByteArray &daten)
{
    Gelesen g;
    Leser l(daten);
    Felder &f = g.felder;
    // Counts a field read whole or marks the reading as broken off. The stand tests below then
    // skip the remaining reads, so a file that ends after the third field gives anzahl 3 and port
    // 0.
    const auto schritt = [&](bool ok) {
        if (ok)
            ++g.anzahl;
        else
            g.stand = Lesestand::Abgebrochen;
        return ok;
    };
    // Each field is read into a temporary first, so that a field read only in part leaves the
    // default in place.
    int zahl = 0;
    QString text;
    if (schritt(l.Zahl(zahl)))
        f.typ = zahl;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Text(text)))
        f.pfad = text;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Text(text)))
        f.name = text;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Text(text)))
        f.host = text;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Zahl(zahl)))
        f.port = zahl;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Text(text)))
        f.user = text;
    if (g.stand == Lesestand::Vollstaendig && schritt(l.Text(text)))
        f.password = text;
    return g;
}

bool Schreibe(const Felder &felder, QByteArray &daten, QString *zuLang)
{
    const QString *texte[] = {&felder.pfad, &felder.name, &felder.host, &felder.user};
    QByteArray utf8[4];
    for (int i = 0; i < 4; ++i) {
        // The limit counts bytes, not characters: 128 letters "ä" make 256 bytes and are refused.
        // daten is still untouched at this point.
        utf8[i] = texte[i]->toUtf8();
        // Cutting a path or a name would make the file name another database.
        if (utf8[i].size() > MaxTextBytes) {
            if (zuLang)
                *zuLang = *texte[i];
            return false;
        }
    }
    QByteArray out;
    // 13 is two floats of 4 bytes and five length bytes, the empty password's among them.
    out.reserve(13 + utf8[0].size() + utf8[1].size() + utf8[2].size() + utf8[3].size());
    schreibeZahl(out, felder.typ);
    schreibeText(out, utf8[0]);
    schreibeText(out, utf8[1]);
    schreibeText(out, utf8[2]);
    schreibeZahl(out, felder.port);
    schreibeText(out, utf8[3]);
    schreibeText(out, QByteArray()); // the password stays in the credential store
    daten = out;
    return true;
}

QString SchluesselbundName(const QString &host, int port, const QString &name, const QString &user)
{
    // Each part encoded, so that no two connections can share a name.
    const auto teil
        = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(teil(user), teil(host), QString::number(port), teil(name));
}

bool Beschreibbar(const QString &pfad)
{
    const QFileInfo fi(pfad);
    // isFile also refuses a folder that stands at the path.
    if (fi.exists())
        return fi.isFile() && fi.isWritable() && (fi.permissions() & QFileDevice::WriteOwner);
    QDir ordner = fi.absoluteDir();
    while (!ordner.exists()) {
        if (!ordner.cdUp())
            return false;
    }
    return ordnerBeschreibbar(ordner.absolutePath());
}

bool SchreibeDatei(const QString &pfad, const QByteArray &daten)
{
    // Asked before mkpath, so that a refused path leaves no new folder behind.
    if (pfad.isEmpty() || !Beschreibbar(pfad))
        return false;
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner))
        return false;
    QSaveFile datei(pfad);
    // A writable file in a folder that takes no new files is still written, in place.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(daten) != daten.size()) {
        datei.cancelWriting();
        return false;
    }
    return Datei::Festschreiben(datei);
}

} // namespace Verbindungsdatei
