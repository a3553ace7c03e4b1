/*
 * Creates the service objects and adds them to a scene by wrapping its builder, so they come after
 * whatever the scene already makes.
 */
#include "content/services/ServicesContent.h"

#include "content/services/ServiceScreensView.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "services/AdsController.h"
#include "services/NativeController.h"
#include "services/PerformanceUtilScript.h"
#include "services/PlayServiceUtilScript.h"

void ServicesContent::build() {
    GameObject* services = GameObject::create("Services");
    // The screens first: the advertising and game services find them when they start.
    services->addComponent<ServiceScreensView>();
    services->addComponent<NativeController>();
    services->addComponent<AdsController>();
    services->addComponent<PlayServiceUtilScript>();
    GameObject::create("PerformanceUtil")->addComponent<PerformanceUtilScript>();
}

void ServicesContent::addToScene(const std::string& sceneName) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    // Copied, then captured by value, because the wrapper runs later, when the scene is built. A
    // scene without a builder gets an empty one. Each further call for the same scene would add
    // another set.
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    Scenes::define(sceneName, [before] {
        before();
        build();
    });
}
