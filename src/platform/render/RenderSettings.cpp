/*
 * Stores the scene's lighting, fog and sky as static values shared by the whole process.
 */
#include "platform/render/RenderSettings.h"

glm::vec4 RenderSettings::ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
std::shared_ptr<SkyMaterial> RenderSettings::skybox;

// Repeats the initial values above, so a changed default must be edited in both places. Resetting
// skybox drops only this reference to the material.
void RenderSettings::reset() {
    ambientLight = {0.35f, 0.37f, 0.42f, 1.0f};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    skybox.reset();
}
