#pragma once
// Watches the published aircraft state through a landing and measures it: the sink rate, speed, bank
// and pitch at the first wheel contact, where it was on the runway landed on (from its threshold, the
// aim point and the centre line), the bounces after it and the roll-out to the stop. A touch-and-go
// (a climb away before the stop) ends the landing where the aircraft leaves the runway; a crash drops
// it. Plain data in, figures out: it reads nothing but the state it is fed and `LandingRunways`.
//
// A landing counts only after a real flight: airborne at least kMinAirTime and kMinHeight above the
// ground it then meets, so a hop on the take-off roll is no landing.
#include <optional>

#include <glm/glm.hpp>

#include "flight/AircraftState.h"
#include "flight/LandingFigures.h"

class TouchdownAnalyser {
  public:
    static constexpr float kMinAirTime = 3.0f;     // s
    static constexpr float kMinHeight = 5.0f;      // m
    static constexpr float kClimbAway = 15.0f;     // m over the contact: a touch-and-go, not a bounce
    static constexpr float kMaxBounceTime = 6.0f;  // s airborne after a contact before it is a climb away

    struct Settings {
        float referenceSpeed = 0.0f;  // m/s, the aircraft's own touch-down speed (0: unknown)
        float aimPoint = 300.0f;      // m past the threshold
        float bounceHeight = 0.5f;    // m over the contact that make a bounce
        float stopSpeed = 1.0f;       // m/s that end the roll-out
    };

    explicit TouchdownAnalyser(Settings settings) : settings_(settings) {}

    // One published state, `dt` s after the last; the figures when a landing ended with it.
    std::optional<LandingFigures> observe(const AircraftState& state, float dt);
    // Ends a landing in progress now (the play is over): its figures, or none when there is none.
    std::optional<LandingFigures> finish();
    // Between the first contact and the end of the landing.
    bool rolling() const { return phase_ == Phase::Rolling; }

  private:
    enum class Phase { Unknown, Ground, Air, Rolling };
    void touchDown(const AircraftState& state);

    Settings settings_;
    Phase phase_ = Phase::Unknown;
    float airTime_ = 0.0f;                 // s since leaving the ground
    float highest_ = -1e9f;                // m, world height of the highest point of this flight
    float lastSink_ = 0.0f, sink_ = 0.0f;  // m/s downwards in the last airborne states
    LandingFigures figures_;
    glm::vec3 contact_{0.0f};  // where the first wheel contact was
    glm::vec3 last_{0.0f};     // the position in the last state
    float travelled_ = 0.0f;   // m over the ground since the contact
    bool bouncing_ = false;    // airborne above the bounce height since the last contact
    float bounceTime_ = 0.0f;  // s airborne since the last contact
};
