/*
 * Finds the sun by walking the current world's objects and reads a light's direction from its
 * transform; neither result is cached here.
 */
#include "platform/render/Light.h"

#include "platform/GameObject.h"
#include "platform/World.h"

glm::vec3 Light::direction() const {
    return transform()->forward();
}

Light* Light::sun() {
    World* world = World::currentOrNull();
    if (!world) return nullptr;
    for (GameObject* o : world->objects()) {
        if (!o->activeInHierarchy()) continue;
        for (Light* l : o->getComponents<Light>())
            if (l->enabled()) return l;
    }
    return nullptr;
}
