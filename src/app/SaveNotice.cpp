/*
 * Shows a timed banner while the store reports a reason for not saving. `update` polls the store
 * and the scene name and restarts the timer when either changes; `onGUI` only reads that state and
 * draws.
 */
#include "app/SaveNotice.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Gui.h"
#include "platform/render/Screen.h"
#include "platform/store/Store.h"

std::string SaveNotice::textFor(const std::string& reason) {
    if (reason.empty()) return {};
    return "Your progress is not being saved: " + reason +
           ". What you have saved before is shown; what you do "
           "now is lost when the game closes.";
}

void SaveNotice::update() {
    const std::string reason = Store::notSavedReason();
    const std::string& scene = World::current().sceneName();
    // Compare before the two assignments below, or no change would ever be noticed. Unscaled time
    // keeps the countdown independent of the game's time scale.
    if (reason != reason_ || scene != scene_) shownSince_ = Time::unscaledTime();
    reason_ = reason;
    scene_ = scene;
}

void SaveNotice::onGUI() {
    if (reason_.empty() || Time::unscaledTime() - shownSince_ > kShowSeconds) return;
    const float w = float(Screen::width()), h = float(Screen::height());
    GuiStyle style;
    // At 1920 x 1080 the size is 1080 / 34, rounded to 32, and the text width is the smaller of
    // 1344 and 1280. Small windows stop at 14.
    style.fontSize = std::max(14.0f, std::round(std::min(w, h) / 34.0f));
    style.alignment = TextAnchor::UpperCenter;
    style.textColor = glm::vec4(1.0f, 0.92f, 0.55f, 1.0f);
    const float width = std::min(w * 0.7f, style.fontSize * 40.0f);
    const std::string text = textFor(reason_);
    // Measured at the wrapping width, so the box grows with the number of lines a long reason
    // takes.
    const glm::vec2 size = Gui::textSize(text, style.fontSize, width);
    // The box adds 12 pixels at each side and 8 above and below; the label's offsets must match
    // these.
    const Rect box{(w - width) * 0.5f - 12.0f, h * 0.14f, width + 24.0f, size.y + 16.0f};
    Gui::fillRect(box, glm::vec4(0.05f, 0.05f, 0.08f, 0.82f));
    Gui::label({box.x + 12.0f, box.y + 8.0f, width, size.y}, text, style);
}
