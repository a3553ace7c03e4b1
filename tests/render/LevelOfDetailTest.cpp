// Stand-in meshes by distance and the distance cull of small things, seen in the frame's pixels and
// counts.
#include <cmath>

#include "RenderFixture.h"

namespace {
int redPixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).x > 200 && img.at(x, y).y < 60) ++n;
    return n;
}
}  // namespace

TEST_F(RenderFixture, AStandInIsDrawnFromItsDistanceOn) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->farClipPlane = 5000.0f;
    GameObject* box = makeBox({0, 0, 0}, {1, 0, 0, 1}, 2.0f, false);
    auto* r = box->getComponent<MeshRenderer>();
    const int full = r->mesh->indices.size() / 3;
    // A stand-in of two triangles from 50 m on (the material is drawn from both sides).
    r->material->doubleSided = true;
    r->lods.push_back({quad(2.0f), 50.0f});
    frame();
    EXPECT_EQ(renderer->stats().triangles, full);
    EXPECT_GT(redPixels(renderer->lastFrame()), 50);

    cam->transform()->setPosition({0, 0, -60});
    frame();
    EXPECT_EQ(renderer->stats().triangles, 2);
    EXPECT_GT(redPixels(renderer->lastFrame()), 0);  // still seen, as the stand-in
}

TEST_F(RenderFixture, ASmallThingBeyondItsCullDistanceIsNotDrawn) {
    Camera* cam = makeCamera("Cam", {0, 0, -20});
    GameObject* box = makeBox({0, 0, 0}, {1, 0, 0, 1}, 2.0f, false);
    box->getComponent<MeshRenderer>()->cullDistance = 30.0f;
    EXPECT_GT(redPixels(frame()), 0);
    // The distance is to the nearest point of the bounds: 1 m nearer than the centre.
    cam->transform()->setPosition({0, 0, -30.5f});
    EXPECT_GT(redPixels(frame()), 0);
    cam->transform()->setPosition({0, 0, -31.5f});
    EXPECT_EQ(redPixels(frame()), 0);
    EXPECT_EQ(renderer->stats().drawCalls, 0);
}

namespace {
int greenPixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).y > 200 && img.at(x, y).x < 60) ++n;
    return n;
}
}  // namespace

// Two parts (red) and the stand-in that replaces both from afar (green) measure one box for their
// cull distances: at any camera distance exactly one of the two looks is drawn, even where the far
// part's own bounds are well beyond the swap distance.
TEST_F(RenderFixture, AStandInAndThePartsItReplacesSwapAtOneDistance) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->farClipPlane = 5000.0f;
    const glm::vec3 rangeMin(-1, -2, -1), rangeMax(4, 2, 31);  // holds every piece below (world)
    const float swap = 40.0f;
    auto ranged = [&](GameObject* o) {
        auto* r = o->getComponent<MeshRenderer>();
        const glm::vec3 at = o->transform()->position();
        r->rangeMin = rangeMin - at;
        r->rangeMax = rangeMax - at;
        return r;
    };
    ranged(makeBox({0, 0, 0}, {1, 0, 0, 1}, 2.0f, false))->cullDistance = swap;
    ranged(makeBox({3, 0, 30}, {1, 0, 0, 1}, 2.0f, false))->cullDistance = swap;
    ranged(makeBox({1.5f, 0, 15}, {0, 1, 0, 1}, 4.0f, false))->drawnFrom = swap;

    struct Case {
        float distance;  // from the camera to the shared box
        int drawCalls;
        bool parts;
    };
    for (const Case& c : {Case{5.0f, 2, true}, Case{swap - 0.5f, 2, true}, Case{swap + 0.5f, 1, false},
                          Case{200.0f, 1, false}}) {
        SCOPED_TRACE(c.distance);
        cam->transform()->setPosition({0, 0, rangeMin.z - c.distance});
        const Image& img = frame();
        EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls);
        EXPECT_EQ(redPixels(img) > 0, c.parts);
        EXPECT_EQ(greenPixels(img) > 0, !c.parts);
    }
}

// Draws in a row that share a material set its uniforms once; a draw with another material between
// them, and a material changed between frames, still show their own colours.
TEST_F(RenderFixture, DrawsSharingAMaterialKeepTheirColours) {
    makeCamera("Cam", {0, 0, -10});
    GameObject* near = makeBox({-3, 0, 5}, {1, 0, 0, 1}, 2.0f, false);
    makeBox({0, 0, 10}, {0, 1, 0, 1}, 2.0f, false);
    GameObject* far = makeBox({3, 0, 15}, {1, 0, 0, 1}, 2.0f, false);
    auto shared = near->getComponent<MeshRenderer>()->material;
    far->getComponent<MeshRenderer>()->material = shared;
    GameObject* farther = makeBox({0, 2.5f, 20}, {0, 0, 1, 1}, 2.0f, false);
    farther->getComponent<MeshRenderer>()->material = shared;
    // Screen points of the centres (160 x 120, 60 degrees tall: 104 pixels a unit at 1 m).
    auto at = [](glm::vec3 p) {
        const float f = 60.0f / std::tan(glm::radians(30.0f)), z = p.z + 10.0f;
        return glm::ivec2(int(80.0f + p.x / z * f), int(60.0f - p.y / z * f));
    };
    const glm::ivec2 a = at({-3, 0, 5}), b = at({0, 0, 10}), c = at({3, 0, 15}), d = at({0, 2.5f, 20});
    // Within a few steps of the colour (the picture's rounding).
    auto shows = [](const Image& img, glm::ivec2 p, glm::ivec3 colour) {
        const glm::ivec4 got = px(img, p.x, p.y);
        return std::abs(got.x - colour.x) < 8 && std::abs(got.y - colour.y) < 8 &&
               std::abs(got.z - colour.z) < 8;
    };
    const Image& img = frame();
    EXPECT_TRUE(shows(img, a, {255, 0, 0}));
    EXPECT_TRUE(shows(img, b, {0, 255, 0}));
    EXPECT_TRUE(shows(img, c, {255, 0, 0}));
    EXPECT_TRUE(shows(img, d, {255, 0, 0}));
    shared->color = {0, 0, 1, 1};
    const Image& next = frame();
    EXPECT_TRUE(shows(next, a, {0, 0, 255}));
    EXPECT_TRUE(shows(next, b, {0, 255, 0}));
    EXPECT_TRUE(shows(next, d, {0, 0, 255}));
}
