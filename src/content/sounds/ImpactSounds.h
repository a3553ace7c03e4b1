#pragma once
// Noisy events: the crash, the splash into the sea, and a passing gust heard now and then in flight.
#include <memory>

class AudioClip;

class ImpactSounds {
  public:
    static constexpr int kRate = 22050;  // Hz
    static std::shared_ptr<AudioClip> crash();
    static std::shared_ptr<AudioClip> splash();
    static std::shared_ptr<AudioClip> gust();
};
