/*
 * Paints the display's plates and symbols into pixel images and makes the flat mesh they are shown
 * on. Sizes arrive in world units and become whole pixels; shapes are then mostly laid out as
 * fractions of that pixel size, so a drawing keeps its proportions at another size. Panels take
 * their own path: the image carries a painter that runs later, and a map shares it between
 * callers. The other pictures are painted before their call returns. In all of them y grows
 * downwards and later shapes go over earlier ones, so the order of the drawing calls matters.
 */
#include "content/gameui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "content/toolkit/Canvas.h"

namespace {
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 kShadow{0.02f, 0.03f, 0.05f, 0.55f};

// Rounds to the nearest pixel, with a floor of 4 a side so that a tiny or zero size still gives an
// image: 0.1 units is 51.2, so 51 pixels, while 0.005 is 2.56, rounds to 3 and becomes 4.
std::shared_ptr<Image> blank(glm::vec2 size) {
    auto img = std::make_shared<Image>(std::max(4, int(std::lround(size.x * UiArt::kPixelsPerUnit))),
                                       std::max(4, int(std::lround(size.y * UiArt::kPixelsPerUnit))));
    img->repeat = false;
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    return img;
}
}  // namespace

std::shared_ptr<Image> UiArt::panel(glm::vec2 size, const glm::vec4& fill, const glm::vec4& rim,
                                    float cornerFraction) {
    // Pages draw the same plates, keys and lamps many times over, and again on every scene load: one
    // picture per look for the whole run (the pictures are never drawn on after they are made).
    struct Look {
        int w, h;
        glm::vec4 fill, rim;
        float corner;
        // glm vectors have no ordering of their own, so the map's key is spelled out component by
        // component. A new input to the drawing must join both the struct and this tuple, or two
        // different looks would share one picture.
        bool operator<(const Look& o) const {
            auto key = [](const Look& l) {
                return std::tuple(l.w, l.h, l.fill.x, l.fill.y, l.fill.z, l.fill.w, l.rim.x, l.rim.y, l.rim.z,
                                  l.rim.w, l.corner);
            };
            return key(*this) < key(o);
        }
    };
    static std::map<Look, std::shared_ptr<Image>> drawn;
    const Look look{int(std::lround(size.x * kPixelsPerUnit)), int(std::lround(size.y * kPixelsPerUnit)),
                    fill, rim, cornerFraction};
    // Callers asking for the same look hold the same Image object, so a change made through one
    // pointer shows for all of them. Sizes match after rounding: 0.1000 and 0.1005 units both give
    // 51 pixels.
    if (auto it = drawn.find(look); it != drawn.end()) return it->second;
    // Drawn when first shown: pages hold many plates that a run never opens (4 MiB in the menus).
    auto img = std::make_shared<Image>();
    img->width = std::max(4, look.w);
    img->height = std::max(4, look.h);
    img->repeat = false;
    img->freeAfterUpload = true;
    // Captured by value, because the painter runs after this call has returned and the reference
    // parameters may be gone by then.
    img->painter = [fill, rim, cornerFraction](Image& target) {
        Canvas c(target);
        const glm::vec2 px(target.width, target.height);
        const float r = std::min(px.x, px.y) * cornerFraction;
        // The rim is 4.5% of the shorter side but at least 2 pixels; the floor takes over below
        // about 44 pixels.
        const float rimWidth = std::max(2.0f, std::min(px.x, px.y) * 0.045f);
        c.fillRect({1.0f, 1.0f}, px - 1.0f, fill, r);
        // A sheen over the upper half, so the panel reads as a raised key.
        c.fill(
            [&](glm::vec2 p) {
                // Alpha falls in a straight line from 0.10 at the top edge to 0 at mid-height, so
                // the box's lower end leaves no visible step; a quarter of the way down it is
                // 0.05.
                return Canvas::box(p, {rimWidth, rimWidth}, {px.x - rimWidth, px.y * 0.5f}, r * 0.8f);
            },
            [&](glm::vec2 p) { return glm::vec4(1.0f, 1.0f, 1.0f, 0.10f * (1.0f - p.y / (px.y * 0.5f))); },
            {0.0f, 0.0f}, px);
        c.strokeRect({rimWidth * 0.5f + 1.0f, rimWidth * 0.5f + 1.0f}, px - rimWidth * 0.5f - 1.0f, rimWidth,
                     rim, r);
    };
    // The map keeps a share of the image, so it outlives the last sprite using it and the next
    // request finds it again.
    drawn.emplace(look, img);
    return img;
}

std::shared_ptr<Image> UiArt::yokeBase(float size) {
    auto img = blank({size, size});
    Canvas c(*img);
    const float s = float(img->width);
    const glm::vec2 centre(s * 0.5f);
    c.fillRect({2.0f, 2.0f}, {s - 2.0f, s - 2.0f}, {0.04f, 0.06f, 0.10f, 0.42f}, s * 0.16f);
    c.strokeRect({4.0f, 4.0f}, {s - 4.0f, s - 4.0f}, s * 0.015f, {1.0f, 1.0f, 1.0f, 0.55f}, s * 0.15f);
    // The cross through the centre and a ring at half travel.
    const glm::vec4 faint{1.0f, 1.0f, 1.0f, 0.28f};
    c.line({s * 0.14f, centre.y}, {s * 0.86f, centre.y}, s * 0.008f, faint);
    c.line({centre.x, s * 0.14f}, {centre.x, s * 0.86f}, s * 0.008f, faint);
    c.strokeCircle(centre, s * 0.17f, s * 0.008f, faint);
    // Corner marks of the square travel.
    const float a = s * 0.2f, b = s * 0.8f, l = s * 0.07f, w = s * 0.014f;
    const glm::vec4 mark{1.0f, 1.0f, 1.0f, 0.6f};
    for (float x : {a, b})
        for (float y : {a, b}) {
            // Each arm points inwards from its corner. With s = 200 the corners lie at 40 and 160
            // and the arms are 14 long, so the left ones run from 40 to 54 and the right ones from
            // 160 to 146.
            const float dx = x < centre.x ? l : -l, dy = y < centre.y ? l : -l;
            c.line({x, y}, {x + dx, y}, w, mark);
            c.line({x, y}, {x, y + dy}, w, mark);
        }
    return img;
}

std::shared_ptr<Image> UiArt::yokeGrip(glm::vec2 size) {
    auto img = blank(size);
    Canvas c(*img);
    const glm::vec2 px(img->width, img->height);
    const float h = px.y;
    const glm::vec4 body{0.93f, 0.95f, 0.98f, 0.96f};
    const glm::vec4 edge{0.10f, 0.13f, 0.18f, 0.9f};
    // Horns: two rounded uprights joined by a bar, a hub in the middle.
    auto shape = [&](glm::vec2 p) {
        const float bar = Canvas::box(p, {px.x * 0.08f, h * 0.42f}, {px.x * 0.92f, h * 0.66f}, h * 0.12f);
        const float left = Canvas::box(p, {px.x * 0.03f, h * 0.14f}, {px.x * 0.20f, h * 0.90f}, h * 0.09f);
        const float right = Canvas::box(p, {px.x * 0.80f, h * 0.14f}, {px.x * 0.97f, h * 0.90f}, h * 0.09f);
        const float hub = Canvas::circle(p, {px.x * 0.5f, h * 0.54f}, h * 0.30f);
        // The smallest of the signed distances joins the four parts into one outline, without
        // seams where they overlap.
        return std::min({bar, left, right, hub});
    };
    // Taking 5% of the height off the distance grows the shape by that much all round. This dark,
    // larger copy must come first, so that the body leaves only its border showing.
    c.fill([&](glm::vec2 p) { return shape(p) - h * 0.05f; }, edge, {0.0f, 0.0f}, px);
    c.fill(shape, body, {0.0f, 0.0f}, px);
    c.fillCircle({px.x * 0.5f, h * 0.54f}, h * 0.17f, {1.0f, 0.55f, 0.12f, 1.0f});
    c.fillCircle({px.x * 0.5f, h * 0.54f}, h * 0.07f, {0.10f, 0.13f, 0.18f, 0.9f});
    return img;
}

std::shared_ptr<Image> UiArt::throttleTrack(glm::vec2 size, float idleFraction, float fullFraction) {
    auto img = blank(size);
    Canvas c(*img);
    const glm::vec2 px(img->width, img->height);
    c.fillRect({1.0f, 1.0f}, px - 1.0f, {0.04f, 0.06f, 0.10f, 0.45f}, px.x * 0.3f);
    c.strokeRect({3.0f, 3.0f}, px - 3.0f, px.x * 0.04f, {1.0f, 1.0f, 1.0f, 0.5f}, px.x * 0.3f);
    // The slot.
    const float slotHalf = px.x * 0.07f;
    // Both fractions count from the bottom while y counts from the top, hence the 1 - f. On a 300
    // pixel track, idle 0.1 and full 0.9 put the slot between y = 270 and y = 30.
    const float top = px.y * (1.0f - fullFraction), bottom = px.y * (1.0f - idleFraction);
    c.fillRect({px.x * 0.5f - slotHalf, top}, {px.x * 0.5f + slotHalf, bottom}, {0.0f, 0.0f, 0.0f, 0.6f},
               slotHalf);
    // Ticks every tenth, longer at the quarters.
    for (int i = 0; i <= 10; ++i) {
        const float y = bottom + (top - bottom) * float(i) / 10.0f;
        // Steps 0, 5 and 10 get the long ticks: both ends and the middle. They reach from 0.14 to
        // 0.38 of the width, short of the slot's edge at 0.43.
        const float len = (i % 5 == 0) ? px.x * 0.24f : px.x * 0.14f;
        const glm::vec4 col =
            i == 10 ? glm::vec4(1.0f, 0.55f, 0.12f, 0.95f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.55f);
        c.line({px.x * 0.14f, y}, {px.x * 0.14f + len, y}, px.x * 0.025f, col);
        c.line({px.x * 0.86f - len, y}, {px.x * 0.86f, y}, px.x * 0.025f, col);
    }
    return img;
}

std::shared_ptr<Image> UiArt::throttleLever(glm::vec2 size) {
    auto img = blank(size);
    Canvas c(*img);
    const glm::vec2 px(img->width, img->height);
    c.fillRect({1.0f, 1.0f}, px - 1.0f, {0.08f, 0.09f, 0.12f, 0.9f}, px.y * 0.3f);
    // The inset is taken from the height on both axes, which keeps the dark border equally wide on
    // all four sides.
    c.fillRect({px.y * 0.09f, px.y * 0.09f}, px - px.y * 0.09f, {1.0f, 0.55f, 0.12f, 1.0f}, px.y * 0.24f);
    for (int i = -2; i <= 2; ++i) {
        const float x = px.x * 0.5f + float(i) * px.x * 0.1f;
        c.line({x, px.y * 0.3f}, {x, px.y * 0.7f}, px.x * 0.022f, {0.45f, 0.22f, 0.02f, 0.8f});
    }
    return img;
}

std::shared_ptr<Image> UiArt::pauseSymbol(float size) {
    auto img = blank({size, size});
    Canvas c(*img);
    const float s = float(img->width);
    // The bars span 0.30 to 0.42 and 0.58 to 0.70 of the width, mirrored about the centre.
    for (float x : {0.30f, 0.58f}) {
        c.fillRect({s * x - 1.5f, s * 0.25f - 1.5f}, {s * (x + 0.12f) + 1.5f, s * 0.75f + 1.5f}, kShadow,
                   s * 0.04f);
        c.fillRect({s * x, s * 0.25f}, {s * (x + 0.12f), s * 0.75f}, kWhite, s * 0.03f);
    }
    return img;
}

std::shared_ptr<Image> UiArt::refreshSymbol(float size) {
    auto img = blank({size, size});
    Canvas c(*img);
    const float s = float(img->width);
    const glm::vec2 centre(s * 0.5f);
    const float r = s * 0.24f, w = s * 0.075f;
    // Three quarters of a ring with an arrow head at its open end.
    auto arc = [&](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float ring = std::abs(glm::length(d) - r) - w * 0.5f;
        const bool gap = d.x > 0.0f && d.y < 0.0f;  // the upper right quarter stays open
        // A large positive distance counts as far outside the shape, which leaves this quarter
        // unpainted.
        return gap ? 1e3f : ring;
    };
    c.fill(arc, kWhite, {0.0f, 0.0f}, {s, s});
    // The ring's right-hand end, where the open quarter begins; the arrow head's base is centred
    // here and its point goes up into the gap.
    const glm::vec2 tip = centre + glm::vec2(r, 0.0f);
    c.fillPolygon({tip + glm::vec2(-s * 0.12f, 0.0f), tip + glm::vec2(s * 0.12f, 0.0f),
                   tip + glm::vec2(0.0f, -s * 0.14f)},
                  kWhite);
    return img;
}

std::shared_ptr<Image> UiArt::cameraSymbol(float size) {
    auto img = blank({size, size});
    Canvas c(*img);
    const float s = float(img->width);
    c.fillRect({s * 0.18f, s * 0.34f}, {s * 0.82f, s * 0.74f}, kWhite, s * 0.06f);
    c.fillRect({s * 0.38f, s * 0.26f}, {s * 0.62f, s * 0.36f}, kWhite, s * 0.03f);
    c.fillCircle({s * 0.5f, s * 0.54f}, s * 0.14f, {0.08f, 0.10f, 0.15f, 1.0f});
    c.fillCircle({s * 0.5f, s * 0.54f}, s * 0.08f, {0.55f, 0.75f, 1.0f, 1.0f});
    return img;
}

std::shared_ptr<Image> UiArt::wingProfile(glm::vec2 size) {
    auto img = blank(size);
    Canvas c(*img);
    const glm::vec2 px(img->width, img->height);
    // A cambered aerofoil, thick at the front, thin at the back.
    std::vector<glm::vec2> pts;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n;
        const float thick =
            0.36f * (1.4845f * std::sqrt(t) - 0.63f * t - 1.758f * t * t + 1.4215f * t * t * t);
        pts.push_back({px.x * (0.06f + 0.88f * t), px.y * (0.55f - thick - 0.08f * std::sin(t * 3.14159f))});
    }
    // Runs back from the rear to the front along the underside, so the points form one closed
    // outline that does not cross itself. The underside takes 45% of the upper thickness, and both
    // share the same sine bend.
    for (int i = n; i >= 0; --i) {
        const float t = float(i) / n;
        const float thick =
            0.36f * (1.4845f * std::sqrt(t) - 0.63f * t - 1.758f * t * t + 1.4215f * t * t * t);
        pts.push_back(
            {px.x * (0.06f + 0.88f * t), px.y * (0.55f + thick * 0.45f - 0.08f * std::sin(t * 3.14159f))});
    }
    c.strokePolygon(pts, px.y * 0.08f, kShadow);
    c.fillPolygon(pts, kWhite);
    return img;
}

std::shared_ptr<Image> UiArt::chevron(float size, bool right) {
    auto img = blank({size, size});
    Canvas c(*img);
    const float s = float(img->width);
    const float x0 = right ? 0.36f : 0.64f, x1 = right ? 0.64f : 0.36f;
    for (float off : {-0.12f, 0.12f}) {
        // Draws two chevrons, shifted by 0.12 either way. Pointing right, their x runs from 0.24
        // to 0.52 and from 0.48 to 0.76; pointing left mirrors these about the middle.
        const float a = (x0 + off * (right ? 1.0f : -1.0f)) * s, b = (x1 + off * (right ? 1.0f : -1.0f)) * s;
        c.line({a, s * 0.28f}, {b, s * 0.5f}, s * 0.09f, kWhite);
        c.line({b, s * 0.5f}, {a, s * 0.72f}, s * 0.09f, kWhite);
    }
    return img;
}

std::shared_ptr<Mesh> UiArt::quad(glm::vec2 size) {
    auto m = std::make_shared<Mesh>();
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    m->positions = {{-x, -y, 0.0f}, {x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}};
    m->normals.assign(4, glm::vec3(0.0f, 0.0f, -1.0f));
    m->uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    // Both triangles wind so that their right-hand normal is -z, matching the normals above;
    // reordering the corners would turn the face away.
    m->indices = {0, 2, 1, 0, 3, 2};
    m->recalculateBounds();
    return m;
}
