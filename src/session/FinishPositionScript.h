#pragma once
// A finish zone with a trigger collider: the aircraft must come to rest in it pointing along the
// zone's forward axis (+z). Every physics step it rests right, the win rule hears "finish".
//
// It also tells the pilot where to go: once every checkpoint of the level is passed (at once when it
// has none) it writes the goal into GameManager's checkPointInfo, which the cockpit panel shows in its
// goal row: the runway the zone lies on and the distance to it, as a contract's destination reads
// ("IA 09 : 3km"). The runway is the one under the zone, looked up when its island is there.
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

class FinishPositionScript : public Component {
  public:
    float maxSpeed = 0.3f;   // m/s: the aircraft's speed must be below this
    float maxAngle = 15.0f;  // degrees between the aircraft's and the zone's forward axes, below this

    // The runway under the zone ("" until its island has loaded; the goal reads "FINISH" meanwhile).
    std::string runwayName;

    // Whether the aircraft is at rest and aligned.
    bool onFinalPosition() const;
    // The goal row's text for the aircraft at `from`.
    std::string goalText(const glm::vec3& from) const;

  protected:
    void update() override;
    void onTriggerStay(Collider* other) override;

  private:
    void findRunway();
};
