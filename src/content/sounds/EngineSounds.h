#pragma once
// Engine and air loops: a piston engine with its propeller, a jet, the afterburner roar and the wind.
// Each is a seamless loop, made to be played looped and shaped by volume and pitch at run time.
#include <memory>

class AudioClip;

class EngineSounds {
  public:
    static constexpr int kRate = 22050;  // Hz
    static std::shared_ptr<AudioClip> propeller();
    static std::shared_ptr<AudioClip> jet();
    static std::shared_ptr<AudioClip> afterburner();
    static std::shared_ptr<AudioClip> wind();
};
