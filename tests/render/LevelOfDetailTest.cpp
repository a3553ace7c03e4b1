// Stand-in meshes by distance and the distance cull of small things, seen in the frame's pixels and
// counts.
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
