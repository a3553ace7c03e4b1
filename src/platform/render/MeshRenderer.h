#pragma once
// Draws a mesh with a material at its object's pose. Disable the component to hide the mesh.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;  // none: plain white, lit
    bool castShadows = true;
    bool receiveShadows = true;

    // Coarser stand-ins for the mesh, drawn while the camera is at least `fromDistance` metres from
    // the mesh's bounds; in increasing distance. The shadow map always draws the mesh itself.
    struct Lod {
        std::shared_ptr<Mesh> mesh;
        float fromDistance = 0.0f;
    };
    std::vector<Lod> lods;
    // Metres from the camera to the mesh's bounds beyond which it is not drawn; 0: no limit. For
    // small things that would cover less than a pixel.
    float cullDistance = 0.0f;
    // Metres from the camera to the mesh's bounds within which it is not drawn; 0: drawn however
    // near. For a far stand-in that takes the place of finer parts.
    float drawnFrom = 0.0f;
    // When set (max >= min), cullDistance and drawnFrom measure from this box (in the object's space)
    // in place of the mesh's bounds, so that a stand-in and the parts it replaces, measuring the same
    // box, swap at one distance with neither a gap nor an overlap. The stand-ins in `lods` still go by
    // the mesh's own bounds.
    glm::vec3 rangeMin{0.0f}, rangeMax{-1.0f};
    bool hasRange() const { return rangeMax.x >= rangeMin.x; }
};
