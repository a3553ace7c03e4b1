/*
 * Turns an aircraft's box dimensions and style settings into a complete generated model hung under
 * a given root object. The boxes are first reduced to a set of reference measurements, from which
 * a wing planform is derived, and the meshes, hinges, eye point and cameras are placed from those.
 * Fixed geometry is appended piece by piece to one body mesh carrying its colours per vertex,
 * while parts that move or are switched separately become named child objects with their own
 * origin. The body therefore has to stay open until the landing gear has been handled, because a
 * fixed gear is baked into it, and only then is it finished and moved into its renderer.
 */
#include "content/models/AircraftModels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/aircraft/AircraftData.h"
#include "content/models/AircraftStyle.h"
#include "content/toolkit/Loft.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/WingBuilder.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

using Style = AircraftStyle;
using E = AircraftStyle::Engines;

constexpr float kGearSeconds = 2.0f;  // a full retraction or extension
const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const glm::vec4 kMetal{0.55f, 0.57f, 0.60f, 1.0f};
const glm::vec4 kDark{0.12f, 0.12f, 0.14f, 1.0f};

glm::mat4 at(glm::vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}
// Applies the scale first, then the rotation, then the translation, so the scale acts along the
// piece's own axes. The angles are in degrees. A turn of 90 about x takes the piece's y axis to z
// (forward), and -90 takes it aft, which is how cylinders and cones are laid along the aircraft.
glm::mat4 at(glm::vec3 p, glm::vec3 eulerDeg, glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 m = at(p);
    m = m * glm::mat4_cast(glm::quat(glm::radians(eulerDeg)));
    return glm::scale(m, scale);
}
// Takes the mesh by value, so a mesh passed by name keeps its own colours and a temporary can be
// coloured inline.
Mesh coloured(Mesh m, glm::vec4 c) {
    MeshOps::setColor(m, c);
    return m;
}
glm::vec4 rgb(glm::vec3 c) {
    return glm::vec4(c, 1.0f);
}

// Everything the model is sized from, in the aircraft frame (x right, y up, z forward, metres).
struct Frame {
    // The tail lies at least half a metre behind the fuselage box, so z rises strictly from tail
    // to fuselageBack to nose as long as the box has a positive length. length() spans the tail
    // cone too, unlike nose - fuselageBack, which is the box alone; proportions below use one or
    // the other on purpose.
    float nose, tail, fuselageBack;  // z of the nose, the tail cone's end and the fuselage box's back
    float halfWidth, halfHeight, centreY;
    float tailY, tailHalf;  // the rear fuselage's centre height and half height
    float length() const { return nose - tail; }

    AircraftBox wing, tailplane, fin;
    // The wing starts at 60% of the fuselage's half width, inside the hull, so the joint is
    // hidden.
    float wingRootX;
    // Decides whether propeller aircraft get wing struts, how high propeller nacelles sit, and
    // whether the main gear may hang from the wing.
    bool highWing;
};

// Reads the parts by position: 0 is the wing, 1 the rear fuselage, 2 the tailplane and 3 the fin.
// A list that is too short is filled in with boxes proportioned from the fuselage, so an aircraft
// with just a fuselage box still gets a full model.
Frame frameOf(const AircraftData& d) {
    Frame f;
    const AircraftBox& F = d.fuselage;
    f.nose = F.center.z + F.size.z * 0.5f;
    f.fuselageBack = F.center.z - F.size.z * 0.5f;
    f.halfWidth = F.size.x * 0.5f;
    f.halfHeight = F.size.y * 0.5f;
    f.centreY = F.center.y;
    // The index is checked before use, so any missing entry gives the fallback instead of reading
    // past the end.
    auto part = [&](size_t i, AircraftBox fallback) { return i < d.parts.size() ? d.parts[i] : fallback; };
    const AircraftBox rear = part(1, {{0, F.center.y + f.halfHeight * 0.3f, f.fuselageBack - F.size.z * 0.3f},
                                      {F.size.x * 0.6f, F.size.y * 0.5f, F.size.z * 0.6f}});
    // With the fuselage box 10 m long and centred on z = 0, its back is at -5. The fallback rear
    // box is then 6 m long around -8 and ends at -11, which becomes the tail. A rear box ending
    // ahead of -5.5 would be overruled and the tail put at -5.5.
    f.tail = std::min(rear.center.z - rear.size.z * 0.5f, f.fuselageBack - 0.5f);
    f.tailY = rear.center.y;
    f.tailHalf = rear.size.y * 0.5f;
    f.wing = part(0, {{0, F.center.y, F.center.z}, {F.size.z * 1.1f, 0.2f, F.size.z * 0.15f}});
    // The tailplane and fin fallbacks are built from tail and tailY, so those two must be set
    // before this point.
    f.tailplane = part(2, {{0, f.tailY, f.tail + 0.6f}, {F.size.z * 0.35f, 0.15f, F.size.z * 0.12f}});
    f.fin = part(3, {{0, f.tailY + F.size.y * 0.5f, f.tail + 0.6f}, {0.15f, F.size.y, F.size.z * 0.15f}});
    // With a centre height of 1.5 and a half height of 1.0, a wing box centred above 1.8 counts as
    // high.
    f.highWing = f.wing.center.y > f.centreY + f.halfHeight * 0.3f;
    f.wingRootX = f.halfWidth * 0.6f;
    return f;
}

// One wing half's planform and where a span fraction lies on it (right side; mirror for the left).
struct Planform {
    // Sweep here is a distance in metres, how far the tip's leading edge lies behind the root's,
    // whereas the style gives its sweep as an angle. Dihedral stays in degrees.
    WingBuilder::Wing shape;
    glm::vec3 root;  // leading edge at the root
    // t runs from 0 at the root to 1 at the tip. With a span of 10, a dihedral of 5 degrees and a
    // sweep of 2, t = 0.5 lies 5 m out, about 0.44 m up and 1 m back from the root.
    glm::vec3 leadingEdge(float t) const {
        return root + glm::vec3(shape.span * t, shape.span * t * std::tan(glm::radians(shape.dihedral)),
                                -shape.sweep * t);
    }
    float chord(float t) const { return shape.rootChord + (shape.tipChord - shape.rootChord) * t; }
};

// Two ways of sizing the wing: a delta takes its chords and fore-and-aft position from the
// aircraft's overall length, while other wings take them from the wing box. Both take span and
// height from the box.
Planform wingPlanform(const Frame& f, const Style& s) {
    Planform p;
    // The box covers both wings, so half its width less the root offset is one side's span. A 20 m
    // box on a fuselage of half width 1 gives 10 - 0.6 = 9.4 m. The floor of 0.5 keeps a box
    // narrower than the fuselage from giving a zero or negative span.
    const float semi = std::max(f.wing.size.x * 0.5f - f.wingRootX, 0.5f);
    p.shape.span = semi;
    p.shape.dihedral = s.dihedral;
    p.shape.thickness = s.delta ? 0.05f : 0.12f;
    if (s.delta) {
        p.shape.rootChord = f.length() * 0.5f;
        p.shape.tipChord = p.shape.rootChord * s.taper;
        p.shape.sweep = p.shape.rootChord - p.shape.tipChord;  // a straight trailing edge
        // The delta is placed by its trailing edge, 8% of the length ahead of the tail end. The
        // planform's root is a leading edge, so a full root chord is added to get there.
        const float trailing = f.tail + f.length() * 0.08f;
        p.root = {f.wingRootX, f.wing.center.y, trailing + p.shape.rootChord};
    } else {
        const float mean = f.wing.size.z;
        // Chosen so that root and tip average to the box's chord whatever the taper: a mean of 2
        // with a taper of 0.5 gives a root of 2.67 and a tip of 1.33.
        p.shape.rootChord = 2.0f * mean / (1.0f + s.taper);
        p.shape.tipChord = p.shape.rootChord * s.taper;
        p.shape.sweep = std::tan(glm::radians(s.sweep)) * semi;
        // The root's leading edge starts half a root chord ahead of the box's centre and moves
        // further forward by 35% of the sweep, to offset the rest of the wing trailing back from
        // it.
        p.root = {f.wingRootX, f.wing.center.y,
                  f.wing.center.z + p.shape.rootChord * 0.5f + p.shape.sweep * 0.35f};
    }
    return p;
}

// A hinged panel along the trailing edge between two span fractions, as a child object at its hinge.
// The hinge follows the wing's own trailing edge (swept, tapered, with dihedral): the object is turned
// so its local x runs along the hinge, which the moving-part scripts turn about. The panel is thicker
// than the wing where it sits and reaches a little past the wing's trailing edge, so the wing's rear
// stays inside it: no two surfaces lie on each other to flicker through one another.
GameObject* trailingPanel(GameObject* parent, const char* name, const Planform& p, float t0, float t1,
                          float chordFraction, bool left, std::shared_ptr<Material> material,
                          glm::vec4 colour) {
    // The hinge lies chordFraction of the local chord ahead of the trailing edge: with a fraction
    // of 0.25 it is 75% of the way back from the leading edge.
    auto hingeAt = [&](float t) {
        return p.leadingEdge(t) + glm::vec3(0, 0, -p.chord(t) * (1.0f - chordFraction));
    };
    // Everything is worked out for the right wing, with a the inboard end and b the outboard end,
    // and reflected further down for the left one.
    const glm::vec3 a = hingeAt(t0), b = hingeAt(t1), d = b - a;
    const float along = std::sqrt(d.x * d.x + d.z * d.z);
    // A hinge running 4 m outward and 1 m aft has d.x = 4 and d.z = -1, so yaw is atan2(1, 4),
    // about 14 degrees. Roll is then the climb over the horizontal run, which is why it uses along
    // and not d.x.
    const float yaw = std::atan2(-d.z, d.x);  // radians; the hinge swept back turns local x aft
    const float roll = std::atan2(d.y, along);
    WingBuilder::Panel panel;
    panel.span = glm::length(d);
    // Chords across the hinge, 6 % past the wing's trailing edge.
    panel.rootChord = p.chord(t0) * chordFraction * std::cos(yaw) * 1.06f;
    // The planform's chord is measured straight fore and aft, while the panel's is square to the
    // hinge, so the cosine shortens it. A tip chord of 2 m, a fraction of 0.25 and a yaw of 14
    // degrees give 2 * 0.25 * 0.97 * 1.06, about 0.51 m.
    panel.tipChord = p.chord(t1) * chordFraction * std::cos(yaw) * 1.06f;
    // About 1.7 times the wing's own thickness at the hinge (a four-digit profile is about 0.55 of its
    // thickness ratio thick at 70 to 80 % of the chord).
    panel.thickness = std::max(0.03f, p.chord(t0) * p.shape.thickness * 0.9f);
    Mesh mesh = coloured(WingBuilder::panel(panel), colour);
    // The panel's own origin is its root end; the object sits at the hinge's middle.
    mesh = MeshOps::transformed(mesh, at({-panel.span * 0.5f, 0, 0}));
    glm::vec3 hinge = 0.5f * (a + b);
    float yawDeg = glm::degrees(yaw), rollDeg = glm::degrees(roll);
    // Reflecting across the centre plane reverses turns about y and z, so both angles change sign
    // along with the hinge's x. The mesh has to be mirrored as well, or its wider root end would
    // point at the wing tip. Local x still points towards the aircraft's right on both sides.
    if (left) {
        hinge.x = -hinge.x;
        yawDeg = -yawDeg;
        rollDeg = -rollDeg;
        mesh = MeshOps::mirroredX(mesh);
    }
    MeshOps::finish(mesh);
    GameObject* o = GameObject::create(name, parent->transform());
    o->transform()->setLocalPosition(hinge);
    o->transform()->setLocalRotation(math::euler(0.0f, yawDeg, rollDeg));
    o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    return o;
}

// Lofts seven cross-sections listed from the tail end to the nose, then paints the result in
// bands. The hull's centre line moves in steps from the body's height to the tail's (20%, then 65%
// of the difference), so the tail cone rises gradually.
Mesh fuselageMesh(const Frame& f, const Style& s) {
    const float hw = f.halfWidth, hh = f.halfHeight, L = f.nose - f.fuselageBack;
    // The || is evaluated before the ?:, so either cabin windows or a pointed nose selects 2.0.
    const float power = s.cabinWindows || s.pointedNose ? 2.0f : 2.6f;
    const float noseLen = s.pointedNose ? L * 0.16f : L * 0.12f;
    // Each entry holds z, half width, half height, the centre's x and y, and the power. Keep z
    // rising when adding one; the order follows from the tail lying behind fuselageBack and the
    // nose length being a fraction of L.
    std::vector<Loft::Section> sections = {
        {f.tail, hw * 0.12f, std::max(0.1f, f.tailHalf * 0.35f), {0, f.tailY + f.tailHalf * 0.3f}, power},
        {f.fuselageBack + (f.tail - f.fuselageBack) * 0.35f,
         hw * 0.55f,
         hh * 0.6f,
         {0, f.centreY + (f.tailY - f.centreY) * 0.65f},
         power},
        {f.fuselageBack, hw * 0.9f, hh * 0.88f, {0, f.centreY + (f.tailY - f.centreY) * 0.2f}, power},
        {f.fuselageBack + L * 0.35f, hw, hh, {0, f.centreY}, power},
        {f.nose - noseLen, hw, hh * 0.98f, {0, f.centreY}, power},
        {f.nose - noseLen * 0.45f,
         hw * (s.pointedNose ? 0.72f : 0.85f),
         hh * (s.pointedNose ? 0.68f : 0.8f),
         {0, f.centreY - hh * (s.pointedNose ? 0.12f : 0.05f)},
         power},
        {f.nose,
         s.pointedNose ? hw * 0.06f : hw * 0.45f,
         s.pointedNose ? hh * 0.06f : hh * 0.45f,
         {0, f.centreY - hh * (s.pointedNose ? 0.25f : 0.05f)},
         power},
    };
    Mesh m = Loft::fuselage(sections, 28);
    // Livery: the upper fuselage, a cheat line at the windows' height, the belly.
    m.colors.resize(m.positions.size());
    // The height is scaled so that the centre is 0 and the full section's top and bottom are 1 and
    // -1. With a half height of 1.5, the stripe runs from 0.27 below the centre to 0.18 above it.
    // Measuring from the body's centre, not each section's, keeps the bands level where the tail
    // cone rises.
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const float rel = (m.positions[i].y - f.centreY) / hh;
        m.colors[i] = rel > 0.12f ? rgb(s.base) : rel > -0.18f ? rgb(s.stripe) : rgb(s.belly);
    }
    return m;
}

// Kept apart from the body so that the glass can have its own material. Both styles are placed
// from eyeZ, so the glazing follows the pilot's eye position.
Mesh windowsMesh(const Frame& f, const Style& s, float eyeZ) {
    Mesh m;
    const float hw = f.halfWidth, hh = f.halfHeight;
    const glm::vec4 glass{0.08f, 0.12f, 0.18f, 1.0f};
    if (s.cabinWindows) {
        // Cockpit glass near the nose and a row of cabin windows on each side.
        MeshOps::append(
            m, coloured(MeshBuilder::sphere(1.0f, 16, 8), glass),
            at({0, f.centreY + hh * 0.42f, eyeZ + 0.4f}, {0, 0, 0}, {hw * 0.8f, hh * 0.28f, hh * 0.55f}));
        // Spacing and size grow with the fuselage but have floors: a half height of 3 gives
        // windows every 1.35 m, while 1.5 would give 0.675 and is held at 0.9. The row starts 1.5
        // half heights behind the eyes and stops 0.3 short of the fuselage box's back, so a very
        // short fuselage gets no cabin windows.
        const float step = std::max(0.9f, hh * 0.45f);
        const float size = std::max(0.25f, hh * 0.14f);
        std::vector<float> rows = {f.centreY + hh * 0.28f};
        // Replaces the single row rather than adding to it: one deck above the centre line, one
        // just below.
        if (s.doubleDeck) rows = {f.centreY + hh * 0.5f, f.centreY - hh * 0.05f};
        for (float y : rows)
            for (float z = eyeZ - hh * 1.5f; z > f.fuselageBack + hh * 0.3f; z -= step)
                for (float side : {-1.0f, 1.0f})
                    MeshOps::append(m, coloured(MeshBuilder::box({0.08f, size * 1.3f, size}), glass),
                                    at({side * hw * 0.985f, y, z}));
    } else {
        // A canopy over the cockpit.
        const float len =
            s.engines == E::FighterJets ? f.length() * 0.13f : (f.nose - f.fuselageBack) * 0.28f;
        // The canopy is scaled to 13% of the whole length on a fighter and 28% of the fuselage box
        // otherwise, and its centre lies slightly ahead of the eyes.
        MeshOps::append(
            m, coloured(MeshBuilder::sphere(1.0f, 18, 10), glass),
            at({0, f.centreY + hh * 0.62f, eyeZ + len * 0.15f}, {0, 0, 0}, {hw * 0.82f, hh * 0.45f, len}));
    }
    return m;
}

// Appends straight to the body, so it has to be called before the body is finished. front is the
// centre of the forward face and the nacelle extends aft from it by length; the sections are
// listed rear to front, as for the fuselage.
void addNacelle(Mesh& body, glm::vec3 front, float radius, float length, glm::vec4 colour, bool jet) {
    std::vector<Loft::Section> sections = {
        {front.z - length, radius * (jet ? 0.7f : 0.35f), radius * (jet ? 0.7f : 0.35f), {front.x, front.y}},
        {front.z - length * 0.6f, radius, radius, {front.x, front.y}},
        {front.z - length * 0.1f, radius, radius, {front.x, front.y}},
        {front.z, radius * (jet ? 0.95f : 0.6f), radius * (jet ? 0.95f : 0.6f), {front.x, front.y}},
    };
    MeshOps::append(body, coloured(Loft::fuselage(sections, 18), colour));
    if (jet) {
        // The dark intake and a nozzle cone.
        MeshOps::append(body, coloured(MeshBuilder::cylinder(radius * 0.85f, 0.05f, 18), kDark),
                        at(front, {90, 0, 0}));
        MeshOps::append(body, coloured(MeshBuilder::cone(radius * 0.55f, radius * 1.2f, 12), kMetal),
                        at(front + glm::vec3(0, 0, -length - radius * 0.5f), {-90, 0, 0}));
    }
}

// Builds one propeller around its own origin, so that placing the object at the hub makes that the
// point it turns about. phase offsets all the blades, in degrees.
GameObject* propeller(GameObject* parent, const std::string& name, glm::vec3 hub, float radius, int blades,
                      float phase, std::shared_ptr<Material> material) {
    Mesh m;
    for (int b = 0; b < blades; ++b) {
        // Four blades at phase 0 stand at 0, 90, 180 and 270 degrees; at phase 45 they fall midway
        // between those. With no blades the loop is skipped, so the division is never reached and
        // just the spinner remains.
        const float a = phase + 360.0f * float(b) / float(blades);
        // Read the transforms from right to left: the blade is twisted 15 degrees about its
        // length, moved out half its length so its inner end meets the hub, and then swung round
        // to its angle.
        MeshOps::append(m, coloured(MeshBuilder::box({radius * 0.12f, radius, radius * 0.025f}), kDark),
                        at({0, 0, 0}, {0, 0, a}) * at({0, radius * 0.5f, 0}, {0, 15.0f, 0}));
    }
    MeshOps::append(m, coloured(MeshBuilder::cone(radius * 0.16f, radius * 0.35f, 14), kMetal),
                    at({0, 0, 0.12f}, {90, 0, 0}));
    MeshOps::finish(m);
    GameObject* o = GameObject::create(name, parent->transform());
    o->transform()->setLocalPosition(hub);
    o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), std::move(material));
    o->addComponent<Animator>(AnimatorController::single(AnimationClip::spin("spin", "", 2, 0.12f)));
    return o;
}

// One leg of the gear: the strut from its pivot down to the axle and the wheel(s). Local to the pivot.
Mesh legMesh(float strut, float wheelRadius, int wheels) {
    Mesh m;
    MeshOps::append(m,
                    coloured(MeshBuilder::cylinder(std::max(0.04f, wheelRadius * 0.15f), strut, 8), kMetal),
                    at({0, -strut * 0.5f, 0}));
    const float width = wheelRadius * 0.7f;
    // A single wheel is centred on the strut; a pair sits at 0.75 of a wheel width to either side.
    // With a radius of 0.5 the wheels are 0.35 wide and 0.26 off centre. Any index above 0 gets
    // the same right-hand place, so this lays out at most two wheels.
    for (int i = 0; i < wheels; ++i) {
        const float x = wheels == 1 ? 0.0f : (i == 0 ? -1.0f : 1.0f) * width * 0.75f;
        // The turn of 90 degrees about z lays the cylinder's axis along x, as an axle.
        MeshOps::append(m, coloured(MeshBuilder::cylinder(wheelRadius, width, 16), kTyre),
                        at({x, -strut, 0}, {0, 0, 90}));
    }
    return m;
}

// Has two outcomes: a fixed gear is appended to the body and creates no objects, while a
// retractable one becomes a LandingGear object with one child per leg and a pair of clips. The
// caller must therefore still have the body open.
void addGear(GameObject* model, Mesh& body, const AircraftData& d, const Frame& f,
             const std::shared_ptr<Material>& material) {
    const float r = d.wheelRadius;
    // Slightly above the lowest point of the belly, so the pivots and strut tops are buried in the
    // hull.
    const float bottom = f.centreY - f.halfHeight * 0.85f;
    // Applies to the main legs; the nose leg is given one wheel whatever the radius.
    const int wheelsPerLeg = r > 0.55f ? 2 : 1;
    struct Leg {
        std::string name;
        glm::vec3 wheel;
        float pivotY;
        glm::vec3 upPose;  // Euler degrees when retracted
    };
    // The name does more than label the object: code below compares it with "Nose" to centre the
    // strut and pick the wheel count. At -90 about x the nose leg folds forward.
    std::vector<Leg> legs = {{"Nose", d.noseWheel, bottom, {-90, 0, 0}}};
    for (size_t i = 0; i < d.mainWheels.size(); ++i) {
        const glm::vec3 w = d.mainWheels[i];
        // Mains hang from the wing of a low-wing aircraft, else from the fuselage's belly.
        const bool underWing = std::abs(w.x) > f.halfWidth && !f.highWing;
        const float pivot = underWing ? f.wing.center.y : bottom;
        // The sign makes each main leg swing inward: a left leg turns by 90 about z, which carries
        // its wheel towards the right, and a right leg does the opposite.
        legs.push_back({"Main" + std::to_string(i), w, pivot, {0, 0, w.x < 0 ? 90.0f : -90.0f}});
    }
    if (!d.wheels.hasLandingGear) {
        // A fixed gear, part of the body; high-wing mains get a splayed spring leg from the belly.
        for (const Leg& leg : legs) {
            // The nose strut starts on the centre line, the mains at 60% of the half width on
            // their wheel's side. Top and wheel share the same z, so the strut leans sideways only
            // and a single angle describes it.
            const glm::vec3 top(leg.name == "Nose" ? 0.0f : std::copysign(f.halfWidth * 0.6f, leg.wheel.x),
                                leg.pivotY, leg.wheel.z);
            const glm::vec3 dir = leg.wheel - top;
            const float len = glm::length(dir);
            // The angle that takes a strut hanging straight down to the direction of the wheel. A
            // wheel 1 m out and 1 m below the strut's top gives atan2(1, 1), which is 45 degrees,
            // and a length of 1.41 m.
            const float tilt = glm::degrees(std::atan2(dir.x, -dir.y));
            MeshOps::append(body, coloured(MeshBuilder::cylinder(std::max(0.04f, r * 0.15f), len, 8), kMetal),
                            at((top + leg.wheel) * 0.5f, {0, 0, tilt}));
            MeshOps::append(body, coloured(MeshBuilder::cylinder(r, r * 0.7f, 16), kTyre),
                            at(leg.wheel, {0, 0, 90}));
            // A wheel fairing.
            MeshOps::append(
                body, coloured(MeshBuilder::sphere(1.0f, 12, 8), glm::vec4(0.9f, 0.9f, 0.9f, 1)),
                at(leg.wheel + glm::vec3(0, r * 0.15f, 0), {0, 0, 0}, {r * 0.5f, r * 0.75f, r * 1.4f}));
        }
        return;
    }
    GameObject* gear = GameObject::create("LandingGear", model->transform());
    auto down = std::make_shared<AnimationClip>("gearDown");
    auto up = std::make_shared<AnimationClip>("gearUp");
    for (const Leg& leg : legs) {
        // The leg's origin is its pivot, so the strut's length is the drop from there to the axle.
        // The floor keeps a visible leg when the wheel is level with the pivot or above it.
        const float strut = std::max(0.2f, leg.pivotY - leg.wheel.y);
        Mesh m = legMesh(strut, r, leg.name == "Nose" ? 1 : wheelsPerLeg);
        MeshOps::finish(m);
        GameObject* o = GameObject::create(leg.name, gear->transform());
        o->transform()->setLocalPosition({leg.wheel.x, leg.pivotY, leg.wheel.z});
        o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), material);
        // The curve finds its target by the child's name, so it must match the name the leg object
        // was created with. The two clips are exact reverses over the same time, and the zero
        // angle is the extended pose the mesh is modelled in.
        down->addCurve(leg.name, AnimationClip::Property::LocalEulerAngles,
                       {{0.0f, leg.upPose}, {kGearSeconds, glm::vec3(0.0f)}});
        up->addCurve(leg.name, AnimationClip::Property::LocalEulerAngles,
                     {{0.0f, glm::vec3(0.0f)}, {kGearSeconds, leg.upPose}});
    }
    gear->addComponent<Animator>(AnimatorController::openClose("open", down, "close", up, true));
    // The same two clips are also given to an Animation component, so the gear object carries them
    // both ways.
    auto* animation = gear->addComponent<Animation>();
    animation->addClip(down);
    animation->addClip(up);
}

// The camera and its listener both start disabled, so adding a model changes neither the view nor
// the sound until one of them is enabled. The near plane of 0.1 m leaves room for cockpit parts
// close to the eyes, such as the stick 0.45 m ahead.
void addCamera(GameObject* root, const char* name, glm::vec3 position, glm::vec3 euler, float fov) {
    GameObject* o = GameObject::create(name, root->transform());
    o->transform()->setLocalPosition(position);
    o->transform()->setLocalEulerAngles(euler);
    auto* camera = o->addComponent<Camera>();
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 5000.0f;
    camera->setEnabled(false);
    o->addComponent<AudioListener>()->setEnabled(false);
}

}  // namespace

// Works in stages: measurements, body with its wings, tail and engines, gear, then windows, moving
// surfaces, stick and cameras. Parts hang under the model object while the cameras hang under
// root. A new mesh object has to be created under the model before the closing loop, which visits
// the renderers that exist by then.
void AircraftModels::attach(GameObject* root, const AircraftData& d) {
    const Style& s = d.style;
    const Frame f = frameOf(d);
    GameObject* model = GameObject::create(kModel, root->transform());
    auto material = Material::makeLit();
    Mesh body = fuselageMesh(f, s);
    const bool jet = s.engines == E::WingJets || s.engines == E::TopJets || s.engines == E::FighterJets;
    // The eyes sit 7% of the fuselage box behind the nose with cabin windows, 25% of the whole
    // length behind it on a fighter, and 45% of the box otherwise. With the nose at 5 and a 10 m
    // box, that is z = 4.3 for the first and 0.5 for the last.
    const float eyeZ = s.cabinWindows                ? f.nose - (f.nose - f.fuselageBack) * 0.07f
                       : s.engines == E::FighterJets ? f.nose - f.length() * 0.25f
                                                     : f.nose - (f.nose - f.fuselageBack) * 0.45f;
    const float eyeY = f.centreY + f.halfHeight * (s.cabinWindows ? 0.35f : 0.5f);

    // Wings.
    const Planform wing = wingPlanform(f, s);
    Mesh right = coloured(WingBuilder::wing(wing.shape), rgb(s.base));
    MeshOps::append(body, right, at(wing.root));
    // The half is moved to its root before being mirrored, so the root offset is reflected too.
    // Mirroring first and then moving would put the left wing's root on the right side.
    MeshOps::append(body, MeshOps::mirroredX(MeshOps::transformed(right, at(wing.root))));
    if (f.highWing && !jet) {
        // Struts from the belly to the wing.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 a(side * f.halfWidth * 0.9f, f.centreY - f.halfHeight * 0.6f,
                              wing.root.z - wing.chord(0.0f) * 0.4f);
            glm::vec3 b = wing.leadingEdge(0.45f) + glm::vec3(0, -0.05f, -wing.chord(0.45f) * 0.35f);
            b.x *= side;
            const glm::vec3 dir = b - a;
            // The brace points upward from the belly, so the angle is measured from +y, and
            // leaning outward to the right is a negative turn: a direction of (2, 2) gives -45
            // degrees. The signs therefore differ from those of the gear struts, which point down.
            const float tilt = glm::degrees(std::atan2(-dir.x, dir.y));
            MeshOps::append(body, coloured(MeshBuilder::box({0.07f, glm::length(dir), 0.16f}), rgb(s.base)),
                            at((a + b) * 0.5f, {0, 0, tilt}));
        }
    }
    if (s.delta) {
        // Canards ahead of the wing.
        WingBuilder::Wing canard;
        canard.span = f.halfWidth * 1.6f;
        canard.rootChord = f.length() * 0.1f;
        canard.tipChord = canard.rootChord * 0.4f;
        // The sweep equals root chord less tip chord (1 - 0.4 = 0.6 of the root), which gives a
        // straight trailing edge like the main wing's.
        canard.sweep = canard.rootChord * 0.6f;
        canard.dihedral = 0.0f;
        canard.thickness = 0.05f;
        Mesh c = coloured(WingBuilder::wing(canard), rgb(s.base));
        const glm::vec3 root(f.halfWidth * 0.7f, f.centreY + f.halfHeight * 0.1f,
                             f.nose - f.length() * 0.22f);
        MeshOps::append(body, c, at(root));
        MeshOps::append(body, MeshOps::mirroredX(MeshOps::transformed(c, at(root))));
    }

    // Tail: tailplane (none on the delta, whose elevons sit on the wing) and fin(s).
    const AircraftBox& T = f.tailplane;
    Planform tail;
    // Worked out for a delta as well, although no tailplane is appended there, because twin fins
    // are placed by this span. Each half starts at x = 0, so the two meet inside the tail.
    tail.shape.span = T.size.x * 0.5f;
    tail.shape.rootChord = T.size.z * 1.25f;
    tail.shape.tipChord = T.size.z * 0.7f;
    // At least 8 degrees of sweep is used, so an aircraft with a straight wing still has a
    // slightly swept tailplane.
    tail.shape.sweep = std::tan(glm::radians(std::max(s.sweep, 8.0f))) * tail.shape.span * 0.8f;
    tail.shape.dihedral = s.sweep > 20.0f ? 6.0f : 0.0f;
    tail.shape.thickness = 0.1f;
    tail.root = {0.0f, T.center.y, T.center.z + T.size.z * 0.5f + tail.shape.sweep * 0.3f};
    if (!s.delta) {
        Mesh half = coloured(WingBuilder::wing(tail.shape), rgb(s.base));
        MeshOps::append(body, half, at(tail.root));
        MeshOps::append(body, MeshOps::mirroredX(MeshOps::transformed(half, at(tail.root))));
    }
    const AircraftBox& Fn = f.fin;
    WingBuilder::Wing finShape;
    finShape.span = Fn.size.y;
    finShape.rootChord = Fn.size.z * 1.3f;
    finShape.tipChord = Fn.size.z * 0.6f;
    finShape.sweep = std::tan(glm::radians(jet ? 40.0f : 25.0f)) * Fn.size.y;
    finShape.dihedral = 0.0f;
    finShape.thickness = 0.1f;
    Mesh finMesh = coloured(WingBuilder::wing(finShape), rgb(s.stripe));
    const float finBottom = Fn.center.y - Fn.size.y * 0.5f;
    const float finLE = Fn.center.z + Fn.size.z * 0.5f + finShape.sweep * 0.35f;
    std::vector<float> finXs =
        s.twinFins ? std::vector<float>{-tail.shape.span, tail.shape.span} : std::vector<float>{0.0f};
    // Twin fins stand at the tailplane's tips and start 30% of their height below it, so the two
    // surfaces intersect; a single fin starts at the bottom of its box.
    const float finBase = s.twinFins ? T.center.y - Fn.size.y * 0.3f : finBottom;
    // The fin is built as a right wing half and turned 90 degrees about z, which points its span
    // upward and leaves its chord along z.
    for (float x : finXs) MeshOps::append(body, finMesh, at({x, finBase, finLE}, {0, 0, 90}));

    // Engines.
    auto spanX = [&](float t) { return wing.leadingEdge(t); };
    // Span fractions on one wing, each used for both sides, so two engines need one station and
    // four need two. Other counts leave the list empty: wing propellers then produce nothing,
    // while the jets fall back to a station at 0.3.
    std::vector<float> stations;
    if (s.engineCount == 2) stations = {0.3f};
    if (s.engineCount == 4) stations = {0.26f, 0.56f};
    int propellerIndex = 0;
    auto propMaterial = Material::makeLit();
    switch (s.engines) {
        case E::NoseProp:
            propeller(model, "Propeller" + std::to_string(propellerIndex++),
                      {0, f.centreY - f.halfHeight * 0.05f, f.nose + 0.08f}, s.propellerRadius, s.blades,
                      0.0f, propMaterial);
            break;
        case E::WingProps:
            for (float t : stations)
                for (float side : {-1.0f, 1.0f}) {
                    glm::vec3 le = spanX(t);
                    le.x *= side;
                    // The nacelle is sized from the propeller, not from the wing: a 2 m propeller
                    // radius gives a nacelle radius of 0.54.
                    const float r = s.propellerRadius * 0.27f;
                    const glm::vec3 front = le + glm::vec3(0, f.highWing ? -r * 0.4f : r * 0.1f, r * 2.2f);
                    // The front is 2.2 radii ahead of the leading edge and the length is the chord
                    // plus 3 radii, so the nacelle ends 0.8 radii behind the trailing edge at any
                    // station.
                    addNacelle(body, front, r, wing.chord(t) + r * 3.0f, rgb(s.base), false);
                    // The running index keeps the names distinct across engines, and a
                    // contra-rotating pair takes two numbers, the rear propeller first.
                    propeller(model, "Propeller" + std::to_string(propellerIndex++),
                              front + glm::vec3(0, 0, 0.1f), s.propellerRadius, s.blades, 0.0f, propMaterial);
                    if (s.contraRotating)
                        propeller(model, "Propeller" + std::to_string(propellerIndex++),
                                  front + glm::vec3(0, 0, 0.1f + r * 0.8f), s.propellerRadius, s.blades,
                                  45.0f, propMaterial);
                }
            break;
        case E::WingJets:
        case E::TopJets:
            for (float t : stations.empty() ? std::vector<float>{0.3f} : stations)
                for (float side : {-1.0f, 1.0f}) {
                    const bool top = s.engines == E::TopJets;
                    const float tt = top ? 0.12f : t;
                    glm::vec3 le = spanX(tt);
                    le.x *= side;
                    // Top-mounted engines are set from the fuselage side, 0.9 m out, so the wing
                    // supplies just their height and fore-and-aft position.
                    if (top) le.x = side * (f.halfWidth + 0.9f);
                    const float r = top ? 0.55f : f.halfWidth * (s.engineCount == 4 ? 0.36f : 0.45f);
                    const float len = r * 4.2f;
                    const glm::vec3 front = le + glm::vec3(0, top ? r * 1.5f : -r * 1.25f,
                                                           top ? -wing.chord(tt) * 0.2f : r * 2.2f);
                    addNacelle(body, front, r, len, rgb(glm::mix(s.base, glm::vec3(0.7f), 0.3f)), true);
                    // The pylon.
                    const float pylonH = std::abs(front.y - le.y);
                    MeshOps::append(body,
                                    coloured(MeshBuilder::box({r * 0.25f, pylonH, len * 0.6f}), rgb(s.base)),
                                    at({front.x, (front.y + le.y) * 0.5f, front.z - len * 0.5f}));
                }
            break;
        case E::FighterJets: {
            auto flame = Material::makeUnlit({1.0f, 0.55f, 0.15f, 0.85f});
            flame->transparent = flame->additive = true;
            flame->doubleSided = true;
            GameObject* ab = GameObject::create("Afterburner", model->transform());
            // Both flames go into one mesh on an object of its own, so a single renderer switches
            // them together without touching the body. It starts switched off.
            Mesh flames;
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec3 nozzle(side * f.halfWidth * 0.32f, f.centreY - f.halfHeight * 0.05f,
                                       f.tail - 0.1f);
                MeshOps::append(body, coloured(MeshBuilder::frustum(0.42f, 0.36f, 1.0f, 16), kDark),
                                at(nozzle + glm::vec3(0, 0, 0.3f), {90, 0, 0}));
                MeshOps::append(flames, coloured(MeshBuilder::cone(0.34f, 3.2f, 14), glm::vec4(1.0f)),
                                at(nozzle + glm::vec3(0, 0, -1.6f), {-90, 0, 0}));
                // An intake under the cockpit's shoulders.
                MeshOps::append(
                    body,
                    coloured(MeshBuilder::box({f.halfWidth * 0.55f, f.halfHeight * 0.6f, f.length() * 0.25f}),
                             rgb(s.belly)),
                    at({side * f.halfWidth * 0.35f, f.centreY - f.halfHeight * 0.85f,
                        f.nose - f.length() * 0.45f}));
            }
            MeshOps::finish(flames);
            auto* renderer = ab->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(flames)), flame);
            renderer->castShadows = false;
            renderer->setEnabled(false);
            break;
        }
    }
    if (s.hull) {
        // Floats under the wing tips, on short struts.
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 p =
                wing.leadingEdge(0.85f) + glm::vec3(0, -f.halfHeight * 0.8f, -wing.chord(0.85f) * 0.4f);
            p.x *= side;
            // The float is as long as the fuselage is high. Its centre hangs 0.8 half heights
            // below the leading edge, and the strut has that same height and is centred halfway
            // up, so it spans the gap exactly: with a half height of 1.2, 0.96 m of strut centred
            // 0.48 m above the float.
            const float len = f.halfHeight * 2.0f;
            std::vector<Loft::Section> fl = {{p.z - len * 0.5f, 0.05f, 0.05f, {p.x, p.y}},
                                             {p.z, len * 0.12f, len * 0.1f, {p.x, p.y}},
                                             {p.z + len * 0.5f, 0.05f, 0.08f, {p.x, p.y}}};
            MeshOps::append(body, coloured(Loft::fuselage(fl, 12), rgb(s.belly)));
            MeshOps::append(body, coloured(MeshBuilder::box({0.08f, f.halfHeight * 0.8f, 0.3f}), rgb(s.base)),
                            at(p + glm::vec3(0, f.halfHeight * 0.4f, 0)));
        }
    }

    // Must come before the body is finished, since a fixed gear is appended to it. After the
    // renderer takes the body by move, nothing more can be added.
    addGear(model, body, d, f, material);
    MeshOps::finish(body);
    model->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(body)), material);

    Mesh windows = windowsMesh(f, s, eyeZ);
    MeshOps::finish(windows);
    auto glass = Material::makeLit();
    glass->emission = glm::vec3(0.02f, 0.03f, 0.05f);
    GameObject* w = GameObject::create("Windows", model->transform());
    w->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(windows)), glass);

    // Moving surfaces, each at its hinge.
    const glm::vec4 surface = rgb(glm::mix(s.base, glm::vec3(0.5f), 0.12f));
    if (s.delta) {
        // The ailerons take the outer part of the span and the flaps the inner, with a gap from
        // 0.5 to 0.55 so that neighbouring panels don't touch when they move separately.
        trailingPanel(model, "AileronLeft", wing, 0.55f, 0.95f, 0.3f, true, material, surface);
        trailingPanel(model, "AileronRight", wing, 0.55f, 0.95f, 0.3f, false, material, surface);
        trailingPanel(model, "FlapLeft", wing, 0.05f, 0.5f, 0.18f, true, material, surface);
        trailingPanel(model, "FlapRight", wing, 0.05f, 0.5f, 0.18f, false, material, surface);
        // The delta's pitch surfaces are its inner elevons, moved as one.
        GameObject* elevator = GameObject::create("Elevator", model->transform());
        // The multiplication clears x, which puts the hinge on the centre line, at 90% of the root
        // chord.
        elevator->transform()->setLocalPosition(wing.leadingEdge(0.0f) * glm::vec3(0, 1, 1) +
                                                glm::vec3(0, 0, -wing.chord(0.0f) * 0.9f));
        Mesh el = coloured(MeshBuilder::box({f.halfWidth * 1.6f, 0.08f, wing.chord(0.0f) * 0.1f}), surface);
        // The plate is moved back by half its depth so that its front edge is on the hinge. With a
        // root chord of 8 m it runs from 7.2 m behind the leading edge to the trailing edge at 8
        // m.
        el = MeshOps::transformed(el, at({0, 0, -wing.chord(0.0f) * 0.05f}));
        MeshOps::finish(el);
        elevator->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(el)), material);
    } else {
        // Same layout as on the delta, with the gap between flap and aileron at 0.55 to 0.6 of the
        // span.
        trailingPanel(model, "AileronLeft", wing, 0.6f, 0.95f, 0.25f, true, material, surface);
        trailingPanel(model, "AileronRight", wing, 0.6f, 0.95f, 0.25f, false, material, surface);
        trailingPanel(model, "FlapLeft", wing, 0.08f, 0.55f, 0.25f, true, material, surface);
        trailingPanel(model, "FlapRight", wing, 0.08f, 0.55f, 0.25f, false, material, surface);
        // One elevator across both halves of the tailplane, hinged at their trailing edge.
        GameObject* elevator = GameObject::create("Elevator", model->transform());
        const float chord = tail.chord(0.5f) * 0.32f;
        glm::vec3 hinge = tail.leadingEdge(0.5f) + glm::vec3(0, 0, -(tail.chord(0.5f) - chord));
        // One object turns both halves, so they share a single straight hinge along x, taken at
        // the tailplane's mid-span, and its origin belongs on the centre line.
        hinge.x = 0.0f;
        elevator->transform()->setLocalPosition(hinge);
        WingBuilder::Panel p;
        p.span = tail.shape.span * 0.9f;
        p.rootChord = p.tipChord = chord;
        // Clearly thicker than the tailplane's rear (which is thickest at the root, where its chord is
        // longest), so the two never lie on each other.
        p.thickness = std::max(0.03f, chord * 0.35f);
        Mesh halfPanel = coloured(WingBuilder::panel(p), surface);
        // Starting slightly off the centre line leaves a gap of 0.4 tailHalf between the two
        // halves once the mirrored copy is appended.
        Mesh el = MeshOps::transformed(halfPanel, at({f.tailHalf * 0.2f, 0, 0}));
        MeshOps::append(el, MeshOps::mirroredX(el));
        MeshOps::finish(el);
        elevator->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(el)), material);
    }
    // Rudder(s) on the fin's trailing edge.
    {
        WingBuilder::Panel p;
        p.vertical = true;
        // Starting 8% up the fin and covering 85% of its height, the rudder ends at 93%, short of
        // the fin's tip.
        p.span = Fn.size.y * 0.85f;
        p.rootChord = Fn.size.z * 0.4f;
        p.tipChord = Fn.size.z * 0.3f;
        // Thicker than the fin's rear (about 0.07 of the fin's size there), so the two never lie on
        // each other.
        p.thickness = std::max(0.03f, Fn.size.z * 0.12f);
        Mesh rudderMesh = coloured(WingBuilder::panel(p), rgb(s.stripe));
        MeshOps::finish(rudderMesh);
        // One mesh serves both rudders of a twin-finned aircraft, so a change to it shows on both.
        auto shared = std::make_shared<Mesh>(std::move(rudderMesh));
        const float midSweep = finShape.sweep * 0.5f;
        const float midChord = (finShape.rootChord + finShape.tipChord) * 0.5f;
        for (size_t i = 0; i < finXs.size(); ++i) {
            const char* name = finXs.size() == 1 ? "Rudder" : (i == 0 ? "RudderLeft" : "RudderRight");
            GameObject* rudder = GameObject::create(name, model->transform());
            // The hinge is one rudder chord ahead of the fin's trailing edge at mid-height. For a
            // fin box 2 m deep the mean chord is 1.9 and the rudder's 0.8, so it lies 1.1 m behind
            // the mid-height leading edge.
            rudder->transform()->setLocalPosition(
                {finXs[i], finBase + Fn.size.y * 0.08f, finLE - midSweep - midChord + p.rootChord});
            rudder->addComponent<MeshRenderer>(shared, material);
        }
    }
    // The cockpit stick, in front of the pilot's seat.
    {
        GameObject* stick = GameObject::create("CabinJoystick", model->transform());
        // The same choice is repeated for the cockpit camera below; change both together, or the
        // stick is no longer in front of the pilot's eyes.
        const float pilotX = s.cabinWindows ? -f.halfWidth * 0.3f
                                            : (s.engines == E::FighterJets ? 0.0f : -f.halfWidth * 0.35f);
        stick->transform()->setLocalPosition({pilotX, eyeY - 0.75f, eyeZ + 0.45f});
        Mesh m = coloured(MeshBuilder::cylinder(0.015f, 0.35f, 6), kDark);
        // Raises the shaft by half its 0.35 m length so that its foot is at the object's origin
        // and the stick tilts about its base. The crossbar then sits at the top.
        m = MeshOps::transformed(m, at({0, 0.175f, 0}));
        MeshOps::append(m, coloured(MeshBuilder::box({0.22f, 0.05f, 0.04f}), kDark), at({0, 0.36f, 0}));
        MeshOps::finish(m);
        stick->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(m)), material);
    }

    // Cameras: the pilot's eyes, and a view from ahead of the nose looking back over the aircraft.
    const float pilotX =
        s.cabinWindows ? -f.halfWidth * 0.3f : (s.engines == E::FighterJets ? 0.0f : -f.halfWidth * 0.35f);
    addCamera(root, kCockpitCamera, {pilotX, eyeY, eyeZ}, {4.0f, 0.0f, 0.0f}, 65.0f);
    const float size = std::max(f.wing.size.x, f.length());
    // Distance and height scale with the larger of span and length, so big and small aircraft fill
    // the view alike. For a size of 12 m the camera is 6.6 m ahead of the nose and 2.16 m above
    // the fuselage's top, turned round by 180 degrees and tipped 14 degrees down.
    addCamera(root, kBackCamera, {0.0f, f.centreY + f.halfHeight + size * 0.18f, f.nose + size * 0.55f},
              {14.0f, 180.0f, 0.0f}, 60.0f);
    // Nothing reads the model's meshes once they are drawn (their bounds stay): the renderer may free
    // its copies of them.
    for (MeshRenderer* r : model->getComponentsInChildren<MeshRenderer>(true))
        if (r->mesh) r->mesh->freeAfterUpload = true;
}
