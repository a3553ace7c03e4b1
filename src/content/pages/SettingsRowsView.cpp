/*
 * Lays out the settings rows from the SettingsRows table and fills a SettingsMenuScript with what
 * it needs to run them: for each row a frame and the places it can take, and the two clock texts.
 * Sizes follow from the row count and each row's choice count, so the table alone decides the
 * layout.
 */
#include "content/pages/SettingsRowsView.h"

#include <algorithm>

#include "content/gameui/UiArt.h"
#include "content/pages/PageKit.h"
#include "menus/SettingsMenuScript.h"
#include "menus/SettingsRows.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kTitleWidth = 0.27f;
constexpr float kGap = 0.025f;
constexpr float kMaxRowHeight = 0.13f;
constexpr float kMaxButtonWidth = 0.27f;
const glm::vec4 kMark{1.0f, 0.80f, 0.30f, 1.0f};
}  // namespace

SettingsMenuScript* SettingsRowsView::build(Transform* page, float top, float bottom) {
    auto* script = page->gameObject()->addComponent<SettingsMenuScript>();
    const std::vector<SettingsRow>& rows = SettingsRows::all();
    // Leaves before the division by the row count; the script then has no marks.
    if (rows.empty()) return script;
    // Between 0.27 and -0.24, five rows get 0.51 / 5 = 0.102 each, while three would get 0.17 and
    // are held to 0.13, leaving free space at the bottom.
    const float rowHeight = std::min(kMaxRowHeight, (top - bottom) / float(rows.size()));
    const float buttonHeight = rowHeight * 0.8f;
    const float labelHeight = std::min(0.034f, buttonHeight * 0.36f);
    const float left = -kWidth * 0.5f;
    const float choicesLeft = left + kTitleWidth;
    const float choicesWidth = kWidth - kTitleWidth;
    PageKit::plate("RowsPlate", page, {0.0f, (top + bottom) * 0.5f}, {kWidth + 0.04f, top - bottom + 0.02f});
    for (size_t r = 0; r < rows.size(); ++r) {
        const SettingsRow& row = rows[r];
        const float y = top - rowHeight * (float(r) + 0.5f);
        PageKit::text("RowTitle", page, {left + 0.02f, y}, row.title, std::min(0.036f, labelHeight * 1.05f),
                      PageKit::kSoftText, TextAnchor::MiddleLeft);
        const size_t n = row.choices.size();
        // The choices have 0.99 to share: four get (0.99 - 0.075) / 4 = 0.229 each, three are
        // capped at 0.27. The guards on n keep an empty row from wrapping n - 1 and from dividing
        // by zero.
        const float width = std::min(kMaxButtonWidth, (choicesWidth - kGap * float(n > 0 ? n - 1 : 0)) /
                                                          float(std::max<size_t>(n, 1)));
        SettingsMenuScript::RowMarks marks;
        const glm::vec2 markSize{width + 0.016f, buttonHeight + 0.016f};
        // The frame is 0.008 larger than a button on each side and 0.1 nearer than its panel. Its
        // x of 0 is only a starting value; the usable places are collected below.
        GameObject* mark = PageKit::sprite("SelectedIcon", page, {0.0f, y, PageKit::kControlZ - 0.1f},
                                           markSize, UiArt::panel(markSize, glm::vec4(0.0f), kMark, 0.3f));
        marks.icon = mark->transform();
        for (size_t c = 0; c < n; ++c) {
            const SettingsChoice& choice = row.choices[c];
            const float x = choicesLeft + width * 0.5f + float(c) * (width + kGap);
            // The clocks sit on their time buttons, under the label.
            const bool clock = choice.button == "RealDaysButton" || choice.button == "FastDaysButton";
            GameObject* b = PageKit::button(choice.button, page, {x, y}, {width, buttonHeight}, "",
                                            PageKit::Style::Normal);
            TextMesh* label =
                PageKit::text("Label", b->transform(), {0.0f, clock ? labelHeight * 0.55f : 0.0f},
                              choice.label, labelHeight);
            // A child's z adds to the button's 0.4, so -0.2 brings the label to the usual label
            // depth of 0.2, in front of the frame at 0.3.
            label->gameObject()->transform()->setLocalPosition(
                {0.0f, clock ? labelHeight * 0.55f : 0.0f, PageKit::kLabelZ - PageKit::kControlZ});
            if (clock) {
                TextMesh* t = PageKit::text("Clock", b->transform(), {0.0f, -labelHeight * 0.6f}, "",
                                            labelHeight * 0.9f, PageKit::kGold);
                t->gameObject()->transform()->setLocalPosition(
                    {0.0f, -labelHeight * 0.6f, PageKit::kLabelZ - PageKit::kControlZ});
                (choice.button == "RealDaysButton" ? script->realDaysText : script->fastDaysText) = t;
            }
            // One place per choice, in the row's order, so a choice's index is also the index of
            // its place.
            marks.positions.push_back({x, y, PageKit::kControlZ - 0.1f});
        }
        script->marks.push_back(std::move(marks));
    }
    return script;
}
