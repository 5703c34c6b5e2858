#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTranslator>

// The German texts read straight from translations/gleisbuch_de.ts, so that a test can check
// the catalogue and show a window in German without the compiled one.
class TsUebersetzer : public QTranslator
{
public:
    struct Eintrag
    {
        QString kontext;
        QString quelle;
        QString kommentar; // the constant's name
        QString text;
        bool unfertig = false;
    };

    // Every message of the catalogue, in file order; empty when the file cannot be read whole.
    static QList<Eintrag> Lies();

    TsUebersetzer();

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return m_texte.isEmpty(); }

private:
    QHash<QString, QString> m_texte;
};
