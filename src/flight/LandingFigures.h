#pragma once
// What the touch-down analyser measured of one landing, from the first wheel contact to the stop (or
// to the next climb away). Units: metres, m/s, degrees.
#include <string>

struct LandingFigures {
    std::string runway;           // the runway end landed on; empty off every runway
    bool onRunway = false;        // the first contact was on a runway's paved surface
    float sinkRate = 0.0f;        // m/s downwards at the first wheel contact
    float speed = 0.0f;           // m/s over the ground at the first contact
    float referenceSpeed = 0.0f;  // m/s, the aircraft's own touch-down speed (0: unknown)
    float bank = 0.0f;            // degrees at the contact, positive with the right wing up
    float pitch = 0.0f;           // degrees at the contact, positive nose up
    float fromThreshold = 0.0f;   // m past the threshold of the end landed on (negative: before it)
    float fromAimPoint = 0.0f;    // m past the aim point (negative: short of it)
    float centreLine = 0.0f;      // m right of the centre line (negative: left)
    int bounces = 0;              // contacts after the first that followed a bounce
    float rollout = 0.0f;         // m from the first contact to the stop (or the climb away)
    bool stopped = false;         // the roll-out ended at a stop (false: a touch-and-go or the end of play)
};
