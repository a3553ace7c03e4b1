/*
 * Checks generated meshes by their geometry: closed surface, outward faces, bounds, volume,
 * normals and colours. A table of solids with known extents runs through one parameterised test,
 * and the tests after it cover what single builders promise, such as a panel's hinge, a wing's
 * tip, or merging and mirroring. The terrain test compares each vertex with the height function it
 * was built from, which works because the noise gives the same value for the same input, as the
 * last test confirms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "MeshChecks.h"
#include "content/toolkit/Loft.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/Noise.h"
#include "content/toolkit/TerrainBuilder.h"
#include "content/toolkit/WingBuilder.h"

namespace {

// One solid with the bounds it must fill. `build` runs inside the test, and `name` becomes part of
// the test's name.
struct SolidCase {
    std::string name;
    std::function<Mesh()> build;
    glm::vec3 min, max;
    float volume;  // cubic metres; < 0 skips the check
};

std::vector<SolidCase> solids() {
    const float pi = 3.14159265f;
    // The volumes are the exact formulas: 2 * 4 * 6 = 48 for the box, pi * r * r * h for the
    // cylinder, a third of that for the cone, 2 * pi^2 * R * r^2 for the torus and pi * (4 - 1) *
    // 0.5 for the ring. The frustum has one radius of zero, so it must match the cone.
    return {
        {"box",
         [] {
             return MeshBuilder::box({2, 4, 6});
         },
         {-1, -2, -3},
         {1, 2, 3},
         48.0f},
        {"cylinder",
         [] { return MeshBuilder::cylinder(1.0f, 2.0f, 64); },
         {-1, -1, -1},
         {1, 1, 1},
         2.0f * pi},
        {"cone", [] { return MeshBuilder::cone(1.0f, 3.0f, 64); }, {-1, -1.5f, -1}, {1, 1.5f, 1}, pi},
        {"frustum",
         [] { return MeshBuilder::frustum(0.0f, 1.0f, 3.0f, 64); },
         {-1, -1.5f, -1},
         {1, 1.5f, 1},
         pi},
        {"sphere",
         [] { return MeshBuilder::sphere(2.0f, 64, 32); },
         {-2, -2, -2},
         {2, 2, 2},
         4.0f / 3.0f * pi * 8.0f},
        {"torus",
         [] { return MeshBuilder::torus(2.0f, 0.5f, 64, 48); },
         {-2.5f, -0.5f, -2.5f},
         {2.5f, 0.5f, 2.5f},
         2.0f * pi * pi * 2.0f * 0.25f},
        {"ring",
         [] { return MeshBuilder::ring(1.0f, 2.0f, 0.5f, 64); },
         {-2, -0.25f, -2},
         {2, 0.25f, 2},
         pi * 3.0f * 0.5f},
        {"fuselage",
         [] {
             // The expected bounds follow from the third section: half-width 0.7, and half-height
             // 0.8 around a centre raised by 0.1, which gives -0.7 to 0.9 in y. The first section
             // has no size and closes the tail to a point.
             return Loft::fuselage({{-4.0f, 0.0f, 0.0f, {0.0f, 0.3f}},
                                    {-1.0f, 0.5f, 0.6f},
                                    {2.0f, 0.7f, 0.8f, {0.0f, 0.1f}, 3.0f},
                                    {3.0f, 0.3f, 0.3f}});
         },
         {-0.7f, -0.7f, -4.0f},
         {0.7f, 0.9f, 3.0f},
         -1.0f},
        {"wing",
         [] { return WingBuilder::wing(WingBuilder::Wing{}); },
         {0, -0.1f, -1.6f},
         {5, 0.32f, 0},
         -1.0f},
        {"panel",
         [] { return WingBuilder::panel(WingBuilder::Panel{}); },
         {0, -0.03f, -0.4f},
         {2, 0.03f, 0.03f},
         -1.0f},
    };
}

class Solids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(Solids, AreClosedFaceOutwardsAndFillTheirBounds) {
    const Mesh m = GetParam().build();
    ASSERT_GT(m.triangleCount(), 0u);
    EXPECT_TRUE(meshcheck::closedAndConsistent(m));
    EXPECT_TRUE(meshcheck::facesOutwards(m));
    EXPECT_EQ(m.uvs.size(), m.positions.size());
    const float tol = 0.02f;
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m.boundsMin[k], GetParam().min[k], tol) << "axis " << k;
        EXPECT_NEAR(m.boundsMax[k], GetParam().max[k], tol) << "axis " << k;
    }
    // The enclosed volume comes out right only if every triangle faces out.
    if (GetParam().volume > 0.0f) {
        // `signedVolume` returns six times the volume, as the sum of the triangles' triple
        // products, so the box comes back as 288 for its 48. The 1 % allows for flat facets: a
        // 64-sided polygon covers about 99.84 % of its circle.
        EXPECT_NEAR(MeshOps::signedVolume(m) / 6.0f, GetParam().volume, GetParam().volume * 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(MeshBuilder, Solids, ::testing::ValuesIn(solids()),
                         [](const auto& info) { return info.param.name; });

TEST(MeshBuilder, ConvexPrimitivesHaveNormalsPointingAwayFromTheirCentre) {
    for (const Mesh& m :
         {MeshBuilder::box({1, 1, 1}), MeshBuilder::sphere(1.0f), MeshBuilder::cylinder(1.0f, 1.0f)}) {
        // These primitives are centred on the origin, so a vertex's position is also its direction
        // away from the centre. The check would not hold for a mesh that is moved or not convex.
        for (size_t i = 0; i < m.positions.size(); ++i)
            EXPECT_GT(glm::dot(m.normals[i], m.positions[i]), 0.0f);
    }
}

TEST(WingBuilder, PanelsHaveTheirHingeAtTheOriginAndTrailBehindIt) {
    WingBuilder::Panel p;
    p.span = 1.5f;
    p.rootChord = 0.5f;
    p.tipChord = 0.25f;
    const Mesh flap = WingBuilder::panel(p);
    // Nothing lies far ahead of the hinge line (only the rounded nose), the trailing edge is one chord
    // behind.
    EXPECT_LE(flap.boundsMax.z, p.thickness);
    EXPECT_NEAR(flap.boundsMin.z, -p.rootChord, 1e-5f);
    EXPECT_NEAR(flap.boundsMin.x, 0.0f, 1e-5f);
    EXPECT_NEAR(flap.boundsMax.x, p.span, 1e-5f);
    // The thickness is split evenly above and below the hinge plane.
    EXPECT_NEAR(flap.boundsMin.y + flap.boundsMax.y, 0.0f, 1e-5f);

    // Turned about its hinge (local x) the panel's root end stays where it was on the axis.
    const glm::mat4 deflect = glm::rotate(glm::mat4(1.0f), glm::radians(25.0f), glm::vec3(1, 0, 0));
    const Mesh turned = MeshOps::transformed(flap, deflect);
    EXPECT_TRUE(meshcheck::facesOutwards(turned));
    // With a chord of 0.5 the edge rises to about 0.5 * 0.423 = 0.21, well over the bound.
    EXPECT_GT(turned.boundsMax.y, 0.15f);  // the trailing edge went up by chord * sin(25 deg)

    // Reuses the same measures with the span now along y; the chord still trails towards negative
    // z.
    p.vertical = true;
    const Mesh rudder = WingBuilder::panel(p);
    EXPECT_NEAR(rudder.boundsMin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(rudder.boundsMax.y, p.span, 1e-5f);
    EXPECT_NEAR(rudder.boundsMin.z, -p.rootChord, 1e-5f);
    EXPECT_TRUE(meshcheck::closedAndConsistent(rudder));
    EXPECT_TRUE(meshcheck::facesOutwards(rudder));
}

TEST(WingBuilder, TaperSweepAndDihedralShapeTheTip) {
    WingBuilder::Wing w;
    w.span = 4.0f;
    w.rootChord = 2.0f;
    w.tipChord = 1.0f;
    w.sweep = 0.5f;
    w.dihedral = 5.0f;
    const Mesh m = WingBuilder::wing(w);
    // The start values are out of any real range, so if no vertex is found at the tip the
    // expectations below fail.
    float tipLead = -1e9f, tipTrail = 1e9f, tipY = 0.0f;
    for (const auto& p : m.positions) {
        if (std::abs(p.x - w.span) > 1e-4f) continue;
        tipLead = std::max(tipLead, p.z);
        tipTrail = std::min(tipTrail, p.z);
        // Keeps the height of whichever tip vertex comes last, on the upper or lower side, hence
        // the wide tolerance of 0.05 below.
        tipY = p.y;
    }
    // The sweep moves the tip's leading edge back to -0.5, and with a tip chord of 1 its trailing
    // edge lies at -1.5.
    EXPECT_NEAR(tipLead, -0.5f, 1e-4f);
    EXPECT_NEAR(tipLead - tipTrail, 1.0f, 1e-4f);
    EXPECT_NEAR(tipY, 4.0f * std::tan(glm::radians(5.0f)), 0.05f);
}

TEST(MeshOps, MirroringAndMergingKeepSolidsClosedAndOutwards) {
    const Mesh right = WingBuilder::wing(WingBuilder::Wing{});
    const Mesh left =
        MeshOps::transformed(MeshOps::mirroredX(right), glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0)));
    // The right wing spans x from 0 to 5, so its mirror image moved by -1 reaches from -6 to -1.
    EXPECT_NEAR(left.boundsMin.x, -right.boundsMax.x - 1.0f, 1e-5f);
    // Mirroring alone reverses each triangle's winding and would turn the solid inside out, so
    // this holds only if `mirroredX` turns the winding back.
    EXPECT_TRUE(meshcheck::facesOutwards(left));

    Mesh coloured = MeshBuilder::box({1, 1, 1});
    MeshOps::setColor(coloured, {1, 0, 0, 1});
    const Mesh sphere = MeshBuilder::sphere(0.5f);
    const glm::mat4 away = glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0));
    Mesh merged = MeshOps::merge({&left, &right});
    MeshOps::append(merged, coloured);
    // Only the box has colours. The wings come first and this sphere last, so the first and last
    // colours checked below are both ones that `merge` and `append` had to fill in. Moved to x = 3
    // the sphere ends at 3.5, short of the wing tip at 5.
    MeshOps::append(merged, sphere, away);
    EXPECT_EQ(merged.positions.size(), left.positions.size() + right.positions.size() +
                                           coloured.positions.size() + sphere.positions.size());
    EXPECT_EQ(merged.colors.size(), merged.positions.size());
    EXPECT_EQ(merged.normals.size(), merged.positions.size());
    EXPECT_EQ(merged.colors.front(), glm::vec4(1.0f));  // the wings had no colours: white
    EXPECT_EQ(merged.colors.back(), glm::vec4(1.0f));
    EXPECT_NEAR(merged.boundsMax.x, 5.0f, 1e-4f);  // the right wing tip
    EXPECT_TRUE(meshcheck::closedAndConsistent(merged));
    EXPECT_TRUE(meshcheck::facesOutwards(merged));
}

TEST(TerrainBuilder, VerticesFollowTheHeightFunctionWithUpwardNormalsAndBandColours) {
    auto height = [](float x, float z) { return 40.0f + 60.0f * Noise::fbm(x * 0.01f, 0.0f, z * 0.01f, 4); };
    TerrainBuilder::Grid g;
    g.origin = {-200, -100};
    g.size = {400, 200};
    g.cellsX = 40;
    g.cellsZ = 20;
    const Mesh m = TerrainBuilder::grid(g, height);
    // One more vertex than cells in each direction: 41 * 21 = 861, with two triangles for each of
    // the 800 cells.
    ASSERT_EQ(m.positions.size(), size_t(41 * 21));
    EXPECT_EQ(m.triangleCount(), size_t(40 * 20 * 2));
    const auto samples = TerrainBuilder::sample(g, height);
    ASSERT_EQ(samples.size(), m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const auto& p = m.positions[i];
        EXPECT_FLOAT_EQ(p.y, height(p.x, p.z));
        // `sample` must list its heights in the same order as the mesh lists its vertices.
        EXPECT_FLOAT_EQ(samples[i], p.y);
        EXPECT_GT(m.normals[i].y, 0.0f);
    }
    EXPECT_FLOAT_EQ(m.positions[0].x, -200.0f);
    EXPECT_FLOAT_EQ(m.positions.back().z, 100.0f);
    // Triangles face up.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }

    // The normal of a plane tilted 45 degrees, and the bands on flat ground.
    const Mesh slope = TerrainBuilder::grid(g, [](float x, float) { return x; });
    // The plane y = x has the normal (-1, 1, 0) / sqrt(2). Vertex 100 lies inside the grid, away
    // from its border.
    EXPECT_NEAR(slope.normals[100].x, -std::sqrt(0.5f), 1e-4f);
    const TerrainBuilder::Colours c;
    EXPECT_EQ(TerrainBuilder::colourAt(0.0f, 0.0f, c), c.sand);
    EXPECT_EQ(TerrainBuilder::colourAt(30.0f, 0.0f, c), c.grass);
    EXPECT_EQ(TerrainBuilder::colourAt(100.0f, 0.0f, c), c.rock);
    EXPECT_EQ(TerrainBuilder::colourAt(300.0f, 0.0f, c), c.snow);
    EXPECT_EQ(TerrainBuilder::colourAt(30.0f, 70.0f, c), c.rock);  // a cliff in the grass band
}

TEST(Noise, IsDeterministicAndBounded) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 500; ++i) {
        const float x = float(i) * 0.173f, z = float(i) * 0.311f;
        // The uneven steps keep the samples off whole-number points, where Perlin noise is zero.
        const float v = Noise::fbm(x, 0.5f, z, 5, 2.0f, 0.5f, 3);
        EXPECT_EQ(v, Noise::fbm(x, 0.5f, z, 5, 2.0f, 0.5f, 3));
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Noise::ridge(x, 0.5f, z);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    // A constant function would pass the two bounds above but not this.
    EXPECT_GT(hi - lo, 0.5f);  // it varies
    // Same point, different last argument: the two must give different noise.
    EXPECT_NE(Noise::perlin(1.3f, 2.7f, 0.4f, 1), Noise::perlin(1.3f, 2.7f, 0.4f, 2));
}

}  // namespace
