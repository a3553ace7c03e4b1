// The sun's shadow map: drawn when a caster or the view moves, kept as it is while nothing does.
#include "RenderFixture.h"

namespace {
int differingPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) ++n;
    return n;
}
}  // namespace

TEST_F(RenderFixture, TheShadowMapIsDrawnAgainOnlyWhenACasterMoves) {
    GraphicsQuality::shadows = ShadowQuality::HardOnly;
    Camera* cam = makeCamera("Cam", {0, 12, -8}, {50, 0, 0});  // looking down at the ground ahead
    cam->backgroundColor = {0, 0, 0, 1};
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    makeSun({60, 30, 0});
    GameObject* ground = makeBox({0, -0.5f, 0}, {0.8f, 0.8f, 0.8f, 1}, 1.0f);
    ground->transform()->setLocalScale({30.0f, 1.0f, 30.0f});
    GameObject* caster = makeBox({0, 2.0f, 0}, {0.9f, 0.3f, 0.3f, 1}, 1.5f);

    const Image first = frame();
    const int drawn = renderer->stats().drawCalls;
    // Nothing moved: the same picture from the kept map, without the map's two draws.
    const Image kept = frame();
    EXPECT_EQ(renderer->stats().drawCalls, drawn - 2);
    EXPECT_EQ(differingPixels(first, kept), 0);

    // The shadow shows: without shadows the ground is lit all over.
    GraphicsQuality::shadows = ShadowQuality::Disable;
    const Image unshadowed = frame();
    EXPECT_GT(differingPixels(first, unshadowed), 40);
    GraphicsQuality::shadows = ShadowQuality::HardOnly;

    // A caster moved: the map is drawn again and the shadow follows.
    caster->transform()->setPosition({3.0f, 2.0f, 0});
    const Image moved = frame();
    EXPECT_EQ(renderer->stats().drawCalls, drawn);
    EXPECT_GT(differingPixels(first, moved), 40);
}
