#include "app/envelope/FlightTest.h"

#include <memory>

#include "app/envelope/TestRunway.h"
#include "content/aircraft/AircraftTemplates.h"
#include "flight/AircraftState.h"
#include "flight/FlightEvents.h"
#include "flight/InputManager.h"
#include "flight/PilotPanelScript.h"
#include "flight/PlaneScript.h"
#include "flight/WindSource.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/Registry.h"
#include "session/GameManager.h"
#include "world/DayTimeModel.h"

EnvelopeResult FlightTest::fly(const std::string& aircraft, TestPilot::Settings settings) {
    settings.handling = false;
    EnvelopeResult envelope;
    HandlingResult handling;
    run(aircraft, settings, envelope, handling);
    return envelope;
}

HandlingResult FlightTest::flyHandling(const std::string& aircraft, TestPilot::Settings settings) {
    settings.handling = true;
    EnvelopeResult envelope;
    HandlingResult handling;
    run(aircraft, settings, envelope, handling);
    return handling;
}

void FlightTest::run(const std::string& aircraft, TestPilot::Settings settings, EnvelopeResult& envelope,
                     HandlingResult& handling) {
    envelope.name = handling.name = aircraft;
    const AircraftData* data = AircraftTemplates::data(aircraft);
    if (!data) {
        envelope.outcome = handling.outcome = "unknown aircraft";
        return;
    }

    // Every flight starts from a fresh program state: controls, session, wind.
    InputManager::resetForTests();
    GameManager::resetForTests();
    DayTimeModel::resetForTests();
    PilotPanelScript::resetForTests();
    AircraftState::resetForTests();
    FlightEvents::clear();
    GameManager::instance().gameMode = GameManager::GameMode::Free;

    World world;
    world.addSystem(std::make_unique<PhysicsWorld>());
    settings.runwayLength = kRunwayLength;
    TestRunway::build(kRunwayLength);

    // The pilot first, so its frame update runs before the aircraft copies the controls.
    GameObject* pilotObject = GameObject::create("TestPilot");
    auto* pilot = pilotObject->addComponent<TestPilot>();

    // As the game scene does: 2 m above the start marker, then it settles onto its wheels.
    GameObject* root =
        Templates::instantiate("Planes/" + aircraft, glm::vec3(0.0f, 2.0f, 0.0f), math::kIdentity);
    PlaneScript* plane = root ? root->getComponent<PlaneScript>() : nullptr;
    if (!plane || !plane->body()) {
        envelope.outcome = handling.outcome = "template has no flight model";
        return;
    }
    // No wind source: the profile measures the aircraft in still air, whatever the weather would draw.
    pilot->fly(plane, data, settings);

    const int maxFrames = int(settings.timeLimit / kFrameTime) + 10;
    for (int frame = 0; frame < maxFrames && !pilot->finished(); ++frame) world.frame(kFrameTime);
    envelope = pilot->result();
    handling = pilot->handlingResult();
}
