// Lighting, fog, water and text checked by the pixels they leave.
#include "RenderFixture.h"

#include "platform/render/TextMesh.h"
#include "progress/Keys.h"
#include "progress/Registry.h"

namespace {

// Mean brightness over a square of picture pixels centred at (x, y).
float meanBrightness(const Image& img, int x, int y, int half = 2) {
    float sum = 0.0f;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const glm::u8vec4 c = img.at(x + dx, y + dy);
            sum += (float(c.x) + float(c.y) + float(c.z)) / 3.0f;
            ++n;
        }
    return sum / float(n);
}

TEST_F(RenderFixture, ALitBoxIsBrighterOnItsSunnySide) {
    // Looking at a box corner-on: the camera sees its -x face on the left of the picture and its -z
    // face on the right; the sun shines on the -x face only.
    Camera* cam = makeCamera("Cam", {-4, 0, -4}, {0, 45, 0});
    cam->backgroundColor = {0, 0, 0, 1};
    RenderSettings::ambientLight = {0.15f, 0.15f, 0.15f, 1.0f};
    makeSun({0, 90, 0});  // travels along +x: lights faces looking towards -x
    makeBox({0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, 2.0f);
    const Image& img = frame();
    // The -x face shows on the left half of the box, the -z face on the right half.
    const float sunny = meanBrightness(img, kWidth / 2 - 12, kHeight / 2);
    const float shaded = meanBrightness(img, kWidth / 2 + 12, kHeight / 2);
    EXPECT_GT(sunny, 150.0f);
    EXPECT_LT(shaded, 60.0f);
    EXPECT_GT(shaded, 10.0f) << "ambient light still shows the shaded side";
}

TEST_F(RenderFixture, FogThickensTowardsTheFarPlane) {
    Camera* cam = makeCamera("Cam", {0, 0, 0});
    cam->farClipPlane = 200.0f;
    cam->backgroundColor = {0, 0, 0, 1};
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 200.0f;
    RenderSettings::fogColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // Three black boxes, each filling about the same part of the picture, nearer to farther.
    const float distances[] = {10.0f, 100.0f, 190.0f};
    const int columns[] = {kWidth / 4, kWidth / 2, 3 * kWidth / 4};
    for (int i = 0; i < 3; ++i) {
        const float d = distances[i];
        const float x =
            (float(columns[i]) / kWidth * 2.0f - 1.0f) * d * std::tan(glm::radians(30.0f)) * kWidth / kHeight;
        makeBox({x, 0, d}, {0, 0, 0, 1}, d * 0.1f, false);
    }
    const Image& img = frame();
    const float near = meanBrightness(img, columns[0], kHeight / 2, 1);
    const float mid = meanBrightness(img, columns[1], kHeight / 2, 1);
    const float far = meanBrightness(img, columns[2], kHeight / 2, 1);
    EXPECT_LT(near, 30.0f);
    EXPECT_NEAR(mid, 255.0f * 0.5f, 20.0f);
    EXPECT_GT(far, 210.0f);
    EXPECT_LT(near, mid);
    EXPECT_LT(mid, far);
}

TEST_F(RenderFixture, WaterIsDarkerWithTheRegistrysWaterDarknessAtOne) {
    Registry::resetForTests();
    WaterSurface::setDarknessSource([] { return Registry::getFloat(Keys::kWaterDarkness); });
    Camera* cam = makeCamera("Cam", {0, 10, 0}, {30, 0, 0});
    cam->backgroundColor = {0.5f, 0.7f, 0.9f, 1.0f};
    GameObject::create("Sea")->addComponent<WaterSurface>();
    const int x = kWidth / 2, y = kHeight * 3 / 4;  // below the horizon: water
    const float day = meanBrightness(frame(), x, y);
    Registry::setFloat(Keys::kWaterDarkness, 1.0f);
    const float night = meanBrightness(frame(), x, y);
    Registry::setFloat(Keys::kWaterDarkness, 0.5f);
    const float dusk = meanBrightness(frame(), x, y);
    EXPECT_GT(day, 40.0f);
    EXPECT_LT(night, day * 0.25f);
    EXPECT_LT(night, dusk);
    EXPECT_LT(dusk, day);
    Registry::resetForTests();
}

TEST_F(RenderFixture, TextMeshCoversPixelsWhereItIsAnchored) {
    // An orthographic camera ten units high; a white line of text two units high anchored at its
    // upper-left point.
    Camera* cam = makeCamera("UICamera", {0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = {0, 0, 0, 1};
    GameObject* o = GameObject::create("Label");
    o->transform()->setPosition({-2.0f, 1.0f, 0.0f});
    auto* text = o->addComponent<TextMesh>();
    text->text = "HHHH";
    text->characterSize = 2.0f;
    text->anchor = TextAnchor::UpperLeft;
    const Image& img = frame();
    // World to picture pixels: 12 pixels a unit, the origin at the centre.
    auto toPixel = [](float wx, float wy) {
        return glm::ivec2(int(kWidth / 2 + wx * kHeight / 10.0f), int(kHeight / 2 - wy * kHeight / 10.0f));
    };
    const glm::vec2 size = text->size();
    ASSERT_GT(size.x, 1.0f);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (img.at(x, y).x < 128) continue;
            const glm::ivec2 lo = toPixel(-2.0f, 1.0f), hi = toPixel(-2.0f + size.x, 1.0f - size.y);
            const bool within = x >= lo.x - 1 && x <= hi.x + 1 && y >= lo.y - 1 && y <= hi.y + 1;
            (within ? inside : outside)++;
        }
    EXPECT_GT(inside, 40) << "the glyphs are drawn";
    EXPECT_EQ(outside, 0) << "nothing lies outside the text's box below and right of its anchor";
    // Nothing above or left of the anchor point.
    const glm::ivec2 anchor = toPixel(-2.0f, 1.0f);
    EXPECT_LT(img.at(anchor.x - 4, anchor.y + 4).x, 60);
    EXPECT_LT(img.at(anchor.x + 4, anchor.y - 4).x, 60);
}

TEST_F(RenderFixture, TheDeveloperOverlayDrawsOverThePictureOnlyWhenShown) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->backgroundColor = {1, 1, 1, 1};
    auto darkCorner = [](const Image& img) {
        int dark = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) dark += img.at(x, y).x < 200;
        return dark;
    };
    EXPECT_EQ(darkCorner(frame()), 0);
    DevOverlay::setVisible(true);
    frame();  // Dear ImGui sizes an auto-sized window in its first frame and shows it from the next
    EXPECT_GT(darkCorner(frame()), 200) << "its translucent box and text in the top-left corner";
    DevOverlay::setVisible(false);
    EXPECT_EQ(darkCorner(frame()), 0);
}

}  // namespace
