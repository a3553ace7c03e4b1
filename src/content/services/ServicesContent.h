#pragma once
// The services' objects of a scene, added after what the scene already builds:
//
//   Services          NativeController, AdsController, PlayServiceUtilScript, ServiceScreensView; the
//                     first scene's copy lives across scene loads, later copies remove themselves
//   PerformanceUtil   PerformanceUtilScript: the frame-rate buckets and the quality mode of this scene
#include <string>

class ServicesContent {
  public:
    static void addToScene(const std::string& sceneName);
    // Builds them in the current world (inside a scene build).
    static void build();
};
