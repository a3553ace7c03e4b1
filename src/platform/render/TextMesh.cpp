/*
 * Turns a string into a mesh of textured quads, one per visible glyph of the default font. The
 * public fields can be changed freely: mesh() compares them with the values used for the last
 * build and rebuilds only on a difference, and size() goes through mesh() to be current too.
 * Layout works in line units, where one line is 1 high, and multiplies by the scale only when
 * writing vertices and the final size. Colour lives in the material, so changing it never rebuilds
 * the mesh.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/render/Font.h"

namespace {
// Horizontal and vertical share of the block that lies left of / below the anchor point.
float anchorX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
// Upper anchors, the default case, give 1 because the whole block hangs below the point.
float anchorY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 0.0f;
        default:
            return 1.0f;
    }
}
}  // namespace

const std::shared_ptr<Mesh>& TextMesh::mesh() {
    // Each field that rebuild() reads needs a built copy compared here, or a change to it would
    // leave the old mesh in place.
    if (!mesh_ || builtText_ != text || builtCharacterSize_ != characterSize || builtFontSize_ != fontSize ||
        builtLineSpacing_ != lineSpacing || builtAnchor_ != anchor || builtAlignment_ != alignment ||
        builtOffsetZ_ != offsetZ)
        rebuild();
    return mesh_;
}

const std::shared_ptr<Material>& TextMesh::material() {
    if (!material_) {
        material_ = Material::makeUnlit(color);
        material_->transparent = true;
        material_->doubleSided = true;
        material_->mainTexture = Font::defaultFont().atlas();
    }
    // Copied on each call, so a changed colour reaches the existing material.
    material_->color = color;
    return material_;
}

glm::vec2 TextMesh::size() {
    mesh();
    return size_;
}

void TextMesh::rebuild() {
    builtText_ = text;
    builtCharacterSize_ = characterSize;
    builtFontSize_ = fontSize;
    builtLineSpacing_ = lineSpacing;
    builtAnchor_ = anchor;
    builtAlignment_ = alignment;
    builtOffsetZ_ = offsetZ;
    // The Mesh object is reused, so anyone already holding the shared pointer sees the new text.
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.uvs.clear();
    m.colors.clear();
    m.indices.clear();

    const Font& font = Font::defaultFont();
    const float scale = characterSize * float(fontSize > 0 ? fontSize : 10) / 10.0f;
    const float advanceY = lineSpacing * (1.0f + font.lineGap());

    // Split into lines of code points and measure each (line units).
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t cp : Font::decodeUtf8(text)) {
        if (cp == '\n') {
            lines.emplace_back();
        } else if (cp != '\r') {
            lines.back().push_back(cp);
        }
    }
    // A tab borrows the space glyph, and a character the font lacks shows as '?'. The result can
    // still be null if '?' is missing too; both loops below then skip the character.
    auto glyphOf = [&](uint32_t cp) {
        if (cp == '\t') cp = ' ';
        const Font::Glyph* g = font.glyph(cp);
        return g ? g : font.glyph('?');
    };
    std::vector<float> widths;
    float blockWidth = 0.0f;
    for (const auto& line : lines) {
        float w = 0.0f;
        for (uint32_t cp : line)
            if (const Font::Glyph* g = glyphOf(cp)) w += g->advance * (cp == '\t' ? 4.0f : 1.0f);
        widths.push_back(w);
        blockWidth = std::max(blockWidth, w);
    }
    // The first line adds 1 and each further line adds advanceY: three lines at 1.2 make 3.4.
    const float blockHeight = 1.0f + advanceY * float(lines.size() - 1);
    size_ = glm::vec2(blockWidth, blockHeight) * scale;

    const float left = -anchorX(anchor) * blockWidth;
    // A block 3 high has its top at 0 for upper anchors, 1.5 for middle and 3 for lower ones.
    const float top = (1.0f - anchorY(anchor)) * blockHeight;  // block top relative to the anchor
    for (size_t li = 0; li < lines.size(); ++li) {
        float pen = left;
        // Alignment moves a line within the block, independent of the anchor: in a block 10 wide,
        // a line of 6 starts 2 further right when centred and 4 when right-aligned.
        if (alignment == TextAlignment::Center) pen += (blockWidth - widths[li]) * 0.5f;
        if (alignment == TextAlignment::Right) pen += blockWidth - widths[li];
        // Glyph y values are relative to the baseline, which lies one ascent below the top of its
        // line.
        const float baseline = top - float(li) * advanceY - font.ascent();
        for (uint32_t cp : lines[li]) {
            const Font::Glyph* g = glyphOf(cp);
            if (!g) continue;
            // Blank glyphs get no quad but still advance the pen below.
            if (g->x1 > g->x0 && cp != ' ' && cp != '\t') {
                // Index of the quad's first corner. The second quad has base 4 and uses the
                // triangles 4, 5, 6 and 4, 6, 7.
                const uint32_t base = uint32_t(m.positions.size());
                const float x0 = (pen + g->x0) * scale, x1 = (pen + g->x1) * scale;
                const float y0 = (baseline + g->y0) * scale, y1 = (baseline + g->y1) * scale;
                m.positions.push_back({x0, y0, offsetZ});
                m.positions.push_back({x0, y1, offsetZ});
                m.positions.push_back({x1, y1, offsetZ});
                m.positions.push_back({x1, y0, offsetZ});
                m.uvs.push_back({g->u0, g->v0});
                m.uvs.push_back({g->u0, g->v1});
                m.uvs.push_back({g->u1, g->v1});
                m.uvs.push_back({g->u1, g->v0});
                for (int k = 0; k < 4; ++k) m.normals.push_back({0.0f, 0.0f, -1.0f});
                // Front faces towards -z, where the reading camera is.
                m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            // Must match the advance used when measuring, tabs included, or lines would drift from
            // their alignment.
            pen += g->advance * (cp == '\t' ? 4.0f : 1.0f);
        }
    }
    // Runs after all vertices are in place, since the bounds are used elsewhere, for example to
    // find the text's centre on screen.
    m.recalculateBounds();
    m.markChanged();
}
