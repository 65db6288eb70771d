#pragma once

#include <cstdint>
#include <string_view>

#include <glm/fwd.hpp>

namespace zarn::inline engine {

/// A linked GL program. Needs a current context for all of its life.
class ShaderProgram {
public:
    /// The sources come without "#version" and precision lines; `prelude` (such as "#define FOG\n") precedes both.
    /// Throws with the compiler's log when they are faulty.
    ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;

    /// Uniforms of the program in use. A name that it lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    unsigned id_ = 0;
};

/// A GL buffer of vertices, indices or uniforms. Needs a current context for all of its life.
class GpuBuffer {
public:
    enum class Kind { Vertices, Indices, Uniforms };

    explicit GpuBuffer(Kind kind = Kind::Vertices);
    ~GpuBuffer();
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    void Bind() const;
    /// Makes part of it the first uniform block of every program.
    void BindRange(std::size_t offset, std::size_t bytes) const;
    /// Binds the buffer and replaces its content.
    void Upload(const void* data, std::size_t bytes) const;

private:
    unsigned target_;
    unsigned id_ = 0;
};

/// A GL vertex array: where each shader input comes from. Needs a current context for all of its life.
class VertexLayout {
public:
    VertexLayout();
    ~VertexLayout();
    VertexLayout(const VertexLayout&) = delete;
    VertexLayout& operator=(const VertexLayout&) = delete;

    void Bind() const;
    /// Feeds `location` of the bound layout with `count` floats from the bound vertex buffer.
    static void Floats(int location, int count, std::size_t stride, std::size_t offset);
    /// Feeds it with four bytes, each read as 0 to 1.
    static void Bytes(int location, std::size_t stride, std::size_t offset);

private:
    unsigned id_ = 0;
};

}  // namespace zarn::inline engine
