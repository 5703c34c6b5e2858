#pragma once

#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "core/sync/Synchronisieren.h"

// The exchange on a fresh database of the parameter's kind, the clock fixed at jetzt.
class SyncTest : public ModelleAktionenTest
{
protected:
    Synchronisieren::Zustand z;

    QString Befehl(const QString &name, const QString &parameter = QString())
    {
        return Synchronisieren::Synchronisiere(frisch->db, z,
                                               s("<%1>%2</%1>").arg(name, parameter));
    }
    // Time stamp now, comparison time as given (no date: every row not stamped now).
    void Beginne(const char *abgleich = "1970-01-01 00:00:00 +0000", bool reset = false)
    {
        ASSERT_EQ(Befehl(s("TesteVerbindung")), s("<MML><VerbindungOK></MML>"));
        ASSERT_EQ(Befehl(s("GlobalReset"), reset ? s("1") : s("0")),
                  s("<MML><GlobalResetOK></MML>"));
        ASSERT_EQ(Befehl(s("AbgleichZeit"), s(abgleich)), s("<MML><AbgleichZeitOK></MML>"));
    }
    // The rows of a get answer (without envelope and piece marker).
    static QStringList Zeilen(const QString &antwort)
    {
        QString inhalt = antwort;
        if (inhalt.startsWith(s("<MML>")))
            inhalt = inhalt.mid(5, inhalt.size() - 11);
        if (inhalt.isEmpty())
            return {};
        QStringList z = inhalt.split(Synchronisieren::Zeile);
        if (z.last() == s("<Finish>") || z.last() == s("<Continue>"))
            z.removeLast();
        return z;
    }
    static QString Reihe(const QStringList &felder) { return felder.join(Synchronisieren::Spalte); }

    // The fields of a model row the desktop sends: all of the phone's layout.
    static qsizetype GesendeteModellFelder()
    {
        return Synchronisieren::FindeTabelle(s("Modelle"))->felder.size();
    }

    // A received model row of n fields with neutral values, then the given positions.
    static QStringList ModellFelder(const QString &id, int n = 90)
    {
        const Synchronisieren::Tabelle &t = *Synchronisieren::FindeTabelle(s("Modelle"));
        QStringList f;
        for (int i = 0; i < n; ++i) {
            switch (t.felder.at(i).aus) {
            case Synchronisieren::Aus::Text:
                f << QString();
                break;
            case Synchronisieren::Aus::Ganz:
            case Synchronisieren::Aus::Gleit:
            case Synchronisieren::Aus::Flag:
                f << s("0");
                break;
            case Synchronisieren::Aus::Kategorie:
                f << s("-undefined-");
                break;
            case Synchronisieren::Aus::Bild:
                f << QString();
                break;
            default:
                f << s("2024-01-02 03:04:05 +0000");
            }
        }
        f[0] = id;
        return f;
    }
    static QString JpegText(QColor farbe, int w = 64, int h = 48)
    {
        QImage bild(w, h, QImage::Format_RGB32);
        bild.fill(farbe);
        QByteArray daten;
        QBuffer b(&daten);
        b.open(QIODevice::WriteOnly);
        bild.save(&b, "JPEG", 95);
        return QString::fromLatin1(daten.toBase64());
    }
    QString Text(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return Roh(tabelle, id, spalte).toString();
    }
    QDateTime Datum(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return gb::DatumAusWert(Roh(tabelle, id, spalte));
    }
};
