/*
 * Shows a small ImGui window of timing and render figures while a file-wide flag is on. Cost
 * sources are registered by name and called during draw, so a hidden overlay never calls them.
 * Frame, wall and render times are smoothed across draws, while source costs and counts appear as
 * they are.
 */
#include "platform/render/DevOverlay.h"

#include <map>

#include <imgui.h>

#include "platform/Time.h"
#include "platform/render/RenderStats.h"

namespace {
bool gVisible = false;
std::map<std::string, std::function<float()>>& sources() {
    static std::map<std::string, std::function<float()>> s;
    return s;
}
// Smoothed over about half a second at 60 frames per second.
float smooth(float& state, float value) {
    // Zero means no value yet, so the first one is taken whole. Later each call moves 5% of the
    // way: from 16, a value of 36 gives 17.
    state = state == 0.0f ? value : state + (value - state) * 0.05f;
    return state;
}
}  // namespace

bool DevOverlay::visible() {
    return gVisible;
}
void DevOverlay::setVisible(bool visible) {
    gVisible = visible;
}
void DevOverlay::toggle() {
    gVisible = !gVisible;
}
void DevOverlay::setCostSource(const std::string& name, std::function<float()> ms) {
    // Registering a name again replaces its source.
    sources()[name] = std::move(ms);
}

void DevOverlay::draw(const RenderStats& stats, float wallFrameMs) {
    if (!gVisible) return;
    // Kept between calls. While hidden they stand still, and showing the overlay again continues
    // from the old averages.
    static float frameMs = 0.0f, wallMs = 0.0f, renderMs = 0.0f;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("Developer overlay", nullptr, flags)) {
        const float game = smooth(frameMs, Time::unscaledDeltaTime() * 1000.0f);
        const float wall = smooth(wallMs, wallFrameMs);
        ImGui::Text("frame %.2f ms (%.1f fps), wall %.2f ms", game, game > 0 ? 1000.0f / game : 0.0f, wall);
        ImGui::Text("fixed steps this frame: %d   time scale %.2f", Time::fixedStepsThisFrame(),
                    Time::timeScale());
        // The map lists sources by name; an empty function is skipped, as calling it would throw.
        for (const auto& [name, source] : sources())
            if (source) ImGui::Text("%s: %.2f ms", name.c_str(), source());
        ImGui::Text("render: %.2f ms  cameras %d  draws %d  triangles %d", smooth(renderMs, stats.renderMs),
                    stats.cameras, stats.drawCalls, stats.triangles);
        ImGui::Text("culled %d  particles %d", stats.culled, stats.particles);
    }
    // ImGui wants End after each Begin, even when Begin returns false, so it stays outside the if.
    ImGui::End();
}
