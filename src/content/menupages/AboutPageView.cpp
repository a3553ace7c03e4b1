/*
 * Builds the About page as a fixed set of labels: title, version, library grid and a line about
 * the saves. The library table drives the grid, so its length decides how many rows are drawn. The
 * texts are composed once, while the page is built, and this code keeps no handle to refresh them.
 * The finished page is handed to the controller through its pages.
 */
#include "content/menupages/AboutPageView.h"

#include "content/pages/PageKit.h"
#include "content/pages/SettingsRowsView.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Store.h"

namespace {
struct Library {
    const char* name;
    const char* licence;
};
// What the game is built on, as its packages name them.
const Library kLibraries[] = {
    {"SDL 2", "zlib"},
    {"libepoxy", "MIT"},
    {"Bullet Physics", "zlib"},
    {"OpenAL Soft", "LGPL 2.1"},
    {"SQLite", "public domain"},
    {"Dear ImGui", "MIT"},
    {"GLM", "MIT"},
    {"toml++", "MIT"},
    {"nlohmann/json", "MIT"},
    {"stb", "MIT / public domain"},
    {"CLI11", "BSD 3-clause"},
    {"spdlog", "MIT"},
    {"DejaVu fonts", "Bitstream Vera"},
};

// A reason for not saving takes precedence: the file path is shown only when that reason is empty.
std::string savesLine() {
    const std::string why = Store::notSavedReason();
    if (!why.empty()) return "Progress is not saved: " + why;
    return "Saves: " + Store::filePath().string();
}
}  // namespace

void AboutPageView::build(Transform* parent, MainMenuController& c, const std::string& version) {
    GameObject* page = PageKit::page(MainMenuController::kMoreApps, parent);
    Transform* p = page->transform();
    // The settings page's plate size: one picture for both.
    PageKit::plate("Plate", p, {0.0f, -0.04f}, {SettingsRowsView::kWidth + 0.04f, 0.65f});
    PageKit::text("Title", p, {0.0f, 0.235f}, "AEROLARK", 0.06f, PageKit::kGold);
    PageKit::text("Version", p, {0.0f, 0.185f}, "Version " + version, 0.032f, PageKit::kSoftText);
    PageKit::text("BuiltOn", p, {0.0f, 0.135f}, "BUILT ON", 0.03f, PageKit::kText);
    constexpr int kColumns = 3;
    // Taken from the table itself, so a new library needs only a new entry.
    const int count = int(sizeof kLibraries / sizeof kLibraries[0]);
    for (int i = 0; i < count; ++i) {
        // Fills row by row, three to a row. Entry 4 has column 1 and row 1, so it lands at x 0, y
        // 0.035; the thirteenth entry (12) starts a fifth row at x -0.4, y -0.115.
        const float x = -0.4f + 0.4f * float(i % kColumns);
        const float y = 0.085f - 0.05f * float(i / kColumns);
        PageKit::text("Library", p, {x, y},
                      std::string(kLibraries[i].name) + "  (" + kLibraries[i].licence + ")", 0.028f,
                      PageKit::kSoftText);
    }
    // Saves are opened before the scene is built, so the line is known here; it may be long.
    PageKit::text("Saves", p, {0.0f, -0.3f}, savesLine(), 0.026f, PageKit::kText);
    c.pages.MoreAppsMenu = page;
}
