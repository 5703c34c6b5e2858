#pragma once

#include "core/pictures/BildAuftrag.h"
#include "core/queries/Abgleich.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class ModellBearbeiten;
class QMimeData;
class QTimer;

// The model editor's documents page: the list of the model's links, files, pictures and notes
// with the texts as it read them, the inserts of the four kinds (a picture encoded on a worker
// first), the edits written back beside other clients' writes, deleting, and opening a
// document by its kind.
class ModellBearbeitenDokumente
{
public:
    explicit ModellBearbeitenDokumente(ModellBearbeiten &editor);

    // Binds the list and the page's buttons; once, when the controls exist.
    void Verbinde();
    void ErstelleListe();

    void EinfuegeURL();
    void EinfuegeURL(const QString &titel, const QString &text, const QString &adresse);
    void EinfuegeDatei();
    void EinfuegeDatei(const QString &pfad);
    void EinfuegeBild();
    // A picture file as a document: the picture is encoded on a worker and the row written with
    // it once that is done; a picture that fails to encode is named and nothing is written.
    void EinfuegeBild(const QString &pfad);
    // Whether picture documents are still being encoded.
    bool BilderOffen() const;
    // Writes the picture documents whose encoding has ended; with warten all of them, waiting.
    void BilderSpeichern(bool warten);
    void EinfuegeNotiz();
    void EinfuegeNotiz(const QString &titel, const QString &text, const QString &rtf);
    // Writes the row back whose cell was edited.
    void ListeAendern(int zeile);
    void Loesche();
    void Oeffne();
    // A drop on the list: true when it carried text or files.
    bool DropObject(const QMimeData *daten);

    // Set by an edit or a drop on the list, cleared by each load.
    bool Dirty = false;

    // The link and note dialogs (URLEingabe, NotizBearbeiten unless replaced; an empty set
    // puts them back). Each returns false when cancelled.
    struct Dialoge
    {
        std::function<bool(QString &titel, QString &adresse, QString &text)> link;
        std::function<bool(QString &titel, QString &text, QString &rtf)> notiz;
    };
    static void SetzeDialoge(Dialoge d);

    static QString ResDokuWeg();
    static QString ResDokuGeloescht();

private:
    void SetzeEditierbar();
    void PfadNeuZuordnung(const QString &alterPfad);
    // A document another client deleted since the list was read: told, and the list read
    // again (later when called from inside an edit of the list).
    void Weg(const QString &text, bool spaeter);

    ModellBearbeiten &m_e;
    std::map<QString, Abgleich::Basis> m_geladen; // the documents as the list read them
    struct BildAuftragDoku
    {
        QString modellID; // the model shown when it was chosen
        QString pfad;
        BildAuftrag auftrag;
    };
    std::vector<BildAuftragDoku> m_bilder; // in the order chosen
    QTimer *m_timer = nullptr;
};
