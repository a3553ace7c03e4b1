#pragma once
// A cost for the developer overlay (F3) measured around other engine systems: two marks go into the
// world's system list, one just before and one just after the systems to measure (physics), and the
// time between them in every fixed step of a frame is summed. The overlay shows the latest frame's sum
// under the meter's name.
#include <chrono>
#include <memory>
#include <string>

#include "platform/EngineSystem.h"

class World;

class CostMeter : public std::enable_shared_from_this<CostMeter> {
  public:
    class Mark : public EngineSystem {
      public:
        Mark(std::shared_ptr<CostMeter> meter, bool opens) : meter_(std::move(meter)), opens_(opens) {}
        void beginFrame(World& world, float unscaledDeltaTime) override;
        void fixedStep(World& world, float fixedDeltaTime) override;

      private:
        std::shared_ptr<CostMeter> meter_;
        bool opens_;
    };

    // Adds the opening mark now; add the measured systems, then close().
    static std::shared_ptr<CostMeter> open(World& world, const std::string& name);
    void close(World& world);
    // Milliseconds in the latest finished frame.
    float lastFrameMs() const { return lastMs_; }

  private:
    std::chrono::steady_clock::time_point started_{};
    float frameMs_ = 0.0f;
    float lastMs_ = 0.0f;
};
