#pragma once
// A place in the free-flight world where contracts are taken and delivered. The world's job position
// component derives from it; the game session needs only the object's name and the offered jobs.
#include <vector>

#include "platform/Component.h"
#include "session/Job.h"

class JobPosition : public Component {
  public:
    std::vector<Job> jobs;  // the contracts offered here, set in the scene
};
