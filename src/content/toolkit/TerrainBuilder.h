#pragma once
// Terrain grids from a height function, coloured by height (sand, grass, rock, snow) and by slope
// (steep ground turns to rock).
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

class TerrainBuilder {
  public:
    using HeightFunction = std::function<float(float x, float z)>;  // metres above sea level

    struct Grid {
        glm::vec2 origin{-50.0f, -50.0f};  // x, z of the first corner (metres)
        glm::vec2 size{100.0f, 100.0f};    // extent in x and z (metres)
        int cellsX = 64;
        int cellsZ = 64;
    };
    struct Colours {
        glm::vec4 sand{0.86f, 0.79f, 0.58f, 1.0f};
        glm::vec4 grass{0.29f, 0.52f, 0.21f, 1.0f};
        glm::vec4 rock{0.46f, 0.43f, 0.40f, 1.0f};
        glm::vec4 snow{0.95f, 0.96f, 0.98f, 1.0f};
        float sandTop = 2.5f;     // metres: beaches up to here
        float grassTop = 70.0f;   // metres
        float rockTop = 130.0f;   // metres: snow above
        float blend = 4.0f;       // metres over which two bands mix
        float rockSlope = 40.0f;  // degrees: steeper ground is rock
    };

    // (cellsX + 1) x (cellsZ + 1) vertices, row by row along x, then z; normals from the height
    // function's slope; uvs 0..1 over the grid.
    static Mesh grid(const Grid& grid, const HeightFunction& height, const Colours& colours);
    static Mesh grid(const Grid& grid, const HeightFunction& height);
    // The heights at the grid's vertices in the same order (for a height-field collider).
    static std::vector<float> sample(const Grid& grid, const HeightFunction& height);
    // The colour of ground at a height (metres) and slope (degrees).
    static glm::vec4 colourAt(float height, float slopeDegrees, const Colours& colours);
};
