#pragma once
// A contract offered at a job position: fly to the destination for pay.
#include <string>

struct Job {
    std::string title;        // shown in the take-a-job menu
    int price = 0;            // base pay in dollars, before the aircraft's contract multiplier
    std::string destination;  // name of the destination job position's scene object
};
