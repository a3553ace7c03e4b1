/*
 * Lays boxes end to end along z for a runway and for wider, lower ground, and tests points against
 * the runway's rectangle, with kStart as the near edge for both.
 */
#include "app/envelope/TestRunway.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace {
constexpr float kStart = -500.0f;               // m; room behind the start point
constexpr float kTerrainWidth = 4000.0f;        // m
constexpr float kTerrainPieceLength = 4000.0f;  // m
}  // namespace

void TestRunway::build(float length) {
    // Rounded up so the boxes cover the whole length: 3000 m gives 3500 / 1000 = 3.5, so 4 pieces
    // reach z = 3500.
    const int pieces = int(std::ceil((length - kStart) / kPieceLength));
    for (int i = 0; i < pieces; ++i) {
        GameObject* piece = GameObject::create("Runway" + std::to_string(i));
        piece->setLayer("Runway");
        piece->setTag("RunwayMarker");
        piece->transform()->setPosition({0.0f, -0.5f, kStart + (float(i) + 0.5f) * kPieceLength});
        piece->addComponent<BoxCollider>(glm::vec3(kWidth, 1.0f, kPieceLength));
    }
    // The ground runs at least 1000 m past both ends: for 3000 m, 5500 / 4000 rounds up to 2
    // pieces, z = -1500 to 6500.
    const int terrainPieces = int(std::ceil((length - kStart + 2000.0f) / kTerrainPieceLength));
    for (int i = 0; i < terrainPieces; ++i) {
        GameObject* piece = GameObject::create("Terrain" + std::to_string(i));
        piece->transform()->setPosition(
            {0.0f, -kTerrainDrop - 0.5f, kStart - 1000.0f + (float(i) + 0.5f) * kTerrainPieceLength});
        piece->addComponent<BoxCollider>(glm::vec3(kTerrainWidth, 1.0f, kTerrainPieceLength));
    }
}

bool TestRunway::onRunway(float x, float z, float length) {
    // Ends at length even where the last rounded-up piece carries on.
    return std::fabs(x) < kWidth * 0.5f && z > kStart && z < length;
}
