#pragma once
// A font baked into a texture atlas with stb_truetype: printable ASCII, Latin-1 and a few typographic
// signs. Metrics are in line units: one unit is the height from the lowest descender to the highest
// ascender. Text meshes use it; the immediate-mode interface loads the same file into Dear ImGui.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Image.h"

class Font {
  public:
    struct Glyph {
        // Quad relative to the pen on the baseline, y up (line units).
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Atlas uv, texture convention (v = 0 at the bottom of the picture).
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;  // line units
    };

    // DejaVu Sans, loaded on first use. A missing font file logs once and gives a font without glyphs.
    static Font& defaultFont();
    static const char* defaultPath();

    explicit Font(const std::string& ttfPath);
    bool valid() const { return !glyphs_.empty(); }
    // nullptr for a code point the font does not hold (drawn as '?').
    const Glyph* glyph(uint32_t codepoint) const;
    float ascent() const { return ascent_; }  // line units above the baseline
    float lineGap() const { return lineGap_; }
    const std::shared_ptr<Image>& atlas() const { return atlas_; }

    // Code points of UTF-8 text; malformed bytes read as '?'.
    static std::vector<uint32_t> decodeUtf8(const std::string& text);

  private:
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::shared_ptr<Image> atlas_;
    float ascent_ = 0.8f;
    float lineGap_ = 0.0f;
};
