/*
 * Culls boxes against six planes taken from a matrix: the constructor builds the planes,
 * transformBox() brings a local box into their space and intersects() tests it.
 */
#include "platform/render/Frustum.h"

#include <cmath>

Frustum::Frustum(const glm::mat4& m) {
    // GLM indexes the column first, so each row is gathered across the columns. The clip rule -w
    // <= x then becomes dot(row3 + row0, p) >= 0.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_[0] = row3 + row0;
    planes_[1] = row3 - row0;
    planes_[2] = row3 + row1;
    planes_[3] = row3 - row1;
    planes_[4] = row3 + row2;
    planes_[5] = row3 - row2;
    for (auto& p : planes_) {
        const float len = glm::length(glm::vec3(p));
        if (len > 0) p /= len;
    }
}

bool Frustum::intersects(const glm::vec3& bmin, const glm::vec3& bmax) const {
    for (const auto& p : planes_) {
        // The box corner furthest along the plane's normal.
        const glm::vec3 v(p.x >= 0 ? bmax.x : bmin.x, p.y >= 0 ? bmax.y : bmin.y, p.z >= 0 ? bmax.z : bmin.z);
        if (glm::dot(glm::vec3(p), v) + p.w < 0) return false;
    }
    return true;
}

void Frustum::transformBox(const glm::mat4& m, const glm::vec3& lmin, const glm::vec3& lmax, glm::vec3& omin,
                           glm::vec3& omax) {
    const glm::vec3 centre = (lmin + lmax) * 0.5f;
    const glm::vec3 half = (lmax - lmin) * 0.5f;
    const glm::vec3 c = glm::vec3(m * glm::vec4(centre, 1.0f));
    glm::vec3 e(0.0f);
    // Absolute values let the extents add up whatever the rotation's sign: half sizes of 1 turned
    // 45 degrees about z give 0.707 + 0.707 = 1.414 on x and y.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * half[j];
    omin = c - e;
    omax = c + e;
}
