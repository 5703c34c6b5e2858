#include "core/pictures/HilfsroutinenBilder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h wants FILE declared first
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it builds on.
#include <jerror.h>
#include <libdeflate.h>
#include <zlib.h>

namespace Hilfsroutinen {

namespace {

// ---- JPEG ------------------------------------------------------------------------------------

struct JpegFehler
{
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
    // Set in the library's calls, read after the jump back.
    volatile bool beschaedigt = false;
};

[[noreturn]] void jpegAbbruch(j_common_ptr c)
{
    JpegFehler *f = reinterpret_cast<JpegFehler *>(c->err);
    // Out of memory tells nothing of the bytes; anything else the decoder refuses is damage.
    f->beschaedigt
        = c->err->msg_code != JERR_OUT_OF_MEMORY && c->err->msg_code != JERR_NO_BACKING_STORE;
    std::longjmp(f->sprung, 1);
}

void jpegMeldung(j_common_ptr c, int stufe)
{
    // Level -1 is a warning: the decoder goes on over data it found corrupt. Two of them speak of
    // the header's kind, not of damage.
    if (stufe >= 0 || c->err->msg_code == JWRN_JFIF_MAJOR || c->err->msg_code == JWRN_ADOBE_XFORM)
        return;
    JpegFehler *f = reinterpret_cast<JpegFehler *>(c->err);
    f->beschaedigt = true;
    std::longjmp(f->sprung, 1);
}

void jpegStill(j_common_ptr) { }

// The entropy-coded data decoded to the end mark, each block's coefficients and none of the
// inverse transforms: the output an eighth of the size in grey, every row but the last skipped,
// which the library does by decoding the blocks and dropping them. Only what jpeg_* touch lives
// past setjmp, so a jump out of the library skips no destructor.
bool jpegGanz(const unsigned char *daten, size_t laenge)
{
    jpeg_decompress_struct c;
    JpegFehler f;
    c.err = jpeg_std_error(&f.mgr);
    f.mgr.error_exit = jpegAbbruch;
    f.mgr.emit_message = jpegMeldung;
    f.mgr.output_message = jpegStill;
    // A row at an eighth of the widest picture the format holds.
    JSAMPLE zeile[65535 / 8 + 1];
    if (setjmp(f.sprung)) {
        jpeg_destroy_decompress(&c);
        return !f.beschaedigt;
    }
    jpeg_create_decompress(&c);
    // A picture larger than the program decodes at all is not its to judge.
    c.mem->max_memory_to_use = long(BildGrenzeMB) * 1024 * 1024;
    jpeg_mem_src(&c, daten, static_cast<unsigned long>(laenge));
    jpeg_read_header(&c, TRUE);
    c.scale_num = 1;
    c.scale_denom = 8;
    c.out_color_space = JCS_GRAYSCALE;
    c.do_fancy_upsampling = FALSE;
    c.do_block_smoothing = FALSE;
    jpeg_start_decompress(&c);
    if (c.output_width > sizeof zeile) {
        jpeg_destroy_decompress(&c);
        return true;
    }
    if (c.output_height > 1)
        jpeg_skip_scanlines(&c, c.output_height - 1);
    JSAMPROW z = zeile;
    while (c.output_scanline < c.output_height)
        jpeg_read_scanlines(&c, &z, 1);
    // Reads on to the end mark: data left before it is damage too.
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return true;
}

// ---- PNG -------------------------------------------------------------------------------------

quint32 grossEndian(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// The bytes of the filtered rows of a picture of the header's size and kind, in the order the
// zlib stream holds them (all seven passes of an interlaced one); 0 for a header that is none.
qint64 pngRohGroesse(quint32 breite, quint32 hoehe, int tiefe, int farbArt, bool verflochten)
{
    int kanaele = 0;
    switch (farbArt) {
    case 0:
    case 3:
        kanaele = 1;
        break;
    case 2:
        kanaele = 3;
        break;
    case 4:
        kanaele = 2;
        break;
    case 6:
        kanaele = 4;
        break;
    default:
        return 0;
    }
    if (tiefe != 1 && tiefe != 2 && tiefe != 4 && tiefe != 8 && tiefe != 16)
        return 0;
    const auto zeilen = [&](qint64 b, qint64 h) {
        return b < 1 || h < 1 ? 0 : h * (1 + (b * kanaele * tiefe + 7) / 8);
    };
    if (!verflochten)
        return zeilen(breite, hoehe);
    // Adam7: each pass's first column and row, and its steps.
    static const int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 summe = 0;
    for (const auto &p : pass)
        summe += zeilen((qint64(breite) - p[0] + p[2] - 1) / p[2],
                        (qint64(hoehe) - p[1] + p[3] - 1) / p[3]);
    return summe;
}

libdeflate_decompressor *entpacker()
{
    struct Freigabe
    {
        void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
    };
    thread_local std::unique_ptr<libdeflate_decompressor, Freigabe> d(
        libdeflate_alloc_decompressor());
    return d.get();
}

// The image data's zlib stream inflated piece by piece into a small buffer, for a picture whose
// rows are too large to hold: whether it ends where its check sum says, after exactly roh bytes.
bool zlibGanz(const std::vector<QByteArrayView> &idat, qint64 roh)
{
    z_stream z {};
    if (inflateInit(&z) != Z_OK)
        return true; // no memory: nothing to judge by
    unsigned char aus[1 << 16];
    qint64 gesamt = 0;
    int r = Z_OK;
    for (size_t i = 0; i < idat.size() && r == Z_OK; ++i) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(idat[i].data()));
        z.avail_in = uInt(idat[i].size());
        while (r == Z_OK && (z.avail_in > 0 || z.avail_out == 0)) {
            z.next_out = aus;
            z.avail_out = sizeof aus;
            r = inflate(&z, Z_NO_FLUSH);
            gesamt += qint64(sizeof aus - z.avail_out);
            if (r == Z_BUF_ERROR && z.avail_in == 0)
                r = Z_OK; // wants the next chunk
        }
    }
    inflateEnd(&z);
    return r == Z_STREAM_END && gesamt == roh;
}

// Every chunk whole and matching its CRC, up to IEND, which ends the bytes; the image data's
// zlib stream inflating by its own check to exactly the rows the header gives.
bool pngGanz(const unsigned char *p, size_t n, std::vector<unsigned char> &puffer)
{
    size_t i = 8;
    qint64 roh = 0;
    std::vector<QByteArrayView> idat;
    size_t idatBytes = 0;
    bool ende = false;
    while (!ende) {
        if (n - i < 12)
            return false;
        const quint32 laenge = grossEndian(p + i);
        if (laenge > 0x7FFFFFFFu || n - i - 12 < laenge)
            return false;
        const unsigned char *typ = p + i + 4;
        const unsigned char *inhalt = p + i + 8;
        if (libdeflate_crc32(0, typ, 4 + size_t(laenge)) != grossEndian(inhalt + laenge))
            return false;
        if (std::memcmp(typ, "IHDR", 4) == 0) {
            if (i != 8 || laenge != 13)
                return false;
            roh = pngRohGroesse(grossEndian(inhalt), grossEndian(inhalt + 4), inhalt[8], inhalt[9],
                                inhalt[12] == 1);
            if (roh <= 0)
                return false;
        } else if (std::memcmp(typ, "IDAT", 4) == 0) {
            idat.emplace_back(reinterpret_cast<const char *>(inhalt), qsizetype(laenge));
            idatBytes += laenge;
        } else if (std::memcmp(typ, "IEND", 4) == 0) {
            ende = true;
        }
        i += 12 + size_t(laenge);
    }
    if (roh <= 0 || idat.empty() || i != n)
        return false;
    // The rows held whole up to the size of a large photograph's: libdeflate inflates a stream
    // at once, at twice zlib's pace.
    if (roh > qint64(64) * 1024 * 1024)
        return zlibGanz(idat, roh);
    const unsigned char *strom = idat.front().size() == qsizetype(idatBytes)
        ? reinterpret_cast<const unsigned char *>(idat.front().data())
        : nullptr;
    std::vector<unsigned char> zusammen;
    if (!strom) {
        zusammen.reserve(idatBytes);
        for (const QByteArrayView &v : idat)
            zusammen.insert(zusammen.end(), v.begin(), v.end());
        strom = zusammen.data();
    }
    if (puffer.size() < size_t(roh))
        puffer.resize(size_t(roh));
    size_t heraus = 0;
    const libdeflate_result r = libdeflate_zlib_decompress(entpacker(), strom, idatBytes,
                                                           puffer.data(), size_t(roh), &heraus);
    return r == LIBDEFLATE_SUCCESS && heraus == size_t(roh);
}

} // namespace

bool BildDatenGanz(QByteArrayView daten, std::vector<unsigned char> &puffer)
{
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *p = reinterpret_cast<const unsigned char *>(daten.data());
    const size_t n = size_t(daten.size());
    if (n >= 8 && std::memcmp(p, png, 8) == 0)
        return pngGanz(p, n, puffer);
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
        return jpegGanz(p, n);
    return true;
}

} // namespace Hilfsroutinen
