#pragma once
// Tapered wings and hinged control-surface panels. A wing runs from its root at x = 0 out to the tip
// at x = span (a right wing; MeshOps::mirroredX makes the left one), chord along -z from the leading
// edge at z = 0 (forward is +z), with a symmetric four-digit profile of the given thickness.
#include "platform/render/Mesh.h"

class WingBuilder {
  public:
    struct Wing {
        float span = 5.0f;        // root to tip (metres)
        float rootChord = 1.6f;   // metres
        float tipChord = 1.0f;    // metres
        float sweep = 0.3f;       // tip leading edge set back along -z (metres)
        float dihedral = 3.0f;    // degrees the tip rises
        float thickness = 0.12f;  // profile thickness as a fraction of the chord
        int profilePoints = 12;   // points on each of the upper and lower surface
    };
    struct Panel {
        float span = 2.0f;        // along the hinge (metres)
        float rootChord = 0.4f;   // hinge to trailing edge at the root (metres)
        float tipChord = 0.3f;    // metres
        float thickness = 0.06f;  // at the hinge (metres)
        bool vertical = false;    // hinge along +y (a rudder) instead of +x
    };
    static Mesh wing(const Wing& shape);
    // A control surface whose hinge line is the local x axis (y axis when vertical), with the origin at
    // the hinge's root end and the panel trailing back along -z, so turning the object about its
    // local hinge axis deflects the surface the way an aileron, elevator or rudder moves.
    static Mesh panel(const Panel& shape);
};
