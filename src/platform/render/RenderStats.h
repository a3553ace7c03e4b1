#pragma once
// What the latest frame drew; the developer overlay shows it and benchmarks read it.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;          // mesh renderers outside a camera's view
    int particles = 0;
    float renderMs = 0.0f;   // CPU time of the render and immediate-mode passes (milliseconds)
};
