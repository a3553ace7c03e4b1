#pragma once
// The content viewer for whoever builds the world:
//   --view NAME       a free camera looking at the named object of the loaded scene: an island (by its
//                     name), a runway, a marker, a job position, a home, any object by its name. A start
//                     marker gets an aircraft on it, placed as the game places it (2 m above the
//                     marker): the marker's own aircraft for a try marker, else `aircraft` (default
//                     "Cessna 182"). "@x,y,z" puts the camera at that point looking at the map's centre,
//                     "@x,y,z>x,y,z" looking at the second point.
//   --showcase NAME   one aircraft turning on a stand, high above the sea, lit by the sun.
//   --hour H          the time of day the sun, sky and water show (0 to 24).
// It replaces the scene's main camera with its own FreeCamera; nothing of the game runs differently.
#include <optional>
#include <string>

class GameObject;

class ContentViewer {
  public:
    struct Options {
        std::string view;
        std::string showcase;
        std::optional<float> hour;
        std::string aircraft;
    };
    static constexpr const char* kCameraName = "ViewerCamera";
    static constexpr const char* kDefaultAircraft = "Cessna 182";

    static bool wanted(const Options& o) { return !o.view.empty() || !o.showcase.empty(); }
    // Sets the viewer up in the current world after the scene has loaded. False (with a log line naming
    // what is missing) when the object or the aircraft is not there.
    static bool start(const Options& options);

    // The object --view NAME looks at: the island "Island NAME" first, then any object of that name,
    // active or not. None when nothing has that name.
    static GameObject* findTarget(const std::string& name);
};
