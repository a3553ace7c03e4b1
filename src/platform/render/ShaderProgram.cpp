/*
 * Builds a GL program from two sources that share one set of defines, then answers uniform lookups
 * from a cache filled on first use. A failure at any stage is thrown with the driver's log, so a
 * constructed object always holds a linked program. The setters in the header write to whichever
 * program is current, so use() has to come before them.
 */
#include "platform/render/ShaderProgram.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {
// Splits the source after its first newline and puts the defines in between. They need a newline
// of their own at the end, or the last one would run into the first line of the body.
GLuint compile(const char* program, GLenum stage, const char* source, const std::string& defines) {
    // The #version line must come first; the defines follow it.
    const char* body = std::strchr(source, '\n');
    body = body ? body + 1 : source + std::strlen(source);
    const std::string text = std::string(source, body) + defines + body;
    const char* sources[1] = {text.c_str()};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed char keeps the text terminated even when the driver reports a log
        // length of 0.
        std::vector<char> log(size_t(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + program +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " +
                                 log.data());
    }
    return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                             const std::string& defines)
    : name_(name) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The shaders stay attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(size_t(length) + 1);
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program has to be deleted
        // here.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader ") + name + " (link): " + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A location of -1 is cached as well. GL ignores writes to it, so callers may set a uniform
    // that this variant leaves out.
    uniforms_.emplace(name, location);
    return location;
}
