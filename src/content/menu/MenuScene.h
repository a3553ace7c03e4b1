#pragma once
// The menu scene "Scenes/menu": the world's islands seen from a camera flying slowly north over the
// sea, and the shop's showcase of the twelve aircraft on a turning stand that rides along in front of
// it. The page controllers and pages join this tree later; the names below are what they look up.
//
//   Sun                     the sun, sky, ambient light, fog and water darkness of kHour
//   Sea                     the water surface over the whole map (no collider: nothing flies here)
//   Islands
//     Island <name>         an instance of "Islands/<name>", for each island the flight can see
//   MenuWorld               at the origin, unturned: the parent of the two cameras (the world
//                           controller's object)
//     WorldCamera           tag "MainCamera", enabled: Camera, AudioListener (the scene's only
//                           enabled ear), MenuWorldCameraScript (flies from z = kStartZ to 2025)
//       PlaneObjectsHolder  the showcase, level (turned back against the camera's pitch)
//         Stand             the plinth
//         Turntable         turns the models (Turntable, unscaled time)
//           <aircraft>      one per catalogue aircraft, named exactly like it, in catalogue order:
//                           its visual model (AircraftModels) at one showcase size; only the
//                           selected aircraft is active
//         PlaneCamera       Camera, disabled: the shop's close view of the stand
//
// All twelve models hang under one turntable, so whichever is shown sits in the same place in front
// of the same camera.
#include <string>

#include <glm/glm.hpp>

struct WorldData;

class MenuScene {
  public:
    static constexpr const char* kName = "Scenes/menu";
    static constexpr const char* kWorldCamera = "WorldCamera";
    static constexpr const char* kPlaneCamera = "PlaneCamera";
    static constexpr const char* kPlaneObjectsHolder = "PlaneObjectsHolder";
    static constexpr const char* kTurntable = "Turntable";

    // The hour the menu shows: a calm late afternoon, the sun low behind the camera's left shoulder.
    static constexpr float kHour = 16.5f;
    // The camera's flight: a line due north between Pine Island and IA, kAltitude over the sea, from
    // kStartZ to the camera script's end point (2025 m), and back. It looks a little west of north,
    // so Pine Island's hills fill the left of the picture as it passes.
    static constexpr float kLineX = 1150.0f;    // m
    static constexpr float kAltitude = 110.0f;  // m
    static constexpr float kStartZ = -2900.0f;  // m
    static constexpr float kPitch = 6.0f;       // degrees below the horizon
    static constexpr float kHeading = -20.0f;   // degrees from north towards east
    static constexpr float kFarClip = 9000.0f;  // m; islands further than this from the line are left out

    // The aircraft shown: the registry's selected aircraft when it is one of the catalogue's, else the
    // catalogue's first (what the shop shows on a fresh game).
    static std::string shownAircraft();

    // What the cameras clear to, and so what the water reflects: the sky between zenith and horizon.
    static glm::vec4 skyReflection();

    // Builds the scene's objects in the current world from the world's data.
    static void build(const WorldData& world);
};
