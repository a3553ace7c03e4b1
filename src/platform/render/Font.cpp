#include "platform/render/Font.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/Log.h"

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;
constexpr float kBakePixels = 56.0f;  // pixel height of one line in the atlas
constexpr int kPadding = 8;           // atlas pixels between glyphs

struct Range {
    int first;
    int count;
};
// Printable ASCII, Latin-1, dashes and quotes, the ellipsis, the euro sign and arrows.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2013, 20}, {0x20AC, 1}, {0x2190, 4}};
}  // namespace

const char* Font::defaultPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Font& Font::defaultFont() {
    static Font font(defaultPath());
    return font;
}

Font::Font(const std::string& ttfPath) {
    std::ifstream in(ttfPath, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    atlas_ = std::make_shared<Image>(4, 4, glm::u8vec4(255, 255, 255, 0));
    if (ttf.empty()) {
        Log::error("font {}: file missing or empty; text will not show", ttfPath);
        return;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::error("font {}: not a TrueType font; text will not show", ttfPath);
        return;
    }
    std::vector<unsigned char> alpha(size_t(kAtlasWidth) * kAtlasHeight);
    stbtt_pack_context pack;
    // Wide padding keeps neighbouring glyphs apart in the smaller mip levels that small text samples;
    // the mipmaps do the filtering oversampling would.
    stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, kAtlasHeight, 0, kPadding, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    for (const Range& r : kRanges) packed.emplace_back(r.count);
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range pr{};
        pr.font_size = kBakePixels;
        pr.first_unicode_codepoint_in_range = kRanges[i].first;
        pr.num_chars = kRanges[i].count;
        pr.chardata_for_range = packed[i].data();
        ranges.push_back(pr);
    }
    const int ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(), int(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!ok) Log::warn("font {}: atlas too small, some glyphs are missing", ttfPath);

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float line = float(ascent - descent);
    ascent_ = float(ascent) / line;
    lineGap_ = float(gap) / line;

    // The atlas as white with coverage in alpha, so text takes its colour from the material: an alpha
    // mask, 1 MiB here and on the GPU where RGBA took 4.
    auto image = std::make_shared<Image>(Image::alphaMask(kAtlasWidth, kAtlasHeight, std::move(alpha)));
    image->repeat = false;
    image->freeAfterUpload = true;
    atlas_ = image;

    for (size_t r = 0; r < std::size(kRanges); ++r) {
        for (int i = 0; i < kRanges[r].count; ++i) {
            const uint32_t cp = uint32_t(kRanges[r].first + i);
            if (cp != ' ' && stbtt_FindGlyphIndex(&info, int(cp)) == 0) continue;
            float px = 0, py = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed[r].data(), kAtlasWidth, kAtlasHeight, i, &px, &py, &q, 0);
            // stb gives pixels with y down from the baseline; glyphs here are y up in line units.
            Glyph g;
            const float s = 1.0f / kBakePixels;
            g.x0 = q.x0 * s;
            g.x1 = q.x1 * s;
            g.y0 = -q.y1 * s;
            g.y1 = -q.y0 * s;
            g.u0 = q.s0;
            g.u1 = q.s1;
            // Images are uploaded bottom row first, so a row at the top has v near 1.
            g.v0 = 1.0f - q.t1;
            g.v1 = 1.0f - q.t0;
            g.advance = px * s;
            glyphs_[cp] = g;
        }
    }
}

const Font::Glyph* Font::glyph(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

std::vector<uint32_t> Font::decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back('?');
            ++i;
            continue;
        }
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (bad) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}
