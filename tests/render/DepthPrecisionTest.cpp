// Depth resolution: two surfaces 2 cm apart, 20 m from the camera, stay in order anywhere on the map
// (runway slabs, their markings and the flattened ground under them lie that close).
#include "RenderFixture.h"

namespace {

struct DepthCase {
    const char* what;
    glm::vec3 place;  // the camera's position (m)
    float nearClip, farClip;
    float yaw, pitch;  // the camera's heading and downward look (degrees)
    float tilt;        // the surfaces turned away from facing the camera (degrees about its x axis)
};

void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.what;
}

class DepthPrecision : public RenderFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthPrecision, TheNearerOfTwoSurfaces2cmApartWinsEverywhere) {
    const DepthCase& c = GetParam();
    Camera* cam = makeCamera("Cam", c.place, {c.pitch, c.yaw, 0.0f});
    cam->nearClipPlane = c.nearClip;
    cam->farClipPlane = c.farClip;
    cam->backgroundColor = {0, 0, 1, 1};
    const glm::quat facing = cam->transform()->rotation() * glm::quat(glm::radians(glm::vec3(c.tilt, 0, 0)));
    const glm::vec3 normal = facing * glm::vec3(0, 0, -1);  // towards the camera
    const glm::vec3 centre = c.place + cam->transform()->forward() * 20.0f;
    auto surface = [&](glm::vec3 position, glm::vec4 color) {
        GameObject* o = GameObject::create("Surface");
        o->transform()->setPosition(position);
        o->transform()->setRotation(facing);
        o->addComponent<MeshRenderer>(quad(400.0f), Material::makeUnlit(color));
    };
    surface(centre, {1, 0, 0, 1});                   // the farther one, red
    surface(centre + normal * 0.02f, {0, 1, 0, 1});  // 2 cm nearer, green
    const Image& img = frame();
    int farShows = 0, uncovered = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const glm::ivec4 p = px(img, x, y);
            if (p.z > 128)
                ++uncovered;
            else if (p.x > p.y)
                ++farShows;
        }
    EXPECT_EQ(uncovered, 0) << "the surfaces fill the picture";
    EXPECT_EQ(farShows, 0) << "pixels where the farther surface shows through, of " << kWidth * kHeight;
}

// The chase camera (0.5 m to 5000 m), the cockpit cameras (0.1 m) and the content viewer close up
// (0.1 m to 20000 m), at the origin and over the map's far runways and corners. Far from the origin
// the depth resolution hangs on how the scene's transforms are rounded, not on the depth buffer.
INSTANTIATE_TEST_SUITE_P(
    Render, DepthPrecision,
    ::testing::Values(
        DepthCase{"ChaseCameraAtTheOrigin", {0, 2, 0}, 0.5f, 5000.0f, 0, 10, 30},
        DepthCase{"ChaseCameraOverCapitalIsland", {-6071.85f, 9.0f, -6431.18f}, 0.5f, 5000.0f, 41, 17, 30},
        DepthCase{"CockpitCameraOverCapitalIsland", {-6071.85f, 5.0f, -6431.18f}, 0.1f, 5000.0f, 0, 10, 0},
        DepthCase{"CockpitCameraInTheNorthEast", {8200.0f, 5.0f, 7400.0f}, 0.1f, 5000.0f, 41, 10, 30},
        DepthCase{"ViewerAtTheMapsCorner", {9300.0f, 40.0f, -9300.0f}, 0.1f, 20000.0f, 223, 10, 0}),
    [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.what); });

}  // namespace
