#include "engine/assets/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

namespace engine {

namespace {

// Bands of at least this many pixels; a picture smaller than two bands is written on the calling thread.
constexpr std::size_t kBandPixels = 256 * 1024;
constexpr unsigned kMaxThreads = 8;
// Deflate's fastest level: pictures are written to be sent, and the time matters more than the last bytes.
constexpr int kLevel = 1;

void put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

bool opaque(const Texture& t) {
    const std::uint8_t* p = t.pixels().data();
    const std::size_t n = t.pixels().size();
    std::uint8_t all = 0xff;
    for (std::size_t i = 3; i < n; i += 4) all &= p[i];
    return all == 0xff;
}

std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

/// Row y as PNG scanline bytes: the filter type, then the Paeth-filtered samples (`channels` of each
/// RGBA pixel).
template <int Channels>
void filterRow(const Texture& t, int y, std::uint8_t* line) {
    const int w = t.width();
    const std::uint8_t* cur = t.pixels().data() + static_cast<std::size_t>(y) * w * 4;
    const std::uint8_t* up = y > 0 ? cur - static_cast<std::size_t>(w) * 4 : nullptr;
    *line++ = 4;  // Paeth
    if (!up) {
        // No row above: Paeth is the left neighbour's difference.
        for (int c = 0; c < Channels; ++c) line[c] = cur[c];
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < Channels; ++c)
                line[x * Channels + c] = static_cast<std::uint8_t>(cur[x * 4 + c] - cur[(x - 1) * 4 + c]);
        return;
    }
    for (int c = 0; c < Channels; ++c) line[c] = static_cast<std::uint8_t>(cur[c] - up[c]);
    for (int x = 1; x < w; ++x) {
        const std::uint8_t* p = cur + x * 4;
        const std::uint8_t* u = up + x * 4;
        for (int c = 0; c < Channels; ++c)
            line[x * Channels + c] = static_cast<std::uint8_t>(p[c] - paeth(p[c - 4], u[c], u[c - 4]));
    }
}

struct Band {
    int first = 0, end = 0;  // rows [first, end)
    bool last = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    uLong crc = 0;
    std::size_t rawBytes = 0;
    bool ok = false;
};

/// Filters and deflates the band's rows into raw deflate data ending on a byte boundary (sync flush), or
/// closing the stream for the last band.
template <int Channels>
void deflateBand(const Texture& t, Band& band) {
    z_stream zs{};
    if (deflateInit2(&zs, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    try {
        const std::size_t lineBytes = 1 + static_cast<std::size_t>(t.width()) * Channels;
        std::vector<std::uint8_t> line(lineBytes);
        std::vector<std::uint8_t>& out = band.deflated;
        out.resize(std::max<std::size_t>(lineBytes * static_cast<std::size_t>(band.end - band.first) / 4,
                                         64 * 1024));
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        bool failed = false;
        for (int y = band.first; y < band.end && !failed; ++y) {
            filterRow<Channels>(t, y, line.data());
            band.adler = adler32(band.adler, line.data(), static_cast<uInt>(lineBytes));
            zs.next_in = line.data();
            zs.avail_in = static_cast<uInt>(lineBytes);
            const int flush = y + 1 < band.end ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
            for (;;) {
                if (zs.avail_out == 0) {
                    const std::size_t used = out.size();
                    out.resize(used + used / 2);
                    zs.next_out = out.data() + used;
                    zs.avail_out = static_cast<uInt>(out.size() - used);
                }
                const int r = deflate(&zs, flush);
                if (r == Z_STREAM_ERROR) {
                    failed = true;
                    break;
                }
                if (flush == Z_FINISH) {
                    if (r == Z_STREAM_END) break;
                    continue;
                }
                if (zs.avail_in == 0 && zs.avail_out > 0) break;
            }
        }
        band.rawBytes = lineBytes * static_cast<std::size_t>(band.end - band.first);
        if (!failed) {
            out.resize(static_cast<std::size_t>(zs.next_out - out.data()));
            band.crc = crc32(0, out.data(), static_cast<uInt>(out.size()));
            band.ok = true;
        }
    } catch (const std::exception&) {
        band.ok = false;
    }
    deflateEnd(&zs);
}

void runBands(const Texture& t, std::vector<Band>& bands, bool rgb) {
    auto work = [&t, rgb](Band& b) { rgb ? deflateBand<3>(t, b) : deflateBand<4>(t, b); };
    std::vector<std::thread> helpers;
    helpers.reserve(bands.size());
    // The calling thread takes the first band; a thread that cannot start leaves its band to it as well.
    std::vector<Band*> mine;
    mine.reserve(bands.size());  // nothing below may throw once a helper runs
    mine.push_back(&bands[0]);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        try {
            helpers.emplace_back(work, std::ref(bands[i]));
        } catch (const std::exception&) {
            mine.push_back(&bands[i]);
        }
    }
    for (Band* b : mine) work(*b);
    for (auto& h : helpers) h.join();
}

}  // namespace

std::vector<std::uint8_t> encodePngFast(const Texture& texture) {
    std::vector<std::uint8_t> out;
    if (texture.empty()) return out;
    try {
        const bool rgb = opaque(texture);
        const int w = texture.width(), h = texture.height();
        const std::size_t pixels = static_cast<std::size_t>(w) * h;
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
        const std::size_t byBands = std::max<std::size_t>(pixels / kBandPixels, 1);
        const int count =
            static_cast<int>(std::min<std::size_t>({byBands, threads, static_cast<std::size_t>(h)}));
        std::vector<Band> bands(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            bands[i].first = static_cast<int>(static_cast<std::int64_t>(h) * i / count);
            bands[i].end = static_cast<int>(static_cast<std::int64_t>(h) * (i + 1) / count);
            bands[i].last = i + 1 == count;
        }
        runBands(texture, bands, rgb);

        std::size_t data = 2 + 4;  // zlib header and Adler-32
        uLong adler = adler32(0, nullptr, 0);
        for (const Band& b : bands) {
            if (!b.ok) return {};
            data += b.deflated.size();
            adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.rawBytes));
        }
        if (data > 0x7fffffffu) return {};

        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        out.resize(8 + (8 + 13 + 4) + (8 + data + 4) + (8 + 4));
        std::uint8_t* p = out.data();
        std::memcpy(p, kSignature, 8);
        p += 8;
        // IHDR
        put32(p, 13);
        std::memcpy(p + 4, "IHDR", 4);
        put32(p + 8, static_cast<std::uint32_t>(w));
        put32(p + 12, static_cast<std::uint32_t>(h));
        p[16] = 8;                  // bits per sample
        p[17] = rgb ? 2 : 6;        // RGB or RGBA
        p[18] = p[19] = p[20] = 0;  // deflate, adaptive filtering, no interlace
        put32(p + 21, static_cast<std::uint32_t>(crc32(0, p + 4, 17)));
        p += 25;
        // IDAT: the zlib header, the bands, the Adler-32 of everything filtered
        put32(p, static_cast<std::uint32_t>(data));
        std::uint8_t* idat = p + 4;
        std::memcpy(idat, "IDAT", 4);
        idat[4] = 0x78;  // deflate, 32 KiB window
        idat[5] = 0x01;  // fastest level; header check bits
        uLong crc = crc32(0, idat, 6);
        p = idat + 6;
        for (const Band& b : bands) {
            std::memcpy(p, b.deflated.data(), b.deflated.size());
            p += b.deflated.size();
            crc = crc32_combine(crc, b.crc, static_cast<z_off_t>(b.deflated.size()));
        }
        put32(p, static_cast<std::uint32_t>(adler));
        crc = crc32(crc, p, 4);
        put32(p + 4, static_cast<std::uint32_t>(crc));
        p += 8;
        // IEND
        put32(p, 0);
        std::memcpy(p + 4, "IEND", 4);
        put32(p + 8, static_cast<std::uint32_t>(crc32(0, p + 4, 4)));
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

}  // namespace engine
