#include "world/ResourceLoaderScript.h"

#include "platform/GameObject.h"
#include "platform/Templates.h"

ResourceLoaderScript::ResourceLoaderScript() {
    exposeMethod("loadResource", &ResourceLoaderScript::loadResource);
}

void ResourceLoaderScript::start() {
    invoke("loadResource", kDelay);
}

void ResourceLoaderScript::loadResource() {
    // Once: a second call (a message) does not leave the first instance behind.
    if (instantiatedObject || resourceName.empty()) return;
    instantiatedObject = Templates::instantiate("Other/" + resourceName);
}

void ResourceLoaderScript::onDestroy() {
    if (GameObject* o = instantiatedObject.get()) GameObject::destroy(o);
    instantiatedObject.reset();
}
