/*
 * Points a free-flying camera at something in the loaded world, or at one aircraft on a stand. The
 * start method first fixes the hour and lights the sky, then takes the showcase path or the view
 * path. The view path resolves a point, a start marker or a named object. Both paths switch off
 * the existing cameras through makeCamera, and where there is something to frame they measure its
 * rendered bounds and let aim derive the distance and clip planes. Failures are logged and come
 * back as false.
 */
#include "content/world/ContentViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/world/FreeCamera.h"
#include "content/world/IslandBuilder.h"
#include "content/world/RenderedBounds.h"
#include "content/world/Turntable.h"
#include "content/world/WorldBuilder.h"
#include "content/world/WorldSky.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "world/DayTimeModel.h"
#include "world/ObjectLoader.h"

namespace {

// An object named "Sun" without a Light does not count: a new one is created, so the sky setup is
// handed a Light either way.
Light* ensureSun() {
    if (GameObject* s = GameObject::find("Sun"))
        if (auto* l = s->getComponent<Light>()) return l;
    GameObject* o = GameObject::create("Sun");
    return o->addComponent<Light>();
}

// The viewer's camera replaces every other enabled camera (and ear).
Camera* makeCamera(float farClip) {
    // This loop has to run before the viewer's own camera is added below, or it would switch that
    // one off too. The same goes for the listeners.
    for (Camera* c : Camera::allCameras()) c->setEnabled(false);
    for (GameObject* o : World::current().objects())
        if (auto* l = o->getComponent<AudioListener>()) l->setEnabled(false);
    GameObject* o = GameObject::create(ContentViewer::kCameraName);
    auto* camera = o->addComponent<Camera>();
    camera->farClipPlane = farClip;
    camera->nearClipPlane = 0.3f;
    o->addComponent<AudioListener>();
    o->addComponent<FreeCamera>();
    return camera;
}

// Looks at `centre` from the south-west, `distance` away, `elevation` degrees above the horizon.
void aim(Camera* camera, glm::vec3 centre, float distance, float elevation, float bearing = 225.0f) {
    // The bearing turns from +z towards +x and says where the camera stands, not where it looks.
    // At 225 degrees, elevation 0 and distance 100 it stands about 70.7 m towards -x and 70.7 m
    // towards -z from the centre.
    const float e = glm::radians(elevation), h = glm::radians(bearing);
    const glm::vec3 from =
        centre + distance * glm::vec3(std::cos(e) * std::sin(h), std::sin(e), std::cos(e) * std::cos(h));
    camera->transform()->setPosition(from);
    camera->transform()->lookAt(centre);
    // The far plane only ever grows: from 2000 m away 5000 becomes 8000, from 100 m it stays 5000.
    // The near plane is replaced each time, 300 m giving 0.2.
    camera->farClipPlane = std::max(camera->farClipPlane, distance * 4.0f);
    // Keep the depth buffer fine enough that runways a few metres above the sea stay above it.
    camera->nearClipPlane = std::clamp(distance / 1500.0f, 0.1f, 5.0f);
}

GameObject* placeAircraft(const std::string& name, GameObject* marker) {
    const std::string path = "Planes/" + name;
    // Checked first so that a wrong name is logged with its full path. Callers must handle the
    // null result.
    if (!Templates::exists(path)) {
        Log::error("content viewer: no aircraft template \"{}\"", path);
        return nullptr;
    }
    // As the game does: 2 m above the marker, turned like it.
    return Templates::instantiate(path, marker->transform()->position() + glm::vec3(0, 2.0f, 0),
                                  marker->transform()->rotation());
}

// "@x,y,z": a camera at that world point looking towards the map's centre; "@x,y,z>x,y,z" looking at
// the second point.
bool startAtPoint(const std::string& pointText) {
    glm::vec3 p, target(0.0f);
    // sscanf returns how many numbers it read. With 3 the target keeps its initial zeros, the
    // map's centre; with 6 both points are given. A half-written second point such as "@1,2,3>4"
    // reads 4 and is refused.
    const int read = std::sscanf(pointText.c_str(), "@%f,%f,%f>%f,%f,%f", &p.x, &p.y, &p.z, &target.x,
                                 &target.y, &target.z);
    if (read != 3 && read != 6) {
        Log::error("content viewer: \"{}\" is not a point; write @x,y,z or @x,y,z>x,y,z in metres",
                   pointText);
        return false;
    }
    Camera* camera = makeCamera(20000.0f);
    // This path does not go through aim, so the near plane is set by hand. With the far plane at
    // 20000, 2 m in place of 0.3 m keeps much more depth precision for distant ground.
    camera->nearClipPlane = 2.0f;
    camera->transform()->setPosition(p);
    camera->transform()->lookAt(target);
    return true;
}

bool startView(const ContentViewer::Options& o) {
    // The leading @ is tested before any lookup, so such text is never treated as an object's
    // name.
    if (!o.view.empty() && o.view.front() == '@') return startAtPoint(o.view);
    GameObject* target = ContentViewer::findTarget(o.view);
    if (!target) {
        Log::error("content viewer: no object named \"{}\" in the scene", o.view);
        return false;
    }
    Camera* camera = makeCamera(5000.0f);
    if (target->compareTag("StartPosition")) {
        // A marker counts as a try marker when an aircraft template has its name. That aircraft
        // wins even over o.aircraft, and the default is used only when both are lacking.
        const bool tryMarker = Templates::exists("Planes/" + target->name());
        const std::string aircraft = tryMarker            ? target->name()
                                     : o.aircraft.empty() ? ContentViewer::kDefaultAircraft
                                                          : o.aircraft;
        GameObject* plane = placeAircraft(aircraft, target);
        if (!plane) return false;
        const RenderedBounds b = RenderedBounds::of(plane);
        // The floor of 4 keeps the camera from crowding a tiny aircraft, and 10 stands in when
        // nothing is rendered to measure.
        const float r = b.empty() ? 10.0f : std::max(b.radius(), 4.0f);
        // A three-quarter view from behind, as the chase camera sees it on the runway.
        const float bearing = target->transform()->eulerAngles().y + 200.0f;
        // With r = 5 the camera stands 13 m away and looks at a point 2.75 m above the marker.
        aim(camera, target->transform()->position() + glm::vec3(0, 2.0f + r * 0.15f, 0), r * 2.6f, 14.0f,
            bearing);
        return true;
    }
    RenderedBounds b = RenderedBounds::of(target);
    // An object that renders nothing still needs an extent to frame, so it gets a 30 m cube around
    // its position.
    if (b.empty()) {
        const glm::vec3 p = target->transform()->position();
        b.min = p - glm::vec3(15.0f);
        b.max = p + glm::vec3(15.0f);
    }
    // rfind with position 0 is a prefix test. Islands are seen from relatively closer and steeper:
    // a radius of 1000 gives 1250 m at 40 degrees, while another object of radius 10 gives 22 m at
    // 25 degrees.
    const bool island = target->name().rfind("Island ", 0) == 0;
    const float r = b.radius();
    aim(camera, b.centre(), island ? r * 1.25f : r * 2.2f, island ? 40.0f : 25.0f);
    return true;
}

bool startShowcase(const ContentViewer::Options& o) {
    const std::string path = "Planes/" + o.showcase;
    if (!Templates::exists(path)) {
        Log::error("content viewer: no aircraft template \"{}\"", path);
        return false;
    }
    // The stand floats high above the sea, clear of every island.
    const glm::vec3 at(0.0f, 800.0f, 0.0f);
    GameObject* stand = GameObject::create("ShowcaseStand");
    stand->transform()->setPosition(at);
    // Radius 1 lets the scale set below be the plinth's radius in metres, once the aircraft's size
    // is known.
    Mesh disc = MeshBuilder::cylinder(1.0f, 0.4f, 48);
    MeshOps::setColor(disc, {0.82f, 0.83f, 0.86f, 1.0f});
    MeshOps::finish(disc);
    GameObject* plinth = GameObject::create("Plinth", stand->transform());
    plinth->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(disc)), Material::makeLit());
    // Turned so that the first seconds show it from the front quarter, then it comes round.
    const glm::quat facing(glm::radians(glm::vec3(0.0f, 130.0f, 0.0f)));
    // The pose is in world space, but the stand is the parent, so the aircraft turns along with
    // it.
    GameObject* plane = Templates::instantiate(path, at, facing, stand->transform());
    if (!plane) return false;
    // A dynamic body would fall off the stand under gravity and ignore its parent's turning.
    if (auto* body = plane->getComponent<Rigidbody>()) body->setIsKinematic(true);
    stand->addComponent<Turntable>();
    const RenderedBounds b = RenderedBounds::of(plane);
    const float r = b.empty() ? 10.0f : std::max(b.radius(), 3.0f);
    // Only x and z are scaled, so the disc stays 0.4 m thick. Lowering it by half of that puts its
    // top at the stand's origin, level with the aircraft's origin.
    plinth->transform()->setLocalScale({r * 0.6f, 1.0f, r * 0.6f});
    plinth->transform()->setLocalPosition({0, -0.2f, 0});
    Camera* camera = makeCamera(20000.0f);
    // For r = 5 this is 7.5 m away. The far plane stays at 20000, so the sea 800 m below remains
    // in range.
    aim(camera, at + glm::vec3(0, r * 0.12f, 0), r * 1.5f, 12.0f, 215.0f);
    return true;
}

}  // namespace

GameObject* ContentViewer::findTarget(const std::string& name) {
    const std::vector<GameObject*> all = World::current().objects();
    // Names are the outer loop on purpose: the island's root name is tried against every object
    // before the plain name, so an island wins even if a namesake comes earlier in the list. Among
    // equal names the first in the list is taken.
    for (const std::string& n : {IslandBuilder::rootName(name), name})
        for (GameObject* o : all)
            if (o->name() == n) return o;
    return nullptr;
}

bool ContentViewer::start(const Options& o) {
    // The viewer looks at the whole world, at its own hour (the day-time script shows it from the first
    // frame on).
    ObjectLoader::holdEveryObject();
    // The override and the call below must use the same hour, or the sky would jump once the
    // day-time script takes over.
    DayTimeModel::instance().setHourOverride(o.hour.value_or(WorldBuilder::kDefaultHour));
    WorldSky::apply(o.hour.value_or(WorldBuilder::kDefaultHour), ensureSun());
    // A showcase takes precedence when both options are set.
    return o.showcase.empty() ? startView(o) : startShowcase(o);
}
