// Small scenes drawn offscreen and checked by their pixels.
#include "RenderFixture.h"

TEST_F(RenderFixture, ClearsToTheBackgroundColour) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
    const Image& img = frame();
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    // Two opposite corners and the centre are sampled, so a clear that covers only part of the
    // picture fails. Green at 0.5 is 127.5 of 255 and may round either way.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight / 2}}) {
        const glm::ivec4 c = px(img, x, y);
        EXPECT_NEAR(c.x, 255, 1);
        EXPECT_NEAR(c.y, 128, 2);
        EXPECT_NEAR(c.z, 0, 1);
    }
}

TEST_F(RenderFixture, ObjectOnPlusXShowsOnTheRight) {
    makeCamera("Cam", {0, 0, -10});
    makeBox({3, 0, 0}, {1, 0, 0, 1}, 2.0f, false);
    const Image& img = frame();
    int redLeft = 0, redRight = 0;
    // The box is centred three units right of the camera's axis, so a mirrored picture would count
    // its red on the left.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (img.at(x, y).x > 200 && img.at(x, y).y < 50) (x < kWidth / 2 ? redLeft : redRight)++;
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 50);
}
