#pragma once
// GPU copies of meshes and images, uploaded on first use and again when their version changes. Entries
// whose mesh or image is gone are freed by collect(). Needs the renderer's current context.
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/GraphicsQuality.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"

struct GpuMesh {
    GLuint vao = 0;
    GLuint buffers[5] = {0, 0, 0, 0, 0};  // positions, normals, uvs, colours, indices
    GLsizei indexCount = 0;
    bool hasUvs = false;
    bool hasColors = false;
    glm::vec3 boundsMin{0.0f};  // local space
    glm::vec3 boundsMax{0.0f};
};

class GpuCache {
  public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // nullptr for an empty mesh.
    const GpuMesh* mesh(const std::shared_ptr<Mesh>& mesh);
    GLuint texture(const std::shared_ptr<Image>& image);
    GLuint whiteTexture() const { return white_; }
    // Frees entries of meshes and images that no longer exist.
    void collect();
    // Re-applies the filtering of every texture when the anisotropic setting changed.
    void applyQuality();
    // Binds the vertex array; attributes a mesh lacks take constant values.
    static void bind(const GpuMesh& m);

    size_t meshCount() const { return meshes_.size(); }
    size_t textureCount() const { return textures_.size(); }

  private:
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        uint32_t version = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Image> owner;
        uint32_t version = 0;
        GLuint id = 0;
    };
    void upload(const Mesh& source, GpuMesh& gpu);
    void upload(const Image& source, GLuint id);
    void applyFilter(const Image& source, GLuint id);
    static void release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Image*, TextureEntry> textures_;
    GLuint white_ = 0;
    bool softwareRasteriser_ = false;  // forced filtering is left to the textures that ask
    float maxAnisotropy_ = 1.0f;
    AnisotropicFiltering appliedAniso_ = AnisotropicFiltering::Enable;
};
