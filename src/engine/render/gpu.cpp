/*
 * Wraps GL programs, buffers and vertex arrays. Each wrapper creates its GL name in the
 * constructor, deletes it in the destructor, and otherwise works through GL's global bindings, so
 * the order of calls matters. `Use` a program before `Set`, and bind a layout and then its vertex
 * buffer before describing inputs with `Floats` or `Bytes`.
 */
#include "engine/render/gpu.h"

#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr GLsizei kLogCapacity = 2048;
// Indexed by `GpuBuffer::Kind`, so the order must match that enum.
constexpr GLenum kBufferTargets[] = {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_UNIFORM_BUFFER};

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogCapacity] = "";
    glGetShaderInfoLog(shader, kLogCapacity, nullptr, log);
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so the name can be given up here whether
    // or not it compiled. The log has to be read before this.
    glDeleteShader(shader);
    if (compiled) return;
    // The caller is a constructor, and one that throws gets no destructor call, so the program
    // must be deleted here.
    glDeleteProgram(program);
    throw Error(fmt::format("A shader does not compile: {}", log));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, prelude, vertex);
    Attach(id_, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogCapacity] = "";
    glGetProgramInfoLog(id_, kLogCapacity, nullptr, log);
    glDeleteProgram(id_);
    throw Error(fmt::format("A shader does not link: {}", log));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::Use() const {
    glUseProgram(id_);
}

void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(id_, name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

void ShaderProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0].x);
}

GpuBuffer::GpuBuffer(Kind kind) : target_(kBufferTargets[static_cast<int>(kind)]) {
    glGenBuffers(1, &id_);
}

GpuBuffer::~GpuBuffer() {
    glDeleteBuffers(1, &id_);
}

void GpuBuffer::Bind() const {
    // GL records an index buffer in the vertex array bound at the time, so binding one also
    // changes that layout.
    glBindBuffer(target_, id_);
}

void GpuBuffer::BindRange(std::size_t offset, std::size_t bytes) const {
    // The offset must be a multiple of GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, or GL rejects the call.
    glBindBufferRange(target_, 0, id_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes));
}

void GpuBuffer::Upload(const void* data, std::size_t bytes) const {
    Bind();
    glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

VertexLayout::VertexLayout() {
    glGenVertexArrays(1, &id_);
}

VertexLayout::~VertexLayout() {
    glDeleteVertexArrays(1, &id_);
}

void VertexLayout::Bind() const {
    glBindVertexArray(id_);
}

void VertexLayout::Floats(int location, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL stores the vertex buffer bound right now with the pointer, so later binds leave this
    // input alone. `offset` counts bytes from that buffer's start.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void VertexLayout::Bytes(int location, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL_TRUE scales the bytes: 255 arrives as 1 and 51 as 0.2.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace zarn::inline engine
