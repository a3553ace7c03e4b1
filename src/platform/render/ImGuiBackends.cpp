// Dear ImGui's SDL2 and OpenGL ES 3 backends, built into the renderer. The GL backend's calls go
// through libepoxy like the rest of the renderer, so the GLES header it would include is skipped.
#include <epoxy/gl.h>
// NOLINTNEXTLINE(bugprone-reserved-identifier): the GLES header's own include guard
#define __gles2_gl3_h_ 1
// Desktop-only state that GLES 3 lacks; epoxy defines the names for every API.
#undef GL_POLYGON_MODE
#undef GL_CLIP_ORIGIN
#ifndef IMGUI_IMPL_OPENGL_ES3
#define IMGUI_IMPL_OPENGL_ES3
#endif
#include "imgui_impl_opengl3.cpp"  // NOLINT(bugprone-suspicious-include)
#include "imgui_impl_sdl.cpp"      // NOLINT(bugprone-suspicious-include)
