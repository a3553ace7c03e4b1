#pragma once
// The aircraft's marker on the big map, a flat picture of the whole world: it follows the aircraft
// (found by the tag "Player") or, with none, shows the position saved at a home. A world point (x, y, z)
// lies at (x, z) x mapDiameter / realDiameter in the map's local units, at depth -1 (in front of the
// picture); a heading h turns the marker by -h about the map's z axis. With no aircraft and no saved
// position the marker is put far outside the map.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Transform;

class BigMapPlayerScript : public Component {
  public:
    bool activeMode = false;
    Ref<Transform> playerActiveTransform;
    glm::vec3 playerPosition{0.0f};
    glm::quat playerRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mapDiameter = 2.5f;       // the world's size on the map, in the map's local units
    float realDiameter = 20000.0f;  // the world's size, metres

    glm::vec3 getBigMapPosition(const glm::vec3& worldPosition) const;
    glm::quat getBigMapRotation(const glm::quat& worldRotation) const;

  protected:
    void start() override;
    void update() override;

  private:
    void place(const glm::vec3& position, const glm::quat& rotation);
};
