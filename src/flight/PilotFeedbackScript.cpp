/*
 * start() schedules four checks by name, and each decides when it fires whether there is anything
 * to say, reading the body's motion and the shared control state at that moment. All of them speak
 * through show(), which handles the message line and the sound separately, so either can be
 * absent.
 */
#include "flight/PilotFeedbackScript.h"

#include <glm/glm.hpp>

#include "flight/InputManager.h"
#include "flight/PlaneScript.h"
#include "flight/PlayerUIMessageScript.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"

// These strings are the names start() passes to invoke and invokeRepeating; change both places
// together.
PilotFeedbackScript::PilotFeedbackScript() {
    exposeMethod("showFlapsHint", &PilotFeedbackScript::showFlapsHint);
    exposeMethod("showLowAltitudeWarningsIfNeeded", &PilotFeedbackScript::showLowAltitudeWarningsIfNeeded);
    exposeMethod("showHighAltitudeWarningsIfNeeded", &PilotFeedbackScript::showHighAltitudeWarningsIfNeeded);
    exposeMethod("showThrustWarningsIfNeeded", &PilotFeedbackScript::showThrustWarningsIfNeeded);
}

void PilotFeedbackScript::awake() {
    thisTransform = transform();
    thisRigidbody = gameObject()->getComponent<Rigidbody>();
    planeScript = gameObject()->getComponent<PlaneScript>();
    // A source assigned beforehand is kept.
    if (!audioSource) audioSource = gameObject()->getComponent<AudioSource>();
}

void PilotFeedbackScript::start() {
    invoke("showFlapsHint", 2.0f);
    invokeRepeating("showLowAltitudeWarningsIfNeeded", soundFrequency, soundFrequency);
    invokeRepeating("showHighAltitudeWarningsIfNeeded", 40.0f, 40.0f);
    invokeRepeating("showThrustWarningsIfNeeded", 10.0f, 10.0f);
}

void PilotFeedbackScript::show(const std::string& text, const glm::vec4& color, float seconds,
                               bool withSound) {
    if (PlayerUIMessageScript* line = PlayerUIMessageScript::current()) line->show(text, color, seconds);
    // Needs both a source and a clip, but not a message line: the warning can sound without its
    // text.
    if (withSound && audioSource && audioClip) audioSource->playOneShot(audioClip);
}

void PilotFeedbackScript::showFlapsHint() {
    show("Use FLAPS for TAKEOFF and LANDING", kGreen, 4.0f, false);
}

void PilotFeedbackScript::showLowAltitudeWarningsIfNeeded() {
    if (!thisRigidbody || !planeScript) return;
    // The limit is a positive speed, hence the minus: with a limit of 8, a vertical velocity of -9
    // warns and -8 does not. The text is asked for half a check period, 0.25 s at the default.
    if (thisRigidbody->velocity().y < -planeScript->speedSettings.maxFallVerticalSpeed &&
        thisTransform->position().y <= maxHeight)
        show("Altitide warning", kRed, soundFrequency * 0.5f, true);
}

std::string PilotFeedbackScript::heightReminder(float worldY, bool gearDown, float flaps,
                                                bool retractableGear) {
    // Both thresholds are strict and the lines stack: with gear and flaps down, 380 m gives the
    // gear line alone and 420 m gives both.
    std::string text = worldY > 350.0f && gearDown && retractableGear ? "Raise landing GEAR\n" : "";
    if (worldY > 400.0f && flaps == -1.0f) text += "Turn off FLAPS\n";
    return text;
}

void PilotFeedbackScript::showHighAltitudeWarningsIfNeeded() {
    // Without a PlaneScript the gear counts as fixed, so only the flaps line can appear.
    const bool retractable = planeScript && planeScript->wheels.hasLandingGear;
    const std::string text = heightReminder(thisTransform->position().y, InputManager::landingGear,
                                            InputManager::flaps, retractable);
    if (!text.empty()) show(text, kRed, 3.0f, true);
}

void PilotFeedbackScript::showThrustWarningsIfNeeded() {
    if (!thisRigidbody) return;
    // The speed includes vertical motion; at 5 m/s or less, as when parked, low throttle is not
    // reported.
    if (InputManager::forward < 0.25f && glm::length(thisRigidbody->velocity()) > 5.0f)
        show("Engines LOW", kRed, 2.0f, true);
}
