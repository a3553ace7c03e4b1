/*
 * Keeps a triangle list and builds a Bullet shape from it on request. setTriangles replaces both
 * arrays before it calls shapeChanged; createShape reads them and bakes the scale into the
 * vertices. A built shape holds its own copies, so later changes to the arrays don't reach it.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/render/Mesh.h"

namespace {
// A triangle mesh shape together with the vertex data it reads from.
struct TriangleMeshHolder {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    // Declared last so it is destroyed first, before the array and buffers it points into.
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};
}  // namespace

void MeshCollider::setTriangles(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Drops a trailing incomplete triangle: 8 indices become 6.
    indices_.resize(indices_.size() - indices_.size() % 3);
    shapeChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::createShape(const glm::vec3& scale, bool onBody) const {
    if (vertices_.empty() || indices_.empty()) return nullptr;
    for (uint32_t i : indices_)
        if (i >= vertices_.size()) {
            Log::warn("mesh collider: index {} beyond its {} vertices; no shape", i, vertices_.size());
            return nullptr;
        }
    if (onBody) {
        // Moving bodies collide with the hull of the mesh.
        auto hull = std::make_shared<btConvexHullShape>();
        for (const glm::vec3& v : vertices_) hull->addPoint(toBt(v * scale), false);
        // addPoint was told not to update the bounds for each point, so they are computed once
        // here.
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    auto holder = std::make_shared<TriangleMeshHolder>();
    holder->vertices.reserve(vertices_.size());
    for (const glm::vec3& v : vertices_) holder->vertices.push_back(toBt(v * scale));
    holder->indices.assign(indices_.begin(), indices_.end());
    btIndexedMesh part;
    part.m_numTriangles = int(holder->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(holder->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(holder->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(holder->vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_vertexType = PHY_FLOAT;
    part.m_indexType = PHY_INTEGER;
    holder->array.addIndexedMesh(part, PHY_INTEGER);
    holder->shape = std::make_unique<btBvhTriangleMeshShape>(&holder->array, true);
    // The aliasing pointer exposes the shape but owns the whole holder, since Bullet reads the
    // vertices and indices in place.
    return std::shared_ptr<btCollisionShape>(holder, holder->shape.get());
}

float MeshCollider::volume(const glm::vec3& scale) const {
    if (vertices_.empty()) return 0.0f;
    glm::vec3 lo = vertices_.front() * scale, hi = lo;
    for (const glm::vec3& v : vertices_) {
        // Taking min and max after scaling keeps the box's size positive under a negative scale; a
        // flat, axis-aligned mesh gives volume 0.
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    const glm::vec3 d = hi - lo;
    return d.x * d.y * d.z;
}
