// The floor under the game's memory and start-up: a bare SDL2 window with an OpenGL ES 3.0 context of
// the game's attributes, one shader and one triangle a frame, nothing of the game. Prints a JSON line:
// seconds from main to the context and to the first picture (a clear), and the peak resident memory
// after the context, after the first picture, after the first drawn triangle and at the end.
//
//     window_floor [--frames N] [--width W] [--height H]
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

// Peak resident memory of the process so far. The kernel reports VmHWM in kB, so a line holding
// 51200 kB gives 50.0; stod skips the blanks before the number and stops at the unit. The result
// is 0 when the file or the line is not there.
double peakMiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The caller owns the returned shader and deletes it. The null length array means the source must
// end in a zero byte.
GLuint compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    auto since = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int frames = 60, width = 1280, height = 720;
    // Arguments go in pairs of name and value. The bound i + 1 < argc keeps the value in range, so
    // a last name without a value is ignored: "--frames 10 --width" sets only the frames.
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--frames") == 0) frames = value;
        if (std::strcmp(argv[i], "--width") == 0) width = value;
        if (std::strcmp(argv[i], "--height") == 0) height = value;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_floor: cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    // These must be set before the window is created, because SDL uses them to choose its pixel
    // format and then to create the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("window_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so one check covers both calls and SDL_GetError
    // tells which reason it was.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "window_floor: no OpenGL ES 3.0 window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    // No waiting for the display's refresh, which would otherwise pace the loop.
    SDL_GL_SetSwapInterval(0);
    const double contextSeconds = since();
    const double contextMiB = peakMiB();

    glClearColor(0.42f, 0.62f, 0.88f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Waits until the clear and the swap have been carried out, not just queued, so the time and
    // memory read next include them.
    glFinish();
    const double firstPictureSeconds = since();
    const double clearMiB = peakMiB();

    const GLuint program = glCreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER,
                              "#version 300 es\nin vec2 p;\nvoid main() { gl_Position = vec4(p, 0, 1); }\n");
    const GLuint fs = compile(GL_FRAGMENT_SHADER,
                              "#version 300 es\nprecision mediump float;\nuniform vec4 c;\nout vec4 o;\n"
                              "void main() { o = c; }\n");
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glUseProgram(program);
    const float corners[] = {-0.8f, -0.8f, 0.8f, -0.8f, 0.0f, 0.8f};
    GLuint buffer = 0, vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Two floats a vertex, tightly packed (stride 0); the null pointer is offset 0 in the buffer
    // bound above.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Sets a uniform of the program in use, so it has to come after glUseProgram.
    glUniform4f(glGetUniformLocation(program, "c"), 1.0f, 0.6f, 0.1f, 1.0f);
    // The triangle lies at z 0, which is depth 0.5, and passes against the cleared 1.0. Without
    // the depth clear in each frame the next triangle would meet its own 0.5 and fail the default
    // "less" test.
    glEnable(GL_DEPTH_TEST);
    double drawnMiB = 0.0;
    for (int f = 0; f < frames; ++f) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        // Only the first triangle is waited for, so that its memory can be read apart from the
        // later frames. With no frames, drawnMiB stays 0.
        if (f == 0) {
            glFinish();
            drawnMiB = peakMiB();
        }
    }
    glFinish();
    std::printf(
        "{\"contextSeconds\": %.3f, \"firstFrameSeconds\": %.3f, \"contextMiB\": %.1f, \"clearMiB\": %.1f, "
        "\"triangleMiB\": %.1f, \"peakMemoryMiB\": %.1f, \"renderer\": \"%s\"}\n",
        contextSeconds, firstPictureSeconds, contextMiB, clearMiB, drawnMiB, peakMiB(),
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The GL objects go while their context is still current, then the context, then its window.
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
