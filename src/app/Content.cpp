#include "app/Content.h"

#include "app/SessionHooks.h"
#include "content/sandbox/SandboxScene.h"
#include "platform/Scenes.h"

namespace {
// A scene that a later part of the game fills; until then it loads empty.
void definePlaceholder(const char* name) {
    if (!Scenes::exists(name)) Scenes::define(name, [] {});
}
}  // namespace

void Content::registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    definePlaceholder("Scenes/menu");
    definePlaceholder("Scenes/world");
    SessionHooks::registerAll();
    SandboxScene::define();
}
