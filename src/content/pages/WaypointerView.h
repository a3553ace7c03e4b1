#pragma once
// The waypoint arrow on the flight display, under the cockpit panel: a flat arrow laid back towards the
// viewer, turned about its up axis by WaypointerScript.
class Transform;

class WaypointerView {
  public:
    static void build(Transform* gameUI);
};
