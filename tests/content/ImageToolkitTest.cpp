/*
 * Checks generated icons, textures and canvas drawing by reading their pixels, with no stored
 * reference images. A table of named makers feeds one parameterised test, which builds each
 * picture twice, compares the bytes, and then looks at its opaque area and two opposite corners.
 * The tests after it probe single pixels or rows for what a picture has to show, such as the
 * arrow's direction or the runway's paint. Where pixels are counted, an alpha above 128 counts as
 * opaque.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/toolkit/Canvas.h"
#include "content/toolkit/Icons.h"
#include "content/toolkit/Textures.h"

namespace {

// `make` is called inside the test, so filling the table draws nothing. `name` ends up in the
// test's name and must therefore be unique and made of letters, digits or underscores. With
// `transparentCorners` false the picture has to be opaque everywhere.
struct Picture {
    std::string name;
    std::function<std::shared_ptr<Image>()> make;
    bool transparentCorners;
};

std::vector<Picture> pictures() {
    std::vector<Picture> out = {
        {"radarAircraft", [] { return Icons::radarAircraft(); }, true},
        {"radarCheckpoint", [] { return Icons::radarCheckpoint(); }, true},
        {"radarRunway", [] { return Icons::radarRunway(); }, true},
        {"radarJob", [] { return Icons::radarJob(); }, true},
        {"radarJobInactive", [] { return Icons::radarJob(48, false); }, true},
        {"radarHome", [] { return Icons::radarHome(); }, true},
        {"radarOwnHome", [] { return Icons::radarHome(48, true); }, true},
        {"radarBackground", [] { return Icons::radarBackground(); }, true},
        {"radarCompass", [] { return Icons::radarCompass(); }, true},
        {"starFilled", [] { return Icons::star(true); }, true},
        {"starEmpty", [] { return Icons::star(false); }, true},
        {"shieldPassed", [] { return Icons::shield(true); }, true},
        {"shieldOpen", [] { return Icons::shield(false); }, true},
        {"sun", [] { return Icons::sun(); }, true},
        {"moon", [] { return Icons::moon(); }, true},
        {"cloud", [] { return Icons::cloud(); }, true},
        {"arrowUp", [] { return Icons::arrow(Icons::Direction::Up); }, true},
        {"arrowLeft", [] { return Icons::arrow(Icons::Direction::Left); }, true},
        {"missionCheckPoints", [] { return Icons::missionCheckPoints(); }, true},
        {"missionRandomCheckPoints", [] { return Icons::missionRandomCheckPoints(); }, true},
        {"missionFinalPosition", [] { return Icons::missionFinalPosition(); }, true},
        {"softParticle", [] { return Textures::softParticle(); }, true},
        {"flareGlow", [] { return Textures::flareGlow(); }, true},
        {"flareRing", [] { return Textures::flareRing(); }, true},
        {"runway", [] { return Textures::runwayMarkings(64, 512); }, false},
        {"noise",
         [] {
             return Textures::noise(64, {0.3f, 0.5f, 0.2f, 1.0f}, 0.3f, 4);
         },
         false},
    };
    // `r` is captured by value because the makers run long after this loop has ended.
    for (int r = 0; r <= 4; ++r)
        out.push_back({"rank" + std::to_string(r), [r] { return Icons::rankBadge(r); }, true});
    return out;
}

int opaquePixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.at(x, y).w > 128 ? 1 : 0;
    return n;
}

class Pictures : public ::testing::TestWithParam<Picture> {};

TEST_P(Pictures, AreDeterministicAndDrawSomething) {
    const auto a = GetParam().make();
    const auto b = GetParam().make();
    ASSERT_TRUE(a && b);
    // Four bytes per pixel. This stops the test on a mismatch, before any pixel is read by its
    // coordinates.
    ASSERT_EQ(a->rgba.size(), size_t(a->width) * a->height * 4);
    EXPECT_EQ(a->rgba, b->rgba);
    // More than a fiftieth of the area must be opaque, so an empty picture fails: at 48 by 48 that
    // is 2304 / 50 = 46, and 47 pixels pass.
    EXPECT_GT(opaquePixels(*a), a->width * a->height / 50);
    if (GetParam().transparentCorners) {
        EXPECT_EQ(a->at(0, 0).w, 0);
        EXPECT_EQ(a->at(a->width - 1, a->height - 1).w, 0);
    } else {
        EXPECT_EQ(opaquePixels(*a), a->width * a->height);
    }
}

INSTANTIATE_TEST_SUITE_P(Toolkit, Pictures, ::testing::ValuesIn(pictures()),
                         [](const auto& info) { return info.param.name; });

TEST(Icons, DistinctKindsLookDifferent) {
    // Each rank badge and each star state must be told apart at a glance.
    for (int r = 0; r < 4; ++r) EXPECT_NE(Icons::rankBadge(r)->rgba, Icons::rankBadge(r + 1)->rgba) << r;
    EXPECT_EQ(Icons::rankBadge(9)->rgba, Icons::rankBadge(4)->rgba);  // clamped
    // Both stars have transparent corners, so the filled one must stand out by its larger opaque
    // area.
    EXPECT_GT(opaquePixels(*Icons::star(true)), opaquePixels(*Icons::star(false)));
    EXPECT_NE(Icons::radarHome(48, true)->rgba, Icons::radarHome(48, false)->rgba);
}

TEST(Icons, TheAircraftArrowPointsUp) {
    const auto img = Icons::radarAircraft(64);
    // Its tip is in the top rows, its wide tail near the bottom.
    auto rowWidth = [&](int y) {
        int n = 0;
        for (int x = 0; x < img->width; ++x) n += img->at(x, y).w > 128 ? 1 : 0;
        return n;
    };
    // Row 0 is the top of the image, so an arrow pointing up is narrower in row 10 than in row 50.
    EXPECT_LT(rowWidth(10), rowWidth(50));
    EXPECT_GT(img->at(32, 8).w, 128);
}

TEST(Textures, SoftParticleFadesFromCentreToRim) {
    const auto img = Textures::softParticle(64);
    EXPECT_GT(img->at(32, 32).w, 250);
    // The samples go straight down from the centre, and it is the alpha that has to fall along the
    // way.
    EXPECT_LT(img->at(32, 60).w, img->at(32, 45).w);
    EXPECT_EQ(img->at(32, 63).w, 0);
    EXPECT_EQ(img->at(32, 32).x, 255);
}

TEST(Textures, RunwayHasPaintedCentreLineAndDarkAsphalt) {
    const auto img = Textures::runwayMarkings(128, 1024);
    const auto centre = img->at(64, 512);
    const auto asphalt = img->at(40, 512);
    // 128 * 0.055 is 7.04, so this reads column 7, on the painted edge line.
    const auto edge = img->at(int(128 * 0.055f), 512);
    // The dashes leave gaps, so one of two spots half a dash apart is paint.
    const auto other = img->at(64, 512 + 41);
    EXPECT_GT(std::max(centre.x, other.x), 200);
    EXPECT_LT(asphalt.x, 90);
    EXPECT_GT(edge.x, 200);
}

TEST(Canvas, BlendsOverAndAntialiasesEdges) {
    Image img(32, 32, {0, 0, 255, 255});
    Canvas c(img);
    // The circle's centre is the middle of pixel 16. Its rim lies at 16.5 + 8 = 24.5, halfway
    // through pixel 24, which is why that pixel is read below.
    c.fillCircle({16.5f, 16.5f}, 8, {1, 0, 0, 1});
    EXPECT_EQ(img.at(16, 16), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(img.at(1, 1), glm::u8vec4(0, 0, 255, 255));
    // A pixel straddling the rim is a mix of both.
    const auto rim = img.at(24, 16);
    EXPECT_GT(rim.x, 40);
    EXPECT_GT(rim.z, 40);
    c.fillRect({0, 0}, {32, 32}, {0, 1, 0, 0.5f});
    // Half green over blue puts both channels at 127.5; the tolerance of 1 accepts rounding either
    // way.
    EXPECT_NEAR(img.at(1, 1).y, 128, 1);
    EXPECT_NEAR(img.at(1, 1).z, 127, 1);
}

}  // namespace
