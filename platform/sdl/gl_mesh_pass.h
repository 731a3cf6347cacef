// Meshes handed to GL as they are when SDL draws with its GLES2 renderer (a phone, the
// browser's WebGL): each mesh keeps its vertices in a buffer of its own and the faces kept
// after culling go as 16-bit indices. SDL_RenderGeometry would copy a whole vertex for every
// index, every frame. Every other renderer draws meshes through SDL_RenderGeometry.
//
// The pass slots in where the mesh is in the draw order: SDL is made to set its own state for a
// textured draw with the mesh's picture (an empty triangle), its queue is flushed, the mesh is
// drawn with a program of ours, and what SDL does not expect changed is put back.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw::sdl {

/// One mesh as the pass draws it. The versions say what changed since the last drawing of the
/// same slot: a new `shape_version` uploads points and lookups, a new `index_version` the
/// triangles, a new `color_version` the colours. With `cull_back` the triangles are every face
/// of a convex body and GL drops those turned away (a face turned to the eye winds clockwise on
/// the canvas, whose y grows downwards, unless the body is `mirrored`).
struct GlMesh {
    std::size_t slot = 0;
    const SDL_FPoint* xy = nullptr;      ///< canvas points
    const SDL_FPoint* uv = nullptr;      ///< where each vertex looks its picture up
    const SDL_Color* colors = nullptr;   ///< each vertex's colour, times the picture
    std::size_t vertex_count = 0;
    const std::uint16_t* indices = nullptr;
    std::size_t index_count = 0;
    std::uint64_t shape_version = 0, color_version = 0, index_version = 0;
    bool cull_back = false, mirrored = false;
};

class GlMeshPass {
public:
    /// The pass for `target`, or null where SDL does not draw with its GLES2 renderer or the
    /// program cannot be built (the caller then keeps SDL_RenderGeometry).
    static std::unique_ptr<GlMeshPass> open(SDL_Renderer* target);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    static constexpr std::size_t kMostVertices = 65536;  ///< what 16-bit indices reach
    /// True when the pass can draw a mesh with `picture` now: it samples the way SDL's own
    /// shaders do, and SDL draws to the window.
    bool can_draw(SDL_Texture* picture) const;
    /// Draws the mesh with `picture` (can_draw() true); false when GL refused a step.
    bool draw(const GlMesh& mesh, SDL_Texture* picture);
    /// Meshes drawn by the pass since it opened (tests make sure it was the pass that drew).
    std::uint64_t meshes_drawn() const { return drawn_; }

    struct Functions;

private:
    explicit GlMeshPass(SDL_Renderer* target);
    struct Program {
        std::uint32_t format = 0;
        unsigned id = 0;
        int place = -1;
        float placed[4] = {};
    };
    struct Buffers {
        unsigned vertices = 0, indices = 0;
        std::size_t vertex_room = 0, index_room = 0;  ///< vertices the buffers were sized for
        std::uint64_t shape_version = 0, color_version = 0, index_version = 0;
    };
    Program* program_for(std::uint32_t format);
    bool upload(Buffers& b, const GlMesh& mesh);
    void prime(SDL_Texture* picture);

    SDL_Renderer* target_;
    std::unique_ptr<Functions> gl_;
    std::vector<Program> programs_;
    std::vector<Buffers> slots_;
    std::uint64_t drawn_ = 0;
};

}  // namespace tw::sdl
