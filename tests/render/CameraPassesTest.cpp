// How cameras, clears and the shader's feature sets combine, checked by the pixels they leave.
#include "RenderFixture.h"

namespace {
constexpr int kOverlayLayer = 8;
constexpr int kLastLayer = 9;

GameObject* inLayer(GameObject* o, int layer) {
    o->setLayer(layer);
    return o;
}
}  // namespace

TEST_F(RenderFixture, ADepthOnlyCameraClearsTheDepthForTheCamerasAfterIt) {
    // The scene: a red box 5 m away. Over it an overlay camera draws a half-transparent green quad
    // farther away (8 m) than the box, and a last camera that clears nothing draws a small white box
    // farther still (9 m): both show over the red box, because the overlay camera cleared the depth.
    Camera* scene = makeCamera("Scene", {0, 0, 0});
    scene->backgroundColor = {0, 0, 1, 1};
    scene->cullingMask = ~((1u << kOverlayLayer) | (1u << kLastLayer));
    makeBox({0, 0, 5}, {1, 0, 0, 1}, 3.0f, false);

    Camera* overlay = makeCamera("Overlay", {0, 0, 0});
    overlay->depth = 1.0f;
    overlay->clearFlags = Camera::ClearFlags::Depth;
    overlay->cullingMask = 1u << kOverlayLayer;
    auto glass = Material::makeUnlit({0, 1, 0, 0.5f});
    glass->transparent = true;
    GameObject* quadObject = inLayer(GameObject::create("Glass"), kOverlayLayer);
    quadObject->transform()->setPosition({0, 0, 8});
    quadObject->addComponent<MeshRenderer>(quad(8.0f), glass);

    Camera* last = makeCamera("Last", {0, 0, 0});
    last->depth = 2.0f;
    last->clearFlags = Camera::ClearFlags::Nothing;
    last->cullingMask = 1u << kLastLayer;
    inLayer(makeBox({0, 0, 9}, {1, 1, 1, 1}, 1.0f, false), kLastLayer);

    const Image& img = frame();
    const glm::ivec4 centre = px(img, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.x, 240) << "the last camera's box shows over the scene's nearer box";
    EXPECT_GT(centre.y, 240);
    EXPECT_GT(centre.z, 240);
    const glm::ivec4 glassOverBox = px(img, kWidth / 2 + 18, kHeight / 2);
    EXPECT_NEAR(glassOverBox.x, 128, 8);
    EXPECT_NEAR(glassOverBox.y, 128, 8);
    EXPECT_LT(glassOverBox.z, 8);
    const glm::ivec4 corner = px(img, 2, 2);
    EXPECT_GT(corner.z, 240) << "the scene's background";
    EXPECT_LT(corner.x, 8);
}

TEST_F(RenderFixture, PixelsNoCameraCoversStayBlackAfterACameraCoveredThem) {
    Camera* cam = makeCamera("Cam", {0, 0, 0});
    cam->backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_GT(px(frame(), kWidth - 2, kHeight / 2).x, 240);
    cam->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    const Image& img = frame();
    EXPECT_GT(px(img, 2, kHeight / 2).x, 240);
    const glm::ivec4 uncovered = px(img, kWidth - 2, kHeight / 2);
    EXPECT_EQ(uncovered.x + uncovered.y + uncovered.z, 0);
}

TEST_F(RenderFixture, ATwoSidedLitQuadSeenFromBehindIsLitFromItsOwnSide) {
    // Without shadows the light is found per corner, with them per pixel: both light the back.
    for (ShadowQuality shadows : {ShadowQuality::Disable, ShadowQuality::All}) {
        SCOPED_TRACE(int(shadows));
        TearDown();
        SetUp();
        GraphicsQuality::shadows = shadows;
        // The quad faces -z; the camera looks at its back from +z.
        Camera* cam = makeCamera("Cam", {0, 0, 4}, {0, 180, 0});
        cam->backgroundColor = {0, 0, 0, 1};
        RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
        auto material = Material::makeLit({0.8f, 0.8f, 0.8f, 1.0f});
        material->doubleSided = true;
        GameObject::create("Leaf")->addComponent<MeshRenderer>(quad(4.0f), material);
        Light* sun = makeSun({0, 180, 0});  // travels along -z: shines on the back (+z) side
        const float litBack = brightness(frame(), kWidth / 2, kHeight / 2);
        sun->transform()->setEulerAngles({0, 0, 0});  // along +z: shines on the front side only
        const float unlitBack = brightness(frame(), kWidth / 2, kHeight / 2);
        EXPECT_GT(litBack, 180.0f);
        EXPECT_LT(unlitBack, 40.0f);
        EXPECT_GT(unlitBack, 10.0f) << "ambient light";
    }
}

TEST_F(RenderFixture, LinearFogReachesTheFarEndOfAThingThatStartsNearerThanTheFog) {
    // A long black slab seen from above its near end: its near end is inside the fog's clear range,
    // its far end deep in the fog.
    Camera* cam = makeCamera("Cam", {0, 20, 0}, {30, 0, 0});
    cam->farClipPlane = 500.0f;
    cam->backgroundColor = {0, 0, 0, 1};
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 60.0f;
    RenderSettings::fogEndDistance = 120.0f;
    RenderSettings::fogColor = {1, 1, 1, 1};
    GameObject* slab = GameObject::create("Slab");
    slab->transform()->setPosition({0, 0, 100});
    slab->transform()->setLocalScale({40, 1, 200});
    slab->addComponent<MeshRenderer>(cube(1.0f), Material::makeUnlit({0, 0, 0, 1}));
    const Image& img = frame();
    // Near the bottom of the picture the slab is about 25 m away; in row 17 (8 degrees below the
    // horizon) about 140 m.
    EXPECT_LT(brightness(img, kWidth / 2, kHeight - 4), 10.0f);
    EXPECT_GT(brightness(img, kWidth / 2, 17), 200.0f);
}
