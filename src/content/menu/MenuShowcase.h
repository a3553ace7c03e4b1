#pragma once
// The shop's showcase: a stand that turns slowly, the twelve aircraft's visual models on it (one
// object per catalogue aircraft, named exactly like it, all scaled to one showcase size and standing
// on their wheels at the turntable's axis), and the shop's camera looking at it. The tree is in
// MenuScene.h.
#include <string>

class GameObject;
class Transform;

class MenuShowcase {
  public:
    // The longer of a model's span and length on the stand (m): big enough to read the details of a
    // light aircraft, small enough that the airliner's wings fit the shop's view.
    static constexpr float kModelSize = 12.0f;
    static constexpr float kStandRadius = 6.8f;       // m
    static constexpr float kDegreesPerSecond = 9.0f;  // the turntable, unscaled time

    // Builds the stand, the models and the (disabled) shop camera under `holder`; every model is
    // inactive except the one named `shown`.
    static void build(Transform* holder, const std::string& shown);
    // The model of one aircraft, visual parts only, scaled and placed on the turntable. None when the
    // aircraft's data was not read.
    static GameObject* buildModel(const std::string& aircraft, Transform* turntable);
};
