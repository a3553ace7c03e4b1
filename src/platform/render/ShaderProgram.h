#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once. Needs a current context.
// `defines` (lines of "#define NAME VALUE") go in after each stage's #version line, so one source can
// build variants that leave out what a draw does not use.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                  const std::string& defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name);

    void set(const char* name, int v) { glUniform1i(uniform(name), v); }
    void set(const char* name, float v) { glUniform1f(uniform(name), v); }
    void set(const char* name, const glm::vec2& v) { glUniform2f(uniform(name), v.x, v.y); }
    void set(const char* name, const glm::vec3& v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, const glm::vec4& v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const glm::mat3& m) {
        glUniformMatrix3fv(uniform(name), 1, GL_FALSE, &m[0][0]);
    }
    void set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m[0][0]);
    }

  private:
    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};
