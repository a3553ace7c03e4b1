#pragma once
// The take-a-job page's content: each time the page is shown it fills one row per contract of the job
// position the aircraft is at and empties the rows left over. The rows bound how many contracts a job
// position may offer; more are left out, with a log line.
#include <vector>

#include "platform/Component.h"

class JobMenuItem;

class TakeJobMenuScript : public Component {
  public:
    std::vector<JobMenuItem*> jomMenuItems;

  protected:
    void onEnable() override;
};
