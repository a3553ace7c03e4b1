/*
 * Maps a feature set to a slot, builds that slot's shader on first use, and sends it the frame
 * values only when it holds older ones. setFrame() just stores the values and advances a serial;
 * use() compares serials, so programs that are not drawn with cost no uniform calls.
 */
#include "platform/render/MeshPrograms.h"

#include <algorithm>
#include <string>

#include "platform/render/Shaders.h"

int MeshPrograms::index(const Features& f) {
    // The result is a mixed-radix number from 0 to 191. Lit and textured with hard shadows and
    // linear fog gives (12 * 3 + 1) * 4 + 1 = 149. Shadows and twoSided count as 0 when unlit, so
    // such sets share a slot.
    const int shadows = f.lit ? std::clamp(f.shadows, 0, 2) : 0;
    const int twoSided = f.lit && f.twoSided ? 1 : 0;
    const int fog = std::clamp(f.fog, 0, 3);
    return ((((int(f.lit) * 2 + int(f.textured)) * 2 + int(f.additive)) * 2 + twoSided) * 3 + shadows) * 4 +
           fog;
}

void MeshPrograms::setFrame(const FrameUniforms& frame) {
    frame_ = frame;
    ++frameSerial_;
}

ShaderProgram& MeshPrograms::use(const Features& features) {
    Entry& e = programs_[size_t(index(features))];
    if (!e.program) {
        // Must normalise exactly as index() does, or one slot would stand for differing programs.
        const int shadows = features.lit ? std::clamp(features.shadows, 0, 2) : 0;
        auto line = [](const char* name, int value) {
            return std::string("#define ") + name + " " + std::to_string(value) + "\n";
        };
        const std::string defines = line("LIT", int(features.lit)) +
                                    line("TEXTURED", int(features.textured)) +
                                    line("ADDITIVE", int(features.additive)) +
                                    line("TWO_SIDED", int(features.lit && features.twoSided)) +
                                    line("SHADOWS", shadows) + line("FOG", std::clamp(features.fog, 0, 3));
        e.program =
            std::make_unique<ShaderProgram>("mesh", shaders::kMeshVertex, shaders::kMeshFragment, defines);
        e.program->use();
        e.program->set("uTexture", 0);
        e.program->set("uShadowMap", 1);
        // The serial starts at 1, so 0 makes the new program take the frame values below.
        e.frame = 0;
    }
    ShaderProgram& p = *e.program;
    p.use();
    if (e.frame != frameSerial_) {
        e.frame = frameSerial_;
        p.set("uViewProj", frame_.viewProj);
        p.set("uShadowMatrix", frame_.shadowMatrix);
        p.set("uSunDirection", frame_.sunDirection);
        p.set("uSunColor", frame_.sunColor);
        p.set("uAmbient", frame_.ambient);
        p.set("uFogColor", frame_.fogColor);
        p.set("uFogParams", frame_.fogParams);
        p.set("uShadowStrength", frame_.shadowStrength);
        p.set("uShadowTexel", frame_.shadowTexel);
    }
    return p;
}

int MeshPrograms::builtCount() const {
    return int(
        std::count_if(programs_.begin(), programs_.end(), [](const Entry& e) { return bool(e.program); }));
}
