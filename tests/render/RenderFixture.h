/*
 * Gives a test a fresh world whose renderer draws offscreen at 160 x 120, so a scene can be built,
 * run for a frame and judged by its pixels. Settings held outside the world are put back before it
 * is built. The make helpers add objects to the current world, frame() advances it and hands over
 * the picture, and px() and brightness() read from that. Some tests reset the world and call
 * SetUp() again to get a second renderer.
 */
#pragma once
// A world with an offscreen renderer that keeps every finished frame, and helpers to read pixels.
#include <memory>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WaterSurface.h"

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        RenderSettings::reset();
        GraphicsQuality::reset();
        Screen::reset();
        DevOverlay::setVisible(false);
        WaterSurface::setDarknessSource(nullptr);
        world = std::make_unique<World>();
        Renderer::Options options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        // The world owns the renderer; the plain pointer kept here is valid only until
        // world.reset().
        renderer = world->addSystem(std::make_unique<Renderer>(options));
        // lastFrame() is read after each frame, and keeping frames also stops an upload budget
        // from holding new meshes back.
        renderer->setKeepFrames(true);
    }
    void TearDown() override {
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
    }

    // Runs one frame and returns its picture.
    const Image& frame() {
        // Copy the result when comparing it with a later frame, since the next call may replace
        // the picture behind the reference.
        world->frame(1.0f / 45.0f);
        return renderer->lastFrame();
    }

    Camera* makeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(position);
        o->transform()->setEulerAngles(euler);
        auto* c = o->addComponent<Camera>();
        c->clearFlags = Camera::ClearFlags::SolidColor;
        return c;
    }

    Light* makeSun(glm::vec3 euler, float intensity = 1.0f) {
        GameObject* o = GameObject::create("Sun");
        o->transform()->setEulerAngles(euler);
        auto* l = o->addComponent<Light>();
        l->color = glm::vec4(1.0f);
        l->intensity = intensity;
        return l;
    }

    static std::shared_ptr<Mesh> cube(float size = 1.0f);
    static std::shared_ptr<Mesh> quad(float size = 1.0f);  // x-y plane facing -z
    GameObject* makeBox(glm::vec3 position, glm::vec4 color, float size = 1.0f, bool lit = true) {
        GameObject* o = GameObject::create("Box");
        o->transform()->setPosition(position);
        o->addComponent<MeshRenderer>(cube(size),
                                      lit ? Material::makeLit(color) : Material::makeUnlit(color));
        return o;
    }

    // Pixel in picture coordinates (x right, y down from the top row).
    static glm::ivec4 px(const Image& img, int x, int y) {
        // Widened to signed ints so that channels can be subtracted: 10 - 200 gives -190, where
        // 8-bit vectors would wrap to 66.
        const glm::u8vec4 c = img.at(x, y);
        return {c.x, c.y, c.z, c.w};
    }
    static float brightness(const Image& img, int x, int y) {
        const glm::u8vec4 c = img.at(x, y);
        // Alpha is left out, so pure red reads as 85.
        return (float(c.x) + float(c.y) + float(c.z)) / 3.0f;
    }

    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
};
