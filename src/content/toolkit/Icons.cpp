/*
 * Paints small square symbols into freshly made images. Each Icons method takes the same path:
 * blank allocates the image, a Canvas draws into it, a Layout built from the image's real width
 * turns unit coordinates into pixels, and the image is returned. Later shapes cover earlier ones,
 * so the order of the draw calls is part of each design: usually a dark backing, then the colour,
 * then small details. The methods share only constants and helpers and keep no state between
 * calls.
 */
#include "content/toolkit/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/toolkit/Canvas.h"

namespace {

const glm::vec4 kOutline{0.08f, 0.10f, 0.14f, 0.9f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};
const glm::vec4 kGoldDark{0.72f, 0.50f, 0.08f, 1.0f};

// Shapes are laid out on a unit square (0..1, y down) and scaled to the image.
struct Layout {
    // Side of the square in pixels. One factor serves both axes, which holds only while the image
    // is square.
    float s;
    glm::vec2 p(float x, float y) const { return {x * s, y * s}; }
    float r(float v) const { return v * s; }
    std::vector<glm::vec2> poly(std::initializer_list<glm::vec2> unit) const {
        std::vector<glm::vec2> out;
        for (auto q : unit) out.push_back(q * s);
        return out;
    }
};

std::shared_ptr<Image> blank(int size) {
    // Sizes under 4, zero and negatives included, become 4, so callers must scale by the image's
    // width and not by the size they were given.
    auto img = std::make_shared<Image>(std::max(size, 4), std::max(size, 4));
    img->freeAfterUpload = true;  // drawn once, read by nothing but the renderer
    return img;
}

// A filled polygon with a dark outline around it, which keeps icons readable on sky and sea alike.
void outlined(Canvas& c, const std::vector<glm::vec2>& pts, const glm::vec4& fill, float outline) {
    // The stroke goes first so that the fill hides whatever part of it falls inside the shape;
    // swapped, the outline would eat into the colour.
    c.strokePolygon(pts, outline, kOutline);
    c.fillPolygon(pts, fill);
}

// y is the upper edge of the arms at their outer ends; the tip rises 0.13 above it and the band is
// 0.09 deep. With y = 0.5 the mark runs from 0.37 at the tip down to 0.59 at the arms.
void chevron(Canvas& c, const Layout& L, float y, const glm::vec4& col) {
    const auto pts = L.poly({{0.22f, y},
                             {0.5f, y - 0.13f},
                             {0.78f, y},
                             {0.78f, y + 0.09f},
                             {0.5f, y - 0.04f},
                             {0.22f, y + 0.09f}});
    outlined(c, pts, col, L.r(0.025f));
}

}  // namespace

std::shared_ptr<Image> Icons::radarAircraft(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // A swept arrow with a notch at the tail.
    outlined(c, L.poly({{0.5f, 0.06f}, {0.88f, 0.9f}, {0.5f, 0.7f}, {0.12f, 0.9f}}), kWhite, L.r(0.08f));
    return img;
}

std::shared_ptr<Image> Icons::radarCheckpoint(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Discs go from largest to smallest, each leaving a rim of the one before; the dark rim is
    // 0.46 - 0.36 = 0.10 wide.
    c.fillCircle(L.p(0.5f, 0.5f), L.r(0.46f), kOutline);
    c.fillCircle(L.p(0.5f, 0.5f), L.r(0.36f), {1.0f, 0.86f, 0.1f, 1.0f});
    c.fillCircle(L.p(0.5f, 0.5f), L.r(0.14f), {1.0f, 1.0f, 0.85f, 1.0f});
    return img;
}

std::shared_ptr<Image> Icons::radarRunway(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    c.fillRect(L.p(0.36f, 0.02f), L.p(0.64f, 0.98f), kOutline, L.r(0.03f));
    c.fillRect(L.p(0.39f, 0.04f), L.p(0.61f, 0.96f), {0.35f, 0.36f, 0.38f, 1.0f});
    // Centre-line dashes 0.08 long with gaps of 0.08: the first starts at 0.12, the last at 0.76
    // and ends at 0.84.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.12f + 0.16f * float(i);
        c.fillRect(L.p(0.485f, y), L.p(0.515f, y + 0.08f), kWhite);
    }
    return img;
}

std::shared_ptr<Image> Icons::radarJob(int size, bool active) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    const glm::vec4 body = active ? glm::vec4(1.0f, 0.55f, 0.1f, 1.0f) : glm::vec4(0.55f, 0.55f, 0.58f, 0.9f);
    // The handle is drawn before the case because its rectangle reaches down to 0.34 while the
    // case starts at 0.26, so the case hides the handle's lower end.
    c.strokeRect(L.p(0.36f, 0.14f), L.p(0.64f, 0.34f), L.r(0.07f), kOutline, L.r(0.05f));
    c.strokeRect(L.p(0.36f, 0.14f), L.p(0.64f, 0.34f), L.r(0.035f), body, L.r(0.05f));
    c.fillRect(L.p(0.08f, 0.26f), L.p(0.92f, 0.88f), kOutline, L.r(0.1f));
    c.fillRect(L.p(0.12f, 0.3f), L.p(0.88f, 0.84f), body, L.r(0.08f));
    // The seam crosses the full body, and the clasp follows it so that it sits on top.
    c.fillRect(L.p(0.12f, 0.5f), L.p(0.88f, 0.55f), kOutline);
    c.fillRect(L.p(0.44f, 0.46f), L.p(0.56f, 0.6f), kWhite, L.r(0.02f));
    return img;
}

std::shared_ptr<Image> Icons::radarHome(int size, bool owned) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    const glm::vec4 wall = owned ? glm::vec4(0.25f, 0.8f, 0.3f, 1.0f) : glm::vec4(0.25f, 0.55f, 1.0f, 1.0f);
    outlined(c,
             L.poly({{0.5f, 0.08f},
                     {0.92f, 0.46f},
                     {0.8f, 0.46f},
                     {0.8f, 0.9f},
                     {0.2f, 0.9f},
                     {0.2f, 0.46f},
                     {0.08f, 0.46f}}),
             wall, L.r(0.07f));
    // The door ends at 0.9, level with the foot of the walls, and starts at 0.6, below the star,
    // which reaches no lower than 0.42 + 0.12 = 0.54.
    c.fillRect(L.p(0.42f, 0.6f), L.p(0.58f, 0.9f), kOutline, L.r(0.02f));
    if (owned) c.fillPolygon(Canvas::starPoints(L.p(0.5f, 0.42f), L.r(0.12f), L.r(0.05f)), kGold);
    return img;
}

std::shared_ptr<Image> Icons::radarBackground(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // An alpha of 0.55 lets whatever lies behind the disc show through.
    c.fillCircle(L.p(0.5f, 0.5f), L.r(0.49f), {0.05f, 0.12f, 0.10f, 0.55f});
    // The added pixel keeps the rings visible on small images: the width is about 3 pixels at size
    // 256 and still 1.3 at size 32.
    for (float r : {0.16f, 0.32f, 0.47f})
        c.strokeCircle(L.p(0.5f, 0.5f), L.r(r), L.r(0.008f) + 1.0f, {0.4f, 1.0f, 0.6f, 0.45f});
    // The cross hairs start at 0.03 because the outer ring lies there: 0.5 - 0.47.
    c.line(L.p(0.5f, 0.03f), L.p(0.5f, 0.97f), 1.0f, {0.4f, 1.0f, 0.6f, 0.3f});
    c.line(L.p(0.03f, 0.5f), L.p(0.97f, 0.5f), 1.0f, {0.4f, 1.0f, 0.6f, 0.3f});
    return img;
}

std::shared_ptr<Image> Icons::radarFrame(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    const glm::vec4 ring{0.55f, 1.0f, 0.7f, 0.28f};
    // No disc is filled beneath these rings, so the middle stays transparent apart from the thin
    // lines.
    for (float r : {0.2f, 0.4f}) c.strokeCircle(L.p(0.5f, 0.5f), L.r(r), L.r(0.006f) + 0.8f, ring);
    // The dark rim is wider than the green one drawn over it, about 6 pixels against 3 at size
    // 256, so a dark edge remains around the green.
    c.strokeRect(L.p(0.012f, 0.012f), L.p(0.988f, 0.988f), L.r(0.024f), kOutline, L.r(0.06f));
    c.strokeRect(L.p(0.02f, 0.02f), L.p(0.98f, 0.98f), L.r(0.01f) + 0.6f, {0.55f, 1.0f, 0.7f, 0.75f},
                 L.r(0.055f));
    // North: a notch at the top edge's middle.
    outlined(c, L.poly({{0.5f, 0.075f}, {0.545f, 0.02f}, {0.455f, 0.02f}}), {0.95f, 0.3f, 0.2f, 1.0f},
             L.r(0.012f));
    return img;
}

std::shared_ptr<Image> Icons::radarCompass(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    c.strokeCircle(L.p(0.5f, 0.5f), L.r(0.4f), L.r(0.03f), {1, 1, 1, 0.6f});
    // North in red, the other points white.
    outlined(c, L.poly({{0.5f, 0.02f}, {0.58f, 0.5f}, {0.42f, 0.5f}}), {0.95f, 0.2f, 0.15f, 1.0f},
             L.r(0.02f));
    // The north and south needles share their base at y = 0.5. The side needles come last and
    // cover that joint.
    outlined(c, L.poly({{0.5f, 0.98f}, {0.42f, 0.5f}, {0.58f, 0.5f}}), kWhite, L.r(0.02f));
    outlined(c, L.poly({{0.02f, 0.5f}, {0.5f, 0.44f}, {0.5f, 0.56f}}), kWhite, L.r(0.02f));
    outlined(c, L.poly({{0.98f, 0.5f}, {0.5f, 0.56f}, {0.5f, 0.44f}}), kWhite, L.r(0.02f));
    return img;
}

std::shared_ptr<Image> Icons::rankBadge(int rank, int size) {
    // The clamp must come before metals is indexed, as the table has five entries: -1 becomes 0
    // and 9 becomes 4.
    rank = std::clamp(rank, 0, 4);
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // A navy shield with a border whose metal brightens with the rank.
    const glm::vec4 metals[5] = {{0.72f, 0.45f, 0.25f, 1}, {0.75f, 0.77f, 0.8f, 1}, kGold, kGold, kGold};
    const auto shieldPts =
        L.poly({{0.12f, 0.08f}, {0.88f, 0.08f}, {0.88f, 0.5f}, {0.5f, 0.94f}, {0.12f, 0.5f}});
    c.strokePolygon(shieldPts, L.r(0.09f), kOutline);
    // The metal fills the whole shield and the smaller navy shape then covers its middle, leaving
    // a border 0.06 wide at the sides. Ranks 2 to 4 share one gold, so only their marks tell them
    // apart.
    c.fillPolygon(shieldPts, metals[rank]);
    c.fillPolygon(L.poly({{0.18f, 0.13f}, {0.82f, 0.13f}, {0.82f, 0.48f}, {0.5f, 0.86f}, {0.18f, 0.48f}}),
                  {0.1f, 0.16f, 0.36f, 1.0f});
    const glm::vec4 mark = metals[rank];
    // Stacked chevrons nest, since their spacing of 0.16 to 0.18 is less than their height of
    // 0.22. At rank 2 the lowest tip, at 0.53, rises between the middle one's arms, which end at
    // 0.59.
    switch (rank) {
        case 0:
            chevron(c, L, 0.5f, mark);
            break;
        case 1:
            chevron(c, L, 0.4f, mark);
            chevron(c, L, 0.58f, mark);
            break;
        case 2:
            chevron(c, L, 0.34f, mark);
            chevron(c, L, 0.5f, mark);
            chevron(c, L, 0.66f, mark);
            break;
        case 3:
            c.fillPolygon(Canvas::starPoints(L.p(0.5f, 0.3f), L.r(0.12f), L.r(0.05f)), kWhite);
            chevron(c, L, 0.52f, mark);
            chevron(c, L, 0.68f, mark);
            break;
        // After the clamp only rank 4 gets here.
        default:
            // Wings spread from a star.
            for (int side = -1; side <= 1; side += 2) {
                // The sign mirrors the wing about x = 0.5, putting its tip at 0.1 or 0.9.
                const float k = float(side);
                outlined(c,
                         L.poly({{0.5f, 0.42f},
                                 {0.5f + k * 0.4f, 0.28f},
                                 {0.5f + k * 0.34f, 0.4f},
                                 {0.5f + k * 0.28f, 0.5f},
                                 {0.5f + k * 0.08f, 0.54f}}),
                         mark, L.r(0.02f));
            }
            // Drawn after both wings so that it covers the place where their roots meet.
            c.fillPolygon(Canvas::starPoints(L.p(0.5f, 0.46f), L.r(0.13f), L.r(0.055f)), kWhite);
            chevron(c, L, 0.7f, mark);
            break;
    }
    return img;
}

std::shared_ptr<Image> Icons::star(bool filled, int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Both states use the same points, so a filled and an empty star line up when one replaces the
    // other.
    const auto pts = Canvas::starPoints(L.p(0.5f, 0.53f), L.r(0.46f), L.r(0.2f));
    if (filled) {
        c.strokePolygon(pts, L.r(0.06f), kGoldDark);
        c.fillPolygon(pts, kGold);
        c.fillPolygon(Canvas::starPoints(L.p(0.5f, 0.5f), L.r(0.22f), L.r(0.09f)), {1.0f, 0.95f, 0.6f, 0.8f});
    } else {
        // The order is the reverse of the filled star's: the pale stroke comes last so that the
        // translucent fill does not dim it.
        c.fillPolygon(pts, {0.2f, 0.2f, 0.25f, 0.45f});
        c.strokePolygon(pts, L.r(0.05f), {0.85f, 0.85f, 0.9f, 0.9f});
    }
    return img;
}

std::shared_ptr<Image> Icons::shield(bool passed, int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    const auto pts = L.poly({{0.14f, 0.1f}, {0.86f, 0.1f}, {0.86f, 0.5f}, {0.5f, 0.92f}, {0.14f, 0.5f}});
    outlined(c, pts, passed ? glm::vec4(0.2f, 0.75f, 0.35f, 1.0f) : glm::vec4(0.45f, 0.45f, 0.5f, 0.8f),
             L.r(0.06f));
    if (passed) {
        // The two strokes of the tick share the point (0.45, 0.63); move it in both or the tick
        // breaks apart.
        c.line(L.p(0.3f, 0.48f), L.p(0.45f, 0.63f), L.r(0.09f), kWhite);
        c.line(L.p(0.45f, 0.63f), L.p(0.72f, 0.32f), L.r(0.09f), kWhite);
    }
    return img;
}

std::shared_ptr<Image> Icons::sun(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // The glow fades to zero alpha at the image's edge, so no square border shows.
    c.radialGradient(L.p(0.5f, 0.5f), L.r(0.5f), {1.0f, 0.85f, 0.3f, 0.6f}, {1.0f, 0.7f, 0.2f, 0.0f}, 0.8f);
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * float(i) / 12.0f;
        // Minus cosine because y grows downwards: ray 0 points up and ray 3, a quarter turn on,
        // points right.
        const glm::vec2 d(std::sin(a), -std::cos(a));
        c.line(L.p(0.5f, 0.5f) + d * L.r(0.3f), L.p(0.5f, 0.5f) + d * L.r(0.44f), L.r(0.05f),
               {1.0f, 0.8f, 0.2f, 1.0f});
    }
    c.fillCircle(L.p(0.5f, 0.5f), L.r(0.24f), {1.0f, 0.85f, 0.25f, 1.0f});
    // The highlight sits up and to the left but stays inside the disc: its offset of 0.042 plus
    // its radius of 0.16 is less than 0.24.
    c.fillCircle(L.p(0.47f, 0.47f), L.r(0.16f), {1.0f, 0.95f, 0.6f, 0.6f});
    return img;
}

std::shared_ptr<Image> Icons::moon(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Distances are negative inside a disc, so the larger of a's distance and b's negated distance
    // is negative only inside a and outside b. In unit terms the image's centre gives max(-0.38,
    // 0.12) = 0.12 and stays empty, while (0.2, 0.6) gives about max(-0.06, -0.19) and is painted.
    const glm::vec2 a = L.p(0.5f, 0.5f), b = L.p(0.66f, 0.38f);
    const float ra = L.r(0.38f), rb = L.r(0.32f);
    // A crescent: the disc less an offset disc.
    c.fill([&](glm::vec2 p) { return std::max(Canvas::circle(p, a, ra), -Canvas::circle(p, b, rb)); },
           {0.92f, 0.93f, 0.82f, 1.0f}, a - glm::vec2(ra), a + glm::vec2(ra));
    return img;
}

std::shared_ptr<Image> Icons::cloud(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Each puff is a centre in x and y with its radius in z, in unit coordinates. They span 0.23
    // to 0.76 in height, inside the 0.2 to 0.8 region passed to the fill; a puff beyond that needs
    // a larger region.
    const glm::vec3 puffs[] = {{0.3f, 0.58f, 0.17f},
                               {0.47f, 0.45f, 0.22f},
                               {0.66f, 0.52f, 0.19f},
                               {0.8f, 0.62f, 0.12f},
                               {0.2f, 0.66f, 0.1f}};
    // The smallest distance wins, which joins the shapes: a point belongs to the cloud when it
    // lies in the base box or in at least one puff.
    auto dist = [&](glm::vec2 p) {
        float d = Canvas::box(p, L.p(0.14f, 0.58f), L.p(0.88f, 0.74f), L.r(0.08f));
        for (const auto& q : puffs) d = std::min(d, Canvas::circle(p, L.p(q.x, q.y), L.r(q.z)));
        return d;
    };
    // White on top shading to a soft grey underneath.
    c.fill(
        dist,
        [&](glm::vec2 p) {
            // p is in pixels, hence the division by the side. The shade starts at 0.3 and is
            // complete at 0.75; squaring t holds the white longer, so at 0.525 t is 0.5 but only a
            // quarter of the grey is mixed in.
            const float t = std::clamp((p.y / L.s - 0.3f) / 0.45f, 0.0f, 1.0f);
            return glm::mix(glm::vec4(1.0f), glm::vec4(0.78f, 0.82f, 0.88f, 1.0f), t * t);
        },
        L.p(0.0f, 0.2f), L.p(1.0f, 0.8f));
    return img;
}

std::shared_ptr<Image> Icons::arrow(Direction direction, int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Kept in unit coordinates instead of going through L.poly, because the turn below is about
    // the centre 0.5.
    std::vector<glm::vec2> up = {{0.5f, 0.06f},  {0.92f, 0.5f}, {0.66f, 0.5f}, {0.66f, 0.94f},
                                 {0.34f, 0.94f}, {0.34f, 0.5f}, {0.08f, 0.5f}};
    for (auto& q : up) {
        const glm::vec2 d = q - glm::vec2(0.5f);
        switch (direction) {
            case Direction::Up:
                break;
            case Direction::Down:
                q = glm::vec2(0.5f) + glm::vec2(d.x, -d.y);
                break;
            case Direction::Right:
                // The tip's offset (0, -0.44) becomes (0.44, 0), so it lands at x = 0.94. For Left
                // the same offset becomes (-0.44, 0), at x = 0.06.
                q = glm::vec2(0.5f) + glm::vec2(-d.y, d.x);
                break;
            case Direction::Left:
                q = glm::vec2(0.5f) + glm::vec2(d.y, d.x);
                break;
        }
        // Scaling comes after the turn; from here on the points are pixels.
        q *= L.s;
    }
    outlined(c, up, kWhite, L.r(0.07f));
    return img;
}

std::shared_ptr<Image> Icons::missionCheckPoints(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // Three rings in a row, the way the course is flown.
    for (int i = 0; i < 3; ++i) {
        // The centres climb to the right: (0.22, 0.7), (0.5, 0.5), (0.78, 0.3).
        const glm::vec2 p = L.p(0.22f + 0.28f * float(i), 0.7f - 0.2f * float(i));
        c.strokeCircle(p, L.r(0.13f), L.r(0.09f), kOutline);
        c.strokeCircle(p, L.r(0.13f), L.r(0.05f), {1.0f, 0.86f, 0.1f, 1.0f});
    }
    return img;
}

std::shared_ptr<Image> Icons::missionRandomCheckPoints(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    c.strokeCircle(L.p(0.5f, 0.5f), L.r(0.34f), L.r(0.12f), kOutline);
    c.strokeCircle(L.p(0.5f, 0.5f), L.r(0.34f), L.r(0.07f), {1.0f, 0.86f, 0.1f, 1.0f});
    // A question mark: a hook and a dot.
    c.fill(
        [&](glm::vec2 p) {
            // The absolute value turns the disc into a ring of radius 0.1, and subtracting 0.035
            // gives it a thickness of 0.07.
            const float arc = std::abs(Canvas::circle(p, L.p(0.5f, 0.4f), L.r(0.1f))) - L.r(0.035f);
            // A negated box, positive inside, which takes the lower left quarter out of the ring
            // to open the hook.
            const float cut = -Canvas::box(p, L.p(0.3f, 0.4f), L.p(0.5f, 0.6f));
            const float stem = Canvas::segment(p, L.p(0.5f, 0.5f), L.p(0.5f, 0.56f), L.r(0.035f));
            // max applies the cut to the ring, then min adds the stem. The stem has to be added
            // after the cut, since its left half lies within the box.
            return std::min(std::max(arc, cut), stem);
        },
        kWhite, L.p(0.3f, 0.25f), L.p(0.7f, 0.6f));
    // The dot's top at 0.615 leaves a small gap below the stem, whose round end reaches 0.595.
    c.fillCircle(L.p(0.5f, 0.66f), L.r(0.045f), kWhite);
    return img;
}

std::shared_ptr<Image> Icons::missionFinalPosition(int size) {
    auto img = blank(size);
    Canvas c(*img);
    const Layout L{float(img->width)};
    // A runway in perspective with an arrow coming down onto it.
    outlined(c, L.poly({{0.38f, 0.5f}, {0.62f, 0.5f}, {0.86f, 0.95f}, {0.14f, 0.95f}}),
             {0.4f, 0.42f, 0.45f, 1.0f}, L.r(0.05f));
    c.fillRect(L.p(0.48f, 0.6f), L.p(0.52f, 0.68f), kWhite);
    // The nearer dash is longer and wider than the far one, which carries the perspective.
    c.fillRect(L.p(0.475f, 0.76f), L.p(0.525f, 0.88f), kWhite);
    outlined(c,
             L.poly({{0.5f, 0.46f},
                     {0.72f, 0.26f},
                     {0.58f, 0.26f},
                     {0.58f, 0.04f},
                     {0.42f, 0.04f},
                     {0.42f, 0.26f},
                     {0.28f, 0.26f}}),
             {0.25f, 0.8f, 0.35f, 1.0f}, L.r(0.05f));
    return img;
}
