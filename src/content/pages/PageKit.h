#pragma once
// The parts the in-game pages are drawn from, in the flight display's style: translucent dark rounded
// plates with a light rim, white labels, large named buttons (a collider in the UI collision world, so a
// touch, a click, the autopilot and an input script press them alike), icons and a screen-wide dim.
// Positions are UI-camera world units relative to the parent (the screen is one unit high); z orders
// the layers: plates behind (kBackZ), buttons (kControlZ), labels in front (kLabelZ).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/TextAnchor.h"

class GameObject;
class MeshRenderer;
class ProgressBarScript;
class ScreenAnchor;
class TextMesh;
class Transform;

class PageKit {
  public:
    static constexpr float kBackZ = 0.6f;
    static constexpr float kControlZ = 0.4f;
    static constexpr float kLabelZ = 0.2f;

    enum class Style { Normal, Primary, Danger };

    static const glm::vec4 kPlateFill;
    static const glm::vec4 kRim;
    static const glm::vec4 kText;
    static const glm::vec4 kSoftText;
    static const glm::vec4 kGold;
    static const glm::vec4 kRed;

    // An empty, inactive page object under `parent`.
    static GameObject* page(const std::string& name, Transform* parent);
    // A picture on a card `size` large, centred at `at`.
    static GameObject* sprite(const std::string& name, Transform* parent, glm::vec3 at, glm::vec2 size,
                              std::shared_ptr<Image> image, const glm::vec4& tint = glm::vec4(1.0f));
    // A rounded plate behind content.
    static GameObject* plate(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
                             const glm::vec4& fill = kPlateFill, const glm::vec4& rim = kRim);
    static TextMesh* text(const std::string& name, Transform* parent, glm::vec2 at, const std::string& text,
                          float height, const glm::vec4& color = kText,
                          TextAnchor anchor = TextAnchor::MiddleCenter);
    // A text on a button's face, and a square picture on it (a button's children sit at its depth;
    // these go in front of its panel).
    static TextMesh* textOnButton(GameObject* button, glm::vec2 at, const std::string& content, float height,
                                  const glm::vec4& color = kText,
                                  TextAnchor anchor = TextAnchor::MiddleCenter);
    static GameObject* iconOnButton(GameObject* button, glm::vec2 at, float size,
                                    std::shared_ptr<Image> image);
    // A button named `name` with a centred label.
    static GameObject* button(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
                              const std::string& label, Style style = Style::Normal,
                              float labelHeight = 0.048f);
    // Screen-wide, behind everything of the page: the world shows through it dimmed.
    static GameObject* dim(Transform* parent, const glm::vec4& color);
    // A bar of `lamps` square lamps left to right from `first` (the first lamp's centre), `step` apart:
    // a dim track with the lit "ProgressIcon" lamps in front, driven by its ProgressBarScript.
    static ProgressBarScript* lampBar(Transform* parent, const std::string& name, glm::vec2 first,
                                      const glm::vec4& lit, int lamps, float lampSize, float step);
    static ScreenAnchor* anchor(GameObject* object, float edge, float offset = 0.0f);
};
