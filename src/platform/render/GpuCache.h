#pragma once
// GPU copies of meshes and images, uploaded on first use and again when their version changes. Entries
// whose mesh or image is gone are freed by collect(). Needs the renderer's current context.
//
// First uploads of meshes may be spread over frames: with a budget set by beginFrame(), a mesh that has
// never gone up waits for a later frame once the frame's uploads reach the budget (mesh() answers
// nullptr, as for an empty mesh, and the caller draws it a frame or two later). The first new mesh of a
// frame always goes up, so one larger than the budget still arrives. Changed meshes (a new version of
// one already up) are never held back: drawing the old one would be wrong.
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
    GLenum indexType = GL_UNSIGNED_INT;  // GL_UNSIGNED_SHORT when every index fits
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

    // Starts a frame's upload budget, in bytes of vertex and index data; 0 for no limit.
    void beginFrame(size_t uploadBudgetBytes);
    // nullptr for an empty mesh, or for a new one held back by the frame's budget.
    const GpuMesh* mesh(const std::shared_ptr<Mesh>& mesh);
    // New meshes held back in this frame so far.
    size_t deferredUploads() const { return deferred_; }
    // Bytes of first mesh uploads in this frame so far.
    size_t uploadedBytes() const { return spent_; }
    // Bytes a first upload of the mesh sends (vertex data as uploaded, indices), for the budget.
    static size_t uploadBytes(const Mesh& mesh);
    GLuint texture(const std::shared_ptr<Image>& image);
    GLuint whiteTexture() const { return white_; }
    // Frees entries of meshes and images that no longer exist.
    void collect();
    // Re-applies the filtering of every texture when the anisotropic setting changed.
    void applyQuality();
    // On: meshes and images marked freeAfterUpload lose their CPU copy once uploaded here (the game's
    // one renderer; a process that opens several, as the tests do, keeps the copies for the others).
    void setFreeUploadedCopies(bool free) { freeUploadedCopies_ = free; }
    bool freeUploadedCopies() const { return freeUploadedCopies_; }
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

    bool mayUpload(const Mesh& mesh);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    size_t budget_ = 0;  // bytes a frame may send in first uploads; 0: no limit
    size_t spent_ = 0;
    size_t uploadsThisFrame_ = 0;
    size_t deferred_ = 0;
    std::unordered_map<const Image*, TextureEntry> textures_;
    GLuint white_ = 0;
    bool softwareRasteriser_ = false;  // forced filtering is left to the textures that ask
    float maxAnisotropy_ = 1.0f;
    AnisotropicFiltering appliedAniso_ = AnisotropicFiltering::Enable;
    bool freeUploadedCopies_ = false;
    bool warnedFreed_ = false;  // a freed mesh or image asked for by a cache without its upload
};
