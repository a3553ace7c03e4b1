/*
 * Assembles a complete light aircraft from generated meshes, with fixed dimensions written into
 * the code. Parts hang from one root object, and the control surfaces sit on hinge mounts so that
 * they can turn about their own axes. Two animations run from the root: one spins the propeller,
 * the other swings the control surfaces in a repeating check. Both find their targets by object
 * name, so the names given while building and the paths in the clips have to change together.
 */
#include "content/sandbox/AircraftModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/Loft.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/WingBuilder.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlePresets.h"
#include "platform/render/MeshRenderer.h"

namespace {

// One set of materials per built aircraft. Parts share them by pointer, so altering a material
// later recolours all parts of that aircraft which use it.
struct Paint {
    std::shared_ptr<Material> body = Material::makeLit({0.93f, 0.92f, 0.88f, 1.0f});
    std::shared_ptr<Material> accent = Material::makeLit({0.80f, 0.14f, 0.12f, 1.0f});
    std::shared_ptr<Material> trim = Material::makeLit({0.16f, 0.22f, 0.42f, 1.0f});
    std::shared_ptr<Material> glass = Material::makeLit({0.10f, 0.16f, 0.24f, 1.0f});
    std::shared_ptr<Material> dark = Material::makeLit({0.12f, 0.12f, 0.13f, 1.0f});
    std::shared_ptr<Material> disc = [] {
        auto m = Material::makeUnlit({0.75f, 0.75f, 0.78f, 0.14f});
        m->transparent = true;
        m->doubleSided = true;
        return m;
    }();
};

// Takes the mesh by value so it can finish it and then move it into shared ownership without
// touching the caller's copy.
std::shared_ptr<Mesh> shared(Mesh m) {
    MeshOps::finish(m);
    return std::make_shared<Mesh>(std::move(m));
}

// Creates a child object with a local position and rotation. A null mesh gives a bare node without
// a renderer, which is how hinge mounts, the propeller pivot and the trail points are made; the
// material is then ignored.
GameObject* part(GameObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, glm::vec3 position = glm::vec3(0.0f),
                 glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* o = GameObject::create(name, parent->transform());
    o->transform()->setLocalPosition(position);
    o->transform()->setLocalEulerAngles(euler);
    if (mesh) o->addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// A hinge mount holding a panel: the mount sets the hinge line, the panel turns about its own x (y for
// a rudder) to deflect.
void hinged(GameObject* root, const std::string& name, const std::shared_ptr<Mesh>& panel,
            const std::shared_ptr<Material>& material, glm::vec3 position, glm::vec3 euler) {
    // The resting angle goes on the mount, so the panel's own rotation is zero at neutral. The
    // control check can then write plain deflection angles without knowing how the wing is swept
    // or tilted.
    GameObject* mount = part(root, name + "Hinge", nullptr, nullptr, position, euler);
    part(mount, name, panel, material);
}

}  // namespace

// Returns the root of the new tree, created without a parent. Positions below are relative to that
// root unless a part hangs from a mount or pivot.
GameObject* AircraftModel::build(const std::string& name) {
    const Paint paint;
    GameObject* root = GameObject::create(name);

    // Fuselage: tail cone at z -5.2 to the cowling at +3.2 (forward is +z).
    std::vector<Loft::Section> sections = {
        {-5.2f, 0.10f, 0.22f, {0.0f, 0.32f}, 2.0f},  {-3.6f, 0.30f, 0.40f, {0.0f, 0.18f}, 2.2f},
        {-1.4f, 0.56f, 0.66f, {0.0f, 0.05f}, 2.4f},  {0.4f, 0.64f, 0.74f, {0.0f, 0.0f}, 2.5f},
        {1.8f, 0.62f, 0.66f, {0.0f, -0.04f}, 2.5f},  {2.9f, 0.48f, 0.50f, {0.0f, -0.06f}, 2.2f},
        {3.25f, 0.30f, 0.32f, {0.0f, -0.06f}, 2.0f},
    };
    part(root, "Fuselage", shared(Loft::fuselage(sections, 28)), paint.body);
    // A stripe along the side: a slightly wider, flatter loft in the trim colour.
    std::vector<Loft::Section> stripe;
    // Each section is copied, so the fuselage outline stays unchanged. The widest one goes from
    // half-width 0.64 to 0.652 and from half-height 0.74 to about 0.163: only the sides stand out
    // from the body, as a thin band.
    for (Loft::Section s : sections) {
        s.halfWidth += 0.012f;
        s.halfHeight *= 0.22f;
        s.centre.y -= 0.05f;
        stripe.push_back(s);
    }
    part(root, "Stripe", shared(Loft::fuselage(stripe, 28)), paint.trim);
    // A unit sphere squashed into an ellipsoid. It spans heights 0.20 to 1.04, and the lower part
    // is hidden in the fuselage, whose top is near 0.74 here.
    part(root, "Canopy", shared(MeshBuilder::sphere(1.0f, 24, 12)), paint.glass, {0.0f, 0.62f, 0.3f})
        ->transform()
        ->setLocalScale({0.5f, 0.42f, 1.25f});

    // Wings: low-mounted, a little dihedral; the panels sit on the trailing edge of the outer wing.
    WingBuilder::Wing wing;
    wing.span = 5.2f;
    wing.rootChord = 1.7f;
    wing.tipChord = 1.0f;
    wing.sweep = 0.25f;
    wing.dihedral = 4.0f;
    wing.thickness = 0.13f;
    auto rightWing = shared(WingBuilder::wing(wing));
    // The left wing is mirrored from the right one, so the shape is tuned in one place. Both roots
    // start at x 0.45, inside the fuselage, which is at least 0.56 wide to each side there, so no
    // gap shows.
    auto leftWing = shared(MeshOps::mirroredX(*rightWing));
    part(root, "WingRight", rightWing, paint.accent, {0.45f, -0.32f, 1.0f});
    part(root, "WingLeft", leftWing, paint.accent, {-0.45f, -0.32f, 1.0f});

    WingBuilder::Panel aileron;
    aileron.span = 2.0f;
    aileron.rootChord = 0.36f;
    aileron.tipChord = 0.30f;
    aileron.thickness = 0.07f;
    auto aileronRight = shared(WingBuilder::panel(aileron));
    auto aileronLeft = shared(MeshOps::mirroredX(*aileronRight));
    // Root of the aileron 2.9 m out along the wing: its trailing edge there, less the panel's chord.
    const float dihedralRise = std::tan(glm::radians(wing.dihedral));
    // At 2.9 of the 5.2 span the leading edge has moved back about 0.14 and the chord is about
    // 1.31, which gives the 1.45. The root lands near (3.35, -0.12, -0.15). The 1.45 is worked out
    // by hand and must be redone if the wing's span, chords or sweep change.
    const glm::vec3 aileronRoot{0.45f + 2.9f, -0.32f + 2.9f * dihedralRise, 1.0f - 1.45f + 0.30f};
    // The yaw follows the trailing edge, which runs forward by 0.45 over the 5.2 span, about 4.9
    // degrees; the roll is the wing's dihedral. On the left both signs flip, as a mirror image
    // needs.
    hinged(root, "AileronRight", aileronRight, paint.body, aileronRoot, {0.0f, -4.9f, wing.dihedral});
    hinged(root, "AileronLeft", aileronLeft, paint.body, aileronRoot * glm::vec3(-1, 1, 1),
           {0.0f, 4.9f, -wing.dihedral});

    // Tail: stabiliser, fin and their panels.
    WingBuilder::Wing stab;
    stab.span = 1.8f;
    stab.rootChord = 0.85f;
    stab.tipChord = 0.55f;
    stab.sweep = 0.2f;
    stab.dihedral = 0.0f;
    stab.thickness = 0.10f;
    auto stabRight = shared(WingBuilder::wing(stab));
    part(root, "StabiliserRight", stabRight, paint.accent, {0.08f, 0.3f, -4.05f});
    part(root, "StabiliserLeft", shared(MeshOps::mirroredX(*stabRight)), paint.accent,
         {-0.08f, 0.3f, -4.05f});
    WingBuilder::Panel elevator;
    elevator.span = 1.75f;
    elevator.rootChord = 0.34f;
    elevator.tipChord = 0.26f;
    elevator.thickness = 0.06f;
    auto elevatorRight = shared(WingBuilder::panel(elevator));
    // The stabiliser's trailing edge at the root is at z -4.90. The hinge sits 0.02 ahead of it,
    // so the panel overlaps the edge and leaves no slit.
    const glm::vec3 elevatorRoot{0.1f, 0.3f, -4.05f - 0.85f + 0.02f};
    hinged(root, "ElevatorRight", elevatorRight, paint.body, elevatorRoot, {0.0f, -3.6f, 0.0f});
    hinged(root, "ElevatorLeft", shared(MeshOps::mirroredX(*elevatorRight)), paint.body,
           elevatorRoot * glm::vec3(-1, 1, 1), {0.0f, 3.6f, 0.0f});

    WingBuilder::Wing fin;
    fin.span = 1.5f;
    fin.rootChord = 1.2f;
    fin.tipChord = 0.6f;
    fin.sweep = 0.55f;
    fin.dihedral = 0.0f;
    fin.thickness = 0.10f;
    // The fin is a wing turned up: its span along +y.
    part(root, "Fin", shared(WingBuilder::wing(fin)), paint.accent, {0.0f, 0.45f, -3.9f},
         {0.0f, 0.0f, 90.0f});
    WingBuilder::Panel rudder;
    rudder.span = 1.45f;
    rudder.rootChord = 0.38f;
    rudder.tipChord = 0.28f;
    rudder.thickness = 0.07f;
    // The panel is built upright instead of being turned like the fin, so its hinge is its own y
    // axis. The rudder curve in the control check relies on this.
    rudder.vertical = true;
    // The 2 degree tilt follows the fin's trailing edge, which moves forward by 0.05 over a span
    // of 1.5.
    hinged(root, "Rudder", shared(WingBuilder::panel(rudder)), paint.body,
           {0.0f, 0.45f, -3.9f - 1.2f + 0.02f}, {2.0f, 0.0f, 0.0f});

    // Nose: spinner, a propeller of two blades and the faint disc they sweep.
    part(root, "Spinner", shared(MeshBuilder::cone(0.3f, 0.55f, 20)), paint.accent, {0.0f, -0.06f, 3.5f},
         {90.0f, 0.0f, 0.0f});
    // An empty pivot that the spin clip turns by name. Its blades are a child and turn with it;
    // the spinner and the disc hang from the root and stay still.
    GameObject* prop = part(root, "Propeller", nullptr, nullptr, {0.0f, -0.06f, 3.34f});
    Mesh blades = MeshBuilder::box({0.16f, 2.3f, 0.04f});
    part(prop, "Blades", shared(std::move(blades)), paint.dark);
    // The radius of 1.15 is half the 2.3 length of the blade box, so change the two together. The
    // cylinder is tipped from y to z to face forward, and its shadow is off because a nearly clear
    // disc would otherwise cast a solid one.
    part(root, "PropellerDisc", shared(MeshBuilder::cylinder(1.15f, 0.01f, 40)), paint.disc,
         {0.0f, -0.06f, 3.33f}, {90.0f, 0.0f, 0.0f})
        ->getComponent<MeshRenderer>()
        ->castShadows = false;

    // Fixed gear: struts and wheels under the wing roots.
    for (float side : {-1.0f, 1.0f}) {
        part(root, side > 0 ? "StrutRight" : "StrutLeft", shared(MeshBuilder::box({0.08f, 0.8f, 0.16f})),
             paint.dark, {side * 0.9f, -0.85f, 1.4f}, {0.0f, 0.0f, side * -14.0f});
        // The quarter turn lays the cylinder's axis along x as an axle. The wheels reach down to
        // -1.55 and the propeller tips to -1.21, leaving 0.34 of ground clearance.
        part(root, side > 0 ? "WheelRight" : "WheelLeft", shared(MeshBuilder::cylinder(0.3f, 0.16f, 20)),
             paint.dark, {side * 1.0f, -1.25f, 1.4f}, {0.0f, 0.0f, 90.0f});
    }

    // Wing-tip trails, left behind along the path.
    for (float side : {-1.0f, 1.0f}) {
        // The emitter sits at the wing tip, found from the same span and dihedral as the wing: x
        // 5.65 and y about 0.04 on the right.
        GameObject* tip = part(root, side > 0 ? "TrailRight" : "TrailLeft", nullptr, nullptr,
                               {side * (0.45f + wing.span), -0.32f + wing.span * dihedralRise, 0.2f});
        ParticleEmitter* e = ParticlePresets::add(tip, ParticlePresets::Kind::Trail);
        e->rateOverDistance = 6.0f;
        // With 6 particles per unit travelled and lives of up to 2 s, 600 are enough up to about
        // 50 units per second.
        e->maxParticles = 600;
        e->startSize = {0.6f, 0.8f};
        e->startLifetime = {1.6f, 2.0f};
        e->startColor = e->startColorAlt = {1.0f, 1.0f, 1.0f, 0.45f};
    }

    // The Animation turns only the propeller and the Animator only the control surfaces, so the
    // two can play at once without writing to the same object.
    auto* animation = root->addComponent<Animation>();
    animation->clip = AnimationClip::spin("propeller", "Propeller", 2, 0.11f);
    animation->playAutomatically = true;
    root->addComponent<Animator>(AnimatorController::single(controlCheckClip()));
    return root;
}

// Builds a looping 4 s clip whose paths start at the aircraft's root. Each path is the mount's
// name, then the panel's, as hinged() creates them.
std::shared_ptr<AnimationClip> AircraftModel::controlCheckClip() {
    using P = AnimationClip::Property;
    auto clip = std::make_shared<AnimationClip>("controlCheck", AnimationClip::WrapMode::Loop);
    // The masks limit a curve to the hinge axis and leave the panel's other two angles alone.
    const glm::bvec3 xOnly(true, false, false), yOnly(false, true, false);
    auto swing = [](float amplitude, float phase) {
        // Over 4 s: neutral, one way, neutral, the other way, neutral; `phase` shifts it by quarters.
        std::vector<AnimationClip::Keyframe> keys;
        // Nine keys from 0 to 4 s, both ends included. The sine has gone full circle by the last
        // key, so it equals the first and the loop has no jump.
        for (int i = 0; i <= 8; ++i) {
            const float t = float(i) * 0.5f;
            // With amplitude 18 and phase 0 the keys run 0, 12.7, 18, 12.7, 0, then the same
            // values negative. A phase of 0.25 starts at full deflection, and 0.5 starts at
            // neutral but moves the other way first.
            const float v = std::sin((t / 4.0f + phase) * 6.2831853f) * amplitude;
            // The angle is copied to all three components; the curve's mask picks the one that
            // counts.
            keys.push_back({t, glm::vec3(v)});
        }
        return keys;
    };
    // Ailerons move against each other, elevators together, the rudder a quarter behind.
    clip->addCurve("AileronRightHinge/AileronRight", P::LocalEulerAngles, swing(18.0f, 0.0f), xOnly);
    // The negative amplitude is what opposes the ailerons. Mirroring in x does not reverse a turn
    // about x, so equal signs, as on the elevators, move both sides the same way.
    clip->addCurve("AileronLeftHinge/AileronLeft", P::LocalEulerAngles, swing(-18.0f, 0.0f), xOnly);
    clip->addCurve("ElevatorRightHinge/ElevatorRight", P::LocalEulerAngles, swing(14.0f, 0.25f), xOnly);
    clip->addCurve("ElevatorLeftHinge/ElevatorLeft", P::LocalEulerAngles, swing(14.0f, 0.25f), xOnly);
    clip->addCurve("RudderHinge/Rudder", P::LocalEulerAngles, swing(16.0f, 0.5f), yOnly);
    return clip;
}
