#pragma once
// What the latest frame drew; the developer overlay shows it and benchmarks read it.
#include <cstddef>

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;  // mesh renderers outside a camera's view
    int particles = 0;
    int deferredUploads = 0;   // new meshes left for a later frame by the upload budget
    size_t uploadedBytes = 0;  // vertex and index bytes of the frame's first mesh uploads
    float renderMs = 0.0f;     // CPU time of the render and immediate-mode passes (milliseconds)
    // With pass timing on (AEROLARK_PASS_TIMING=1), each pass waits for the driver to finish it, so
    // these are the passes' whole costs in milliseconds; the waits make the frame slower.
    bool passTiming = false;
    float shadowMs = 0.0f, opaqueMs = 0.0f, waterMs = 0.0f, skyMs = 0.0f, transparentMs = 0.0f, guiMs = 0.0f;
};
