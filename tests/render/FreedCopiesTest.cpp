// A renderer that frees uploaded copies drops the CPU arrays and pixels of what is marked
// freeAfterUpload and keeps drawing its own copy; an alpha-only picture samples as white with its alpha.
#include "RenderFixture.h"

#include <cstdlib>

#include "platform/Log.h"

namespace {
class FreedCopies : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Log::setQuiet(true);
        Log::clearRecent();
        makeCamera("Cam", {0, 0, -12});
    }
    // A quad showing `image` unlit and blended, at x (metres).
    MeshRenderer* picture(float x, std::shared_ptr<Image> image) {
        auto material = Material::makeUnlit(glm::vec4(1.0f));
        material->mainTexture = std::move(image);
        material->doubleSided = true;
        material->transparent = true;
        GameObject* o = GameObject::create("Picture");
        o->transform()->setPosition({x, 0, 0});
        return o->addComponent<MeshRenderer>(quad(4.0f), material);
    }
    // Left half opaque, a half-covered column, the rest clear.
    static std::shared_ptr<Image> halfCovered(glm::u8vec4 colour) {
        auto img = std::make_shared<Image>(16, 16, glm::u8vec4(colour.x, colour.y, colour.z, 0));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) img->set(x, y, colour);
            img->set(12, y, {colour.x, colour.y, colour.z, 128});
        }
        return img;
    }
    // Pixels of two pictures that differ by more than `tolerance` in any channel.
    static int differing(const Image& a, const Image& b, int tolerance = 0) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const glm::ivec4 p = px(a, x, y), q = px(b, x, y);
                for (int k = 0; k < 3; ++k)
                    if (std::abs(p[k] - q[k]) > tolerance) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
};
}  // namespace

TEST_F(FreedCopies, FreedMeshesAndImagesDrawAsBeforeAndUnmarkedOnesKeepTheirCopies) {
    GameObject* marked = makeBox({-3.0f, 0, 0}, {1, 0, 0, 1});
    GameObject* kept = makeBox({3.0f, 2.0f, 0}, {0, 0, 1, 1});
    const std::shared_ptr<Mesh> mesh = marked->getComponent<MeshRenderer>()->mesh;
    const std::shared_ptr<Mesh> keptMesh = kept->getComponent<MeshRenderer>()->mesh;
    mesh->freeAfterUpload = true;
    auto image = halfCovered({0, 255, 0, 255});
    image->freeAfterUpload = true;
    picture(1.5f, image);
    const glm::vec3 boundsMin = mesh->boundsMin, boundsMax = mesh->boundsMax;
    const Image reference = frame();
    EXPECT_FALSE(mesh->freed) << "tests and tools keep every copy unless the renderer is told";
    EXPECT_FALSE(image->freed);

    renderer->setFreeUploadedCopies(true);
    mesh->markChanged();
    image->markChanged();
    EXPECT_EQ(differing(frame(), reference), 0);
    EXPECT_TRUE(mesh->freed);
    EXPECT_TRUE(mesh->positions.empty() && mesh->normals.empty() && mesh->indices.empty());
    EXPECT_FALSE(mesh->empty()) << "a freed mesh still has something to draw";
    EXPECT_EQ(mesh->boundsMin, boundsMin);
    EXPECT_EQ(mesh->boundsMax, boundsMax);
    EXPECT_TRUE(image->freed);
    EXPECT_TRUE(image->rgba.empty());
    EXPECT_EQ(image->width, 16);
    EXPECT_FALSE(keptMesh->freed);
    EXPECT_FALSE(keptMesh->positions.empty());

    // Later frames draw from the renderer's copies, and so does a second object sharing the mesh.
    EXPECT_EQ(differing(frame(), reference), 0);
    GameObject* twin = makeBox({-3.0f, -2.5f, 0}, {1, 0, 0, 1});
    twin->getComponent<MeshRenderer>()->mesh = mesh;
    frame();
    EXPECT_EQ(renderer->stats().drawCalls, 4);
    EXPECT_FALSE(Log::recentContains("cannot go up again"));
}

TEST_F(FreedCopies, ARendererWithoutTheUploadDrawsNothingOfAFreedMeshAndSaysSo) {
    renderer->setFreeUploadedCopies(true);
    GameObject* box = makeBox({0, 0, 0}, {1, 0, 0, 1});
    const std::shared_ptr<Mesh> mesh = box->getComponent<MeshRenderer>()->mesh;
    mesh->freeAfterUpload = true;
    frame();
    ASSERT_TRUE(mesh->freed);

    // A renderer of its own (tests open many) has no upload of it: nothing drawn, one warning.
    world.reset();
    SetUp();
    makeBox({0, 0, 0}, {1, 0, 0, 1})->getComponent<MeshRenderer>()->mesh = mesh;
    frame();
    frame();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_TRUE(Log::recentContains("cannot go up again"));
}

TEST_F(FreedCopies, APaintedPictureIsDrawnWhenFirstShownAndAgainForAnotherRenderer) {
    int painted = 0;
    auto image = std::make_shared<Image>();
    image->width = image->height = 16;
    image->freeAfterUpload = true;
    image->painter = [&painted](Image& target) {
        ++painted;
        EXPECT_EQ(target.rgba.size(), 16u * 16u * 4u) << "cleared pixels to draw on";
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) target.set(x, y, {0, 0, 255, 255});
    };
    MeshRenderer* r = picture(0.0f, image);
    r->setEnabled(false);
    frame();
    EXPECT_EQ(painted, 0) << "not shown, not drawn";
    EXPECT_TRUE(image->rgba.empty());

    r->setEnabled(true);
    const Image reference = frame();
    EXPECT_EQ(painted, 1);
    int blue = 0;
    for (int x = 0; x < kWidth; ++x) blue += px(reference, x, kHeight / 2).z > 200;
    EXPECT_GT(blue, 10);
    renderer->setFreeUploadedCopies(true);
    image->markChanged();
    EXPECT_EQ(differing(frame(), reference), 0);
    EXPECT_EQ(painted, 1) << "its pixels were still there";
    EXPECT_TRUE(image->freed);
    EXPECT_EQ(differing(frame(), reference), 0);

    // Another renderer draws it again from its painter.
    world.reset();
    SetUp();
    picture(0.0f, image);
    EXPECT_EQ(differing(frame(), reference), 0);
    EXPECT_EQ(painted, 2);
    EXPECT_FALSE(Log::recentContains("cannot go up again"));
}

TEST_F(FreedCopies, AnAlphaMaskSamplesAsWhiteWithItsAlpha) {
    // The same coverage as a full RGBA picture and as a mask of one byte a pixel, nearest and through
    // the mipmaps.
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        while (GameObject* old = GameObject::find("Picture")) {
            GameObject::destroy(old);
            frame();
        }
        auto rgba = halfCovered({255, 255, 255, 255});
        std::vector<uint8_t> coverage;
        for (size_t i = 3; i < rgba->rgba.size(); i += 4) coverage.push_back(rgba->rgba[i]);
        auto mask = std::make_shared<Image>(Image::alphaMask(16, 16, coverage));
        EXPECT_EQ(mask->rgba.size(), 16u * 16u);
        EXPECT_EQ(mask->at(12, 3), glm::u8vec4(255, 255, 255, 128));
        rgba->smooth = mask->smooth = smooth;
        MeshRenderer* r = picture(0.0f, rgba);
        const Image full = frame();
        r->material->mainTexture = mask;
        EXPECT_EQ(differing(frame(), full, 1), 0);
        int white = 0;
        for (int x = 0; x < kWidth; ++x) white += px(full, x, kHeight / 2).x > 200;
        EXPECT_GT(white, 10) << "the covered half shows white";
    }
}
