#pragma once
// The mesh shader built once per feature set the draws use (lighting, shadows, fog, additive
// blending, a texture to fetch), on first use, so a program carries no code for what its draws leave
// out. Frame-wide uniforms (a camera's projection, the sun, fog, the shadow map) are given once per
// camera and reach each program the next time it is used. Needs the renderer's current context.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/ShaderProgram.h"

class MeshPrograms {
  public:
    struct Features {
        bool lit = true;
        bool textured = true;
        bool additive = false;  // fades out in fog instead of turning fog-coloured
        bool twoSided = false;  // back faces drawn too, lit from their own side; lit only
        int shadows = 0;        // 0 none, 1 hard, 2 soft; lit only
        int fog = 0;            // 0 off, 1 linear, 2 exponential, 3 exponential squared
    };
    struct FrameUniforms {
        glm::mat4 viewProj{1.0f};      // eye-relative points
        glm::mat4 shadowMatrix{1.0f};  // eye-relative points to the shadow map
        glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
        glm::vec3 sunColor{0.0f};  // colour x intensity
        glm::vec3 ambient{0.0f};
        glm::vec4 fogColor{0.0f};
        glm::vec3 fogParams{0.0f};  // density per metre, start metres, end metres
        float shadowStrength = 0.0f;
        float shadowTexel = 0.0f;
    };

    // New frame-wide values; each program takes them when it is next used.
    void setFrame(const FrameUniforms& frame);
    // Makes the program for `features` current, built on its first use, and returns it.
    ShaderProgram& use(const Features& features);
    // Programs built so far.
    int builtCount() const;

  private:
    static constexpr int kVariants = 2 * 2 * 2 * 2 * 3 * 4;
    static int index(const Features& f);
    struct Entry {
        std::unique_ptr<ShaderProgram> program;
        unsigned frame = 0;  // the frame values it holds
    };
    std::array<Entry, kVariants> programs_{};
    FrameUniforms frame_;
    unsigned frameSerial_ = 1;
};
