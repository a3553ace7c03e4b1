#pragma once
// Draws a mesh with a material at its object's pose. Disable the component to hide the mesh.
#include <memory>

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
};
