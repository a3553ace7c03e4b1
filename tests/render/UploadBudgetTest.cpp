// New meshes go up within a frame's upload budget while the game runs, and never at the cost of a
// picture that is kept; texture levels made on the CPU form a complete mipmap chain.
#include "RenderFixture.h"

namespace {
class UploadBudget : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        makeCamera("Cam", {0, 0, -12});
        makeBox({0, 0, 0}, {1, 0, 0, 1});
        renderer->setUploadBudget(1);  // one new mesh a frame
    }
    void addBoxes(int n) {
        for (int i = 0; i < n; ++i) makeBox({-3.0f + 2.0f * float(i), 2.0f, 0}, {0, 1, 0, 1});
    }
};
}  // namespace

TEST_F(UploadBudget, NewMeshesPastTheBudgetAreDrawnInTheFollowingFrames) {
    renderer->setKeepFrames(false);
    frame();  // the first frame uploads everything
    ASSERT_EQ(renderer->stats().drawCalls, 1);
    addBoxes(3);
    const int expected[][2] = {{2, 2}, {3, 1}, {4, 0}, {4, 0}};  // draws, meshes held back
    for (const auto& e : expected) {
        frame();
        EXPECT_EQ(renderer->stats().drawCalls, e[0]);
        EXPECT_EQ(renderer->stats().deferredUploads, e[1]);
    }
}

TEST_F(UploadBudget, AChangedMeshGoesUpAtOnceAndAKeptPictureHoldsNothingBack) {
    renderer->setKeepFrames(false);
    frame();
    auto* first = GameObject::find("Box")->getComponent<MeshRenderer>();
    // Spend the frame's budget on new meshes, and change the one already up: it is drawn as changed.
    addBoxes(2);
    *first->mesh = *quad(2.0f);
    first->mesh->markChanged();
    frame();
    EXPECT_EQ(renderer->stats().deferredUploads, 1);
    EXPECT_EQ(renderer->stats().triangles, 2 + 12);  // the changed quad and one new cube

    // A frame whose picture is kept (a screenshot, a test) uploads every new mesh.
    addBoxes(3);
    renderer->setKeepFrames(true);
    frame();
    EXPECT_EQ(renderer->stats().deferredUploads, 0);
    EXPECT_EQ(renderer->stats().drawCalls, 1 + 2 + 3);
}

TEST_F(RenderFixture, AMinifiedTextureSamplesItsSmallerLevels) {
    // A one-pixel checkerboard seen from far away: a complete mipmap chain averages it to grey (an
    // incomplete one samples as black); odd sizes halve to the last level of 1x1.
    for (const glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(48, 20)}) {
        SCOPED_TRACE(size.x);
        for (const char* name : {"Cam", "Board"})
            if (GameObject* old = GameObject::find(name)) GameObject::destroy(old);
        frame();
        makeCamera("Cam", {0, 0, -40});
        auto board = std::make_shared<Image>(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                board->set(x, y, (x + y) % 2 ? glm::u8vec4(255, 255, 255, 255) : glm::u8vec4(0, 0, 0, 255));
        auto material = Material::makeUnlit(glm::vec4(1.0f));
        material->mainTexture = board;
        material->doubleSided = true;
        GameObject* o = GameObject::create("Board");
        o->addComponent<MeshRenderer>(quad(2.0f), material);
        const Image& img = frame();
        const glm::ivec4 centre = px(img, kWidth / 2, kHeight / 2);
        EXPECT_NEAR(centre.x, 128, 40);
        EXPECT_NEAR(centre.y, 128, 40);
    }
}
