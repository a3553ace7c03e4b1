#include "platform/render/GpuCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Log.h"

namespace {
// The next smaller mipmap level of pixels of `channels` bytes: each pixel the mean of a 2x2 block (the
// last row or column of an odd size counts twice), rounded.
std::vector<uint8_t> halve(const std::vector<uint8_t>& src, int w, int h, int channels, int& outW,
                           int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    const size_t n = size_t(channels);
    std::vector<uint8_t> dst(size_t(outW) * outH * n);
    for (int y = 0; y < outH; ++y) {
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < outW; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            const uint8_t* a = &src[(size_t(y0) * w + x0) * n];
            const uint8_t* b = &src[(size_t(y0) * w + x1) * n];
            const uint8_t* c = &src[(size_t(y1) * w + x0) * n];
            const uint8_t* d = &src[(size_t(y1) * w + x1) * n];
            uint8_t* o = &dst[(size_t(y) * outW + x) * n];
            for (size_t k = 0; k < n; ++k) o[k] = uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return dst;
}

template <typename T>
void fill(GLuint buffer, GLenum target, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}
}  // namespace

GpuCache::GpuCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
    // A software rasteriser filters anisotropically at about three times the cost of a whole frame
    // (llvmpipe at 1280x720: 14-16 FPS without, 5-6 with 2x, 4x or 16x), so forcing it there never
    // pays; a texture that asks for it still gets it.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareRasteriser_ =
        renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                     std::strstr(renderer, "SwiftShader"));
    appliedAniso_ = GraphicsQuality::anisotropicFiltering;
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) release(e.gpu);
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

void GpuCache::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(5, gpu.buffers);
    // Zeroed names mark the mesh as not created, which is what mesh() tests before generating new
    // ones.
    gpu = GpuMesh{};
}

void GpuCache::beginFrame(size_t uploadBudgetBytes) {
    budget_ = uploadBudgetBytes;
    spent_ = 0;
    uploadsThisFrame_ = 0;
    deferred_ = 0;
}

size_t GpuCache::uploadBytes(const Mesh& m) {
    // Flat-shaded meshes go up with three corners a triangle; normals and colours as four bytes.
    const bool flat = m.normals.size() != m.positions.size();
    const size_t vertices = flat ? m.indices.size() : m.positions.size();
    size_t perVertex = sizeof(glm::vec3) + 4;
    if (m.uvs.size() == m.positions.size()) perVertex += sizeof(glm::vec2);
    if (m.colors.size() == m.positions.size()) perVertex += 4;
    const size_t indexBytes = vertices <= 0xFFFF ? sizeof(uint16_t) : sizeof(uint32_t);
    return vertices * perVertex + m.indices.size() * indexBytes;
}

bool GpuCache::mayUpload(const Mesh& m) {
    if (budget_ != 0 && uploadsThisFrame_ > 0 && spent_ >= budget_) return false;
    spent_ += uploadBytes(m);
    ++uploadsThisFrame_;
    return true;
}

const GpuMesh* GpuCache::mesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    const auto found = meshes_.find(mesh.get());
    // A new mesh at the address of a freed one must not reuse the old upload.
    const bool fresh =
        found == meshes_.end() || found->second.gpu.vao == 0 || found->second.owner.lock() != mesh;
    if (mesh->freed && mesh->positions.empty()) {
        // Its arrays went after an upload: only that upload can draw it.
        if (!fresh && found->second.version == mesh->version) return &found->second.gpu;
        if (!warnedFreed_) {
            Log::warn("renderer: a mesh whose arrays were freed after another upload cannot go up again");
            warnedFreed_ = true;
        }
        return nullptr;
    }
    if (mesh->positions.empty() || mesh->indices.empty()) return nullptr;
    if (fresh && !mayUpload(*mesh)) {
        ++deferred_;
        return nullptr;
    }
    MeshEntry& e = found != meshes_.end() ? found->second : meshes_[mesh.get()];
    if (e.gpu.vao == 0 || e.owner.lock() != mesh || e.version != mesh->version) {
        if (e.gpu.vao == 0) {
            glGenVertexArrays(1, &e.gpu.vao);
            glGenBuffers(5, e.gpu.buffers);
        }
        e.owner = mesh;
        e.version = mesh->version;
        upload(*mesh, e.gpu);
        if (freeUploadedCopies_ && mesh->freeAfterUpload) mesh->freeArrays();
    }
    return &e.gpu;
}

void GpuCache::upload(const Mesh& m, GpuMesh& gpu) {
    const size_t n = m.positions.size();
    std::vector<uint32_t> indices;
    indices.reserve(m.indices.size());
    for (uint32_t i : m.indices)
        if (i < n) indices.push_back(i);
    indices.resize(indices.size() / 3 * 3);

    std::vector<glm::vec3> positions = m.positions;
    std::vector<glm::vec3> normals = m.normals;
    std::vector<glm::vec2> uvs = m.uvs;
    std::vector<glm::vec4> colors = m.colors;
    if (normals.size() != n) {
        // Flat shading: every triangle gets its own corners with the face normal.
        std::vector<glm::vec3> p;
        std::vector<glm::vec2> uv;
        std::vector<glm::vec4> c;
        normals.clear();
        for (size_t t = 0; t < indices.size(); t += 3) {
            const glm::vec3 a = positions[indices[t]], b = positions[indices[t + 1]],
                            cc = positions[indices[t + 2]];
            glm::vec3 normal = glm::cross(b - a, cc - a);
            const float len = glm::length(normal);
            normal = len > 0 ? normal / len : glm::vec3(0, 1, 0);
            for (int k = 0; k < 3; ++k) {
                const uint32_t i = indices[t + k];
                p.push_back(positions[i]);
                normals.push_back(normal);
                if (m.uvs.size() == n) uv.push_back(m.uvs[i]);
                if (m.colors.size() == n) c.push_back(m.colors[i]);
            }
        }
        positions = std::move(p);
        uvs = std::move(uv);
        colors = std::move(c);
        for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
    }
    gpu.hasUvs = uvs.size() == positions.size() && !uvs.empty();
    gpu.hasColors = colors.size() == positions.size() && !colors.empty();
    gpu.indexCount = GLsizei(indices.size());
    gpu.boundsMin = gpu.boundsMax = positions.empty() ? glm::vec3(0.0f) : positions.front();
    for (const auto& p : positions) {
        gpu.boundsMin = glm::min(gpu.boundsMin, p);
        gpu.boundsMax = glm::max(gpu.boundsMax, p);
    }

    glBindVertexArray(gpu.vao);
    fill(gpu.buffers[0], GL_ARRAY_BUFFER, positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Normals as normalised signed bytes (the fourth pads the row to four bytes): a third of the
    // memory, and the shaders normalise after interpolating anyway.
    {
        std::vector<glm::i8vec4> packed(normals.size());
        for (size_t i = 0; i < normals.size(); ++i) {
            const glm::vec3 n = glm::clamp(normals[i], -1.0f, 1.0f);
            packed[i] = glm::i8vec4(glm::ivec4(glm::round(glm::vec4(n, 0.0f) * 127.0f)));
        }
        fill(gpu.buffers[1], GL_ARRAY_BUFFER, packed);
    }
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, sizeof(glm::i8vec4), nullptr);
    if (gpu.hasUvs) {
        fill(gpu.buffers[2], GL_ARRAY_BUFFER, uvs);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(2);
    }
    if (gpu.hasColors) {
        // Vertex colours as four normalised bytes: what the picture keeps of them anyway, at a quarter
        // of the memory (on a software rasteriser the driver's copy is in main memory too).
        std::vector<glm::u8vec4> packed(colors.size());
        for (size_t i = 0; i < colors.size(); ++i)
            packed[i] = glm::u8vec4(glm::round(glm::clamp(colors[i], 0.0f, 1.0f) * 255.0f));
        fill(gpu.buffers[3], GL_ARRAY_BUFFER, packed);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(3);
    }
    // Indices in two bytes where the mesh has few enough corners (most of the game's meshes).
    if (positions.size() <= 0xFFFF) {
        const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        fill(gpu.buffers[4], GL_ELEMENT_ARRAY_BUFFER, shortIndices);
        gpu.indexType = GL_UNSIGNED_SHORT;
    } else {
        fill(gpu.buffers[4], GL_ELEMENT_ARRAY_BUFFER, indices);
        gpu.indexType = GL_UNSIGNED_INT;
    }
    glBindVertexArray(0);
}

void GpuCache::bind(const GpuMesh& m) {
    glBindVertexArray(m.vao);
    // Constant attribute values are context state, not vertex-array state.
    if (!m.hasUvs) glVertexAttrib2f(2, 0.0f, 0.0f);
    if (!m.hasColors) glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
}

GLuint GpuCache::texture(const std::shared_ptr<Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return white_;
    const auto found = textures_.find(image.get());
    if (found != textures_.end() && found->second.id != 0 && found->second.version == image->version &&
        found->second.owner.lock() == image)
        return found->second.id;  // up already (its pixels may be gone since)
    // A picture drawn on first need is drawn now.
    if (image->painter) image->ensurePixels();
    if (image->freed && image->rgba.empty()) {
        // Its pixels went after another cache's upload.
        if (!warnedFreed_) {
            Log::warn("renderer: a texture whose pixels were freed after another upload cannot go up again");
            warnedFreed_ = true;
        }
        return white_;
    }
    if (image->rgba.size() < size_t(image->width) * image->height * size_t(image->channels())) return white_;
    TextureEntry& e = found != textures_.end() ? found->second : textures_[image.get()];
    if (e.id == 0) glGenTextures(1, &e.id);
    e.owner = image;
    e.version = image->version;
    upload(*image, e.id);
    if (freeUploadedCopies_ && image->freeAfterUpload) image->freePixels();
    return e.id;
}

void GpuCache::upload(const Image& img, GLuint id) {
    // Bottom row first, so uv (0, 0) is the picture's bottom-left corner. An alpha mask goes up as one
    // channel, read back as (1, 1, 1, alpha) through the texture's swizzle.
    const int channels = img.channels();
    const GLint internal = img.alphaOnly ? GL_R8 : GL_RGBA8;
    const GLenum format = img.alphaOnly ? GL_RED : GL_RGBA;
    std::vector<uint8_t> flipped(size_t(img.width) * img.height * size_t(channels));
    const size_t row = size_t(img.width) * size_t(channels);
    for (int y = 0; y < img.height; ++y)
        std::copy_n(img.rgba.data() + size_t(y) * row, row,
                    flipped.data() + size_t(img.height - 1 - y) * row);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, img.width, img.height, 0, format, GL_UNSIGNED_BYTE,
                 flipped.data());
    const GLint swizzle[4] = {img.alphaOnly ? GL_ONE : GL_RED, img.alphaOnly ? GL_ONE : GL_GREEN,
                              img.alphaOnly ? GL_ONE : GL_BLUE, img.alphaOnly ? GL_RED : GL_ALPHA};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    if (img.smooth) {
        // The smaller levels are made here rather than by glGenerateMipmap: a software rasteriser
        // (llvmpipe) compiles a shader for its first mipmap build, 0.1-0.2 s in the frame where the
        // first island or aircraft texture appears; a box filter on the CPU takes well under 1 ms for
        // the game's textures, and a GPU's driver does no better with them.
        std::vector<uint8_t> level = std::move(flipped);
        int w = img.width, h = img.height;
        for (GLint i = 1; w > 1 || h > 1; ++i) {
            int nw = 0, nh = 0;
            level = halve(level, w, h, channels, nw, nh);
            w = nw;
            h = nh;
            glTexImage2D(GL_TEXTURE_2D, i, internal, w, h, 0, format, GL_UNSIGNED_BYTE, level.data());
        }
    }
    applyFilter(img, id);
}

void GpuCache::applyFilter(const Image& img, GLuint id) {
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint wrap = img.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, img.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, img.smooth ? GL_LINEAR : GL_NEAREST);
    if (maxAnisotropy_ > 1.0f) {
        float level = 1.0f;
        switch (GraphicsQuality::anisotropicFiltering) {
            case AnisotropicFiltering::Disable:
                level = 1.0f;
                break;
            case AnisotropicFiltering::Enable:
                level = float(std::max(img.anisoLevel, 1));
                break;
            case AnisotropicFiltering::ForceEnable:
                level = float(std::clamp(
                    std::max(img.anisoLevel, softwareRasteriser_ ? 1 : GraphicsQuality::forcedAnisotropy), 1,
                    16));
                break;
        }
        if (!img.smooth) level = 1.0f;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(level, maxAnisotropy_));
    }
}

void GpuCache::applyQuality() {
    if (appliedAniso_ == GraphicsQuality::anisotropicFiltering) return;
    appliedAniso_ = GraphicsQuality::anisotropicFiltering;
    // Entries whose image is gone are passed over, since the filter settings are read from the
    // image itself.
    for (auto& [key, e] : textures_)
        if (auto img = e.owner.lock()) applyFilter(*img, e.id);
}

void GpuCache::collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // The GL names are deleted before the erase because the entry is where the cache keeps
        // them; erasing first would leak the objects.
        if (it->second.owner.expired()) {
            release(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}
