#pragma once
// An island worked out without a scene: the objects of its tree as plain data (meshes, materials,
// collider boxes, the terrain's height table), so that it can be prepared on a worker thread and put
// together on the main thread in a moment. Immutable once prepared; instances share its meshes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

struct IslandParts {
    // A further renderer on a piece's object (the parts of a terrain, the cells of the scenery): one
    // object for many meshes keeps the scene's object count, which walks over it pay for, small.
    struct Look {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        bool castShadows = true;
        std::vector<MeshRenderer::Lod> lods;
        float cullDistance = 0.0f;
        float drawnFrom = 0.0f;
        glm::vec3 rangeMin{0.0f}, rangeMax{-1.0f};
    };
    struct Piece {
        std::string name;
        int parent = -1;           // index of the parent piece; -1 for the root
        glm::vec3 position{0.0f};  // local to the parent, or in the world with `worldPose`
        float heading = 0.0f;      // degrees about y
        bool worldPose = false;
        std::string tag;             // empty: untagged
        std::string layer;           // empty: the default layer
        std::shared_ptr<Mesh> mesh;  // none: no renderer
        std::shared_ptr<Material> material;
        bool castShadows = true;
        bool receiveShadows = true;
        std::vector<MeshRenderer::Lod> lods;                 // coarser stand-ins by distance
        float cullDistance = 0.0f;                           // metres; 0: drawn at any distance
        float drawnFrom = 0.0f;                              // metres; 0: drawn however near
        glm::vec3 rangeMin{0.0f}, rangeMax{-1.0f};           // what the two measure (MeshRenderer)
        std::vector<Look> looks;                             // further renderers, after the mesh's
        std::vector<std::pair<glm::vec3, glm::vec3>> boxes;  // box colliders: size, centre (local)
        // The terrain's height field: (cells + 1)^2 heights, row by row along z, and the cell size.
        int terrainSamples = 0;
        std::vector<float> heights;
        glm::vec2 cellSize{0.0f};
    };
    std::vector<Piece> pieces;  // the root first; parents come before their children

    int add(Piece piece) {
        pieces.push_back(std::move(piece));
        return int(pieces.size()) - 1;
    }
};
