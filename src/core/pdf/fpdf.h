#pragma once

#include "core/pdf/PdfKodierung.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Values kept in the order they were added, each under a text key.
template<typename T> class PdfSammlung
{
public:
    bool contains(const QString &key) const { return m_index.contains(key); }
    T *value(const QString &key)
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_werte[*it].second;
    }
    const T *value(const QString &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_werte[*it].second;
    }
    // Adds the value at the end, or replaces the one under the key in its place.
    void insert(const QString &key, T wert)
    {
        const auto it = m_index.constFind(key);
        if (it != m_index.cend()) {
            m_werte[*it].second = std::move(wert);
            return;
        }
        m_index.insert(key, m_werte.size());
        m_werte.append({key, std::move(wert)});
    }
    qsizetype size() const { return m_werte.size(); }
    bool isEmpty() const { return m_werte.isEmpty(); }
    const QString &keyAt(qsizetype i) const { return m_werte[i].first; }
    T &at(qsizetype i) { return m_werte[i].second; }
    const T &at(qsizetype i) const { return m_werte[i].second; }
    void clear()
    {
        m_werte.clear();
        m_index.clear();
    }

private:
    QList<std::pair<QString, T>> m_werte;
    QHash<QString, qsizetype> m_index;
};

// Character widths by code 0..255, in thousandths of the font size.
using PdfBreiten = std::array<int, 256>;

// A font of the document: one of the standard fonts, numbered in order of first use.
struct PdfSchrift
{
    qint64 i = 0; // pages name it "/F" + i
    QString type; // "core"
    QString name; // PostScript name
    int up = -100; // underline position, thousandths of the size
    int ut = 50; // underline thickness
    std::shared_ptr<const PdfBreiten> cw;
    qint64 n = 0; // object number, given when the file is written
};

// An image of the document: read from a JPEG or PNG file, or a picture held in memory.
struct PdfBild
{
    qint64 w = 0; // pixels
    qint64 h = 0;
    QString cs; // DeviceGray, DeviceRGB, DeviceCMYK or Indexed
    int bpc = 8;
    QString f; // decode filter; empty: none
    QString parms; // the whole /DecodeParms entry; empty: none
    QByteArray pal;
    QList<int> trns;
    QByteArray data; // exactly as the image object's stream carries it
    qint64 i = 0; // pages name it "/I" + i
    qint64 n = 0; // object number, given when the file is written
};

// What a JPEG frame header says.
struct PdfJpegGroesse
{
    int bits = 0;
    int height = 0;
    int width = 0;
    int channels = 0;
};

// A clickable area of a page, in points from the bottom-left corner (y is the top edge).
struct PdfLinkBereich
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    QString link; // a URI or the id of an internal link target
};

// Where an internal link leads; no page until SetLink gives one.
struct PdfLinkZiel
{
    qint64 page = 0;
    double y = 0;
};

// A cell border: the number 1 (a frame), another number (none), or letters L, T, R, B.
struct PdfRahmen
{
    PdfRahmen(int zahl = 0);
    PdfRahmen(const QString &text);
    bool istZahl = true;
    int zahl = 0;
    QString text;
};

// A PDF 1.3 document built in memory from drawing calls and written by Output. Positions cross
// the interface in user units from the top-left corner of the page, y growing downwards.
// Problems are shown through Error and the call goes on; nothing is thrown.
class fpdf
{
public:
    explicit fpdf(const QString &orientation = QStringLiteral("P"),
                  const QString &unit = QStringLiteral("mm"),
                  const QString &format = QStringLiteral("a4"), double width = 0,
                  double height = 0);
    virtual ~fpdf();
    fpdf(const fpdf &) = delete;
    fpdf &operator=(const fpdf &) = delete;

    // Opens a file the program has written with the desktop's application for it. Tests replace
    // it; an empty function restores the desktop's.
    static void SetzeDateiOeffner(std::function<void(const QString &pfad)> oeffner);

    // Set-up
    virtual void SetMargins(double left, double top, double right = -1);
    virtual void Open();
    virtual void Close();
    virtual void SetDisplayMode(const QString &zoom,
                                const QString &layout = QStringLiteral("continuous"));
    virtual void SetAutoPageBreak(bool autoBreak, qint64 margin = 0);
    virtual void SetCompression();
    virtual void Error(const QString &message);
    virtual QString fNum(double value, const QString &pattern);

    // Pages and graphics state
    virtual void SetDrawColor(int red, int green = -1, int blue = -1);
    virtual void SetFillColor(int red, int green = -1, int blue = -1);
    virtual void SetTextColor(int red, int green = -1, int blue = -1);
    virtual void SetLineWidth(double width);
    virtual void AddPage(const QString &orientation = QString());
    virtual void BeginPage(const QString &orientation);
    virtual void endpage();
    virtual void Header();
    virtual void Footer();

    // Serialisation and output
    virtual void out(const QString &line);
    virtual void out(const QByteArray &line); // bytes pass unchanged
    void out(const char *line) { out(QByteArray(line)); }
    virtual void newobj();
    virtual void putstream(const QByteArray &data);
    virtual QString escape(const QString &text);
    virtual QString textstring(const QString &text);
    virtual void putheader();
    virtual void putpages();
    virtual void putresources();
    virtual void putfonts();
    virtual void putimages();
    virtual void putresourcedict();
    virtual void putxobjectdict();
    virtual void putinfo();
    virtual void putcatalog();
    virtual void puttrailer();
    virtual void enddoc();
    // Returns whether the file was written (destination "F") or the document is in buffer ("S").
    virtual bool Output(const QString &name = QString(), const QString &dest = QStringLiteral("F"));

    // Fonts
    virtual void SetFont(const QString &family, const QString &style = QString(), int size = 0);
    virtual void SetFontSize(int size);
    virtual double GetStringWidth(const QString &text);
    virtual void AddFont(const QString &family, const QString &style = QString(),
                         const QString &file = QString());
    virtual void SetEnconding(PdfKodierung encoding);

    // Drawing, positions, links, document information
    virtual void Line(double x1, double y1, double x2, double y2);
    virtual void Rect(double x, double y, double w, double h, const QString &style = QString());
    virtual void Text(double x, double y, const QString &txt);
    virtual QString dounderline(double x, double y, const QString &txt);
    virtual qint64 substr_count(const QString &haystack, const QString &needle);
    virtual void SetX(double x);
    virtual double GetX();
    virtual void SetY(double y);
    virtual double GetY();
    virtual void SetXY(double x, double y);
    virtual void Ln(double h = 0);
    virtual void SetLeftMargin(double margin);
    virtual void SetRightMargin(double margin);
    virtual void SetTopMargin(double margin);
    virtual void SetTitle(const QString &text);
    virtual void SetSubject(const QString &text);
    virtual void SetAuthor(const QString &text);
    virtual void SetKeywords(const QString &text);
    virtual void SetCreator(const QString &text);
    virtual void AliasNbPages(const QString &alias = QStringLiteral("{nb}"));
    virtual qint64 PageNo();
    virtual QString AddLink();
    virtual void SetLink(const QString &link, double y = 0, qint64 page = -1);
    virtual void Link(double x, double y, double w, double h, const QString &link);

    // Text cells and flowing text
    virtual void Cell(double w, double h = 0, const QString &txt = QString(),
                      const PdfRahmen &border = 0, int ln = 0, const QString &align = QString(),
                      int fill = 0, const QString &link = QString());
    virtual void MultiCell(double w, double h, const QString &txt, const PdfRahmen &border = 0,
                           const QString &align = QStringLiteral("J"), int fill = 0);
    virtual void Write(double h, const QString &txt, const QString &link = QString());
    virtual bool AcceptPageBreak();

    // Images
    virtual void Image(const QString &file, double x, double y, double w = 0, double h = 0,
                       const QString &type = QString(), const QString &link = QString());
    virtual std::optional<PdfBild> parseJPG(const QString &file);
    virtual std::optional<PdfBild> parsePNG(const QString &file);

    // Compression
    virtual QByteArray gzcompress(const QByteArray &data);

    // Properties
    qint64 Page = 0;
    qint64 n = 2;
    QList<qint64> offsets; // by object number
    QByteArray buffer;
    QList<QByteArray> pages; // by page number; entry 0 unused
    int state = 0; // 0 created, 1 open, 2 page in progress, 3 finished
    PdfSammlung<QString> CoreFonts;
    bool Compress = true;
    QString DefOrientation = QStringLiteral("P");
    QString CurOrientation;
    QSet<qint64> OrientationChanges; // pages whose orientation is not the default
    double k = 1;
    double fwPt = 0;
    double fhPt = 0;
    double fw = 0;
    double fh = 0;
    double wPt = 0;
    double hPt = 0;
    double w = 0;
    double h = 0;
    double lMargin = 0;
    double tMargin = 0;
    double rMargin = 0;
    double bMargin = 0;
    double cMargin = 0;
    double x = 0;
    double y = 0;
    double lasth = 0;
    double LineWidth = 0;
    PdfSammlung<std::shared_ptr<PdfSchrift>> Fonts;
    QList<int> diffs;
    PdfSammlung<PdfBild> Images;
    QHash<qint64, QList<PdfLinkBereich>> PageLinks;
    PdfSammlung<PdfLinkZiel> links;
    bool Underline = false;
    std::shared_ptr<PdfSchrift> CurrentFont;
    bool InFooter = false;
    QString ZoomMode = QStringLiteral("fullpage");
    QString AliasNbPagesText = QStringLiteral("{nb}"); // the property AliasNbPages
    QString Title;
    QString Subject;
    QString Author;
    QString Keywords;
    QString Creator;
    QString LayoutMode = QStringLiteral("continuous");
    QString DrawColor;
    QString FillColor;
    QString TextColor;
    bool ColorFlag = false;
    double ws = 0;
    QString FontFamily;
    QString FontStyle;
    int FontSizePt = 12;
    QString PDFVersion = QStringLiteral("1.3");
    QHash<QString, std::shared_ptr<const PdfBreiten>> CharWidths;
    double FontSize = 0;
    bool AutoPageBreak = true;
    double PageBreakTrigger = 0;
    QString REZOVersion = QStringLiteral("8.03.11");
    QList<QByteArray> FontFiles;
    PdfKodierung InternalEncoding = PdfKodierung::UTF8;
    QHash<QString, QByteArray> kCTs; // width tables in their text form
    qint64 PicCount = 0;

protected:
    // Makes sure page content can be written: opens a page when none is open yet, refuses (and
    // says so) once the document is finished.
    bool SeiteBereit();
    // One line of page content, only while a page is in progress.
    QByteArray Zahl(double value, int decimals = 2) const;
    QByteArray Kodiert(const QString &text) const;
    QByteArray TextstringBytes(const QString &text) const;
    // A document-information string that PDF readers show as given.
    QByteArray InfoString(const QString &text) const;
    // The drawing operator of an image already registered.
    void PlatziereBild(const PdfBild &bild, double x, double y, double w, double h,
                       const QString &link = QString());
    double Breite(char32_t zeichen, int ersatzCode) const;

private:
    static void OeffneDatei(const QString &pfad);
    bool LoadCharTable(const QString &key);
    std::optional<PdfJpegGroesse> GetImageSize(const QByteArray &daten);
    int jpegnextmarker(const QByteArray &daten, qsizetype &pos);
    bool SchriftGewaehlt(const QString &txt);
    QByteArray SchriftZeile(qint64 nummer, int size) const;
};
