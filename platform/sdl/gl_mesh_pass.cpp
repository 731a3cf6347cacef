#include "gl_mesh_pass.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/core/log.h"

// SDL's own copy of the GLES2 declarations, without prototypes: every function is looked up
// through SDL_GL_GetProcAddress, so the game builds wherever SDL does.
#define SDL_USE_BUILTIN_OPENGL_DEFINITIONS 1
#define GL_GLES_PROTOTYPES 0
#include <SDL_opengles2.h>

namespace tw::sdl {

struct GlMeshPass::Functions {
    PFNGLCREATESHADERPROC CreateShader;
    PFNGLSHADERSOURCEPROC ShaderSource;
    PFNGLCOMPILESHADERPROC CompileShader;
    PFNGLGETSHADERIVPROC GetShaderiv;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog;
    PFNGLDELETESHADERPROC DeleteShader;
    PFNGLCREATEPROGRAMPROC CreateProgram;
    PFNGLATTACHSHADERPROC AttachShader;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation;
    PFNGLLINKPROGRAMPROC LinkProgram;
    PFNGLGETPROGRAMIVPROC GetProgramiv;
    PFNGLDELETEPROGRAMPROC DeleteProgram;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
    PFNGLUSEPROGRAMPROC UseProgram;
    PFNGLUNIFORM4FPROC Uniform4f;
    PFNGLUNIFORM1IPROC Uniform1i;
    PFNGLGENBUFFERSPROC GenBuffers;
    PFNGLDELETEBUFFERSPROC DeleteBuffers;
    PFNGLBINDBUFFERPROC BindBuffer;
    PFNGLBUFFERDATAPROC BufferData;
    PFNGLBUFFERSUBDATAPROC BufferSubData;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer;
    PFNGLDRAWELEMENTSPROC DrawElements;
    PFNGLGETINTEGERVPROC GetIntegerv;
    PFNGLENABLEPROC Enable;
    PFNGLDISABLEPROC Disable;
    PFNGLFRONTFACEPROC FrontFace;
    PFNGLCULLFACEPROC CullFace;

    /// False when any of them is missing.
    bool load() {
        bool all = true;
        auto get = [&all](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_GL_GetProcAddress(name));
            all = all && f;
        };
        get(CreateShader, "glCreateShader"), get(ShaderSource, "glShaderSource");
        get(CompileShader, "glCompileShader"), get(GetShaderiv, "glGetShaderiv");
        get(GetShaderInfoLog, "glGetShaderInfoLog"), get(DeleteShader, "glDeleteShader");
        get(CreateProgram, "glCreateProgram"), get(AttachShader, "glAttachShader");
        get(BindAttribLocation, "glBindAttribLocation"), get(LinkProgram, "glLinkProgram");
        get(GetProgramiv, "glGetProgramiv"), get(DeleteProgram, "glDeleteProgram");
        get(GetUniformLocation, "glGetUniformLocation"), get(UseProgram, "glUseProgram");
        get(Uniform4f, "glUniform4f"), get(Uniform1i, "glUniform1i");
        get(GenBuffers, "glGenBuffers"), get(DeleteBuffers, "glDeleteBuffers");
        get(BindBuffer, "glBindBuffer"), get(BufferData, "glBufferData");
        get(BufferSubData, "glBufferSubData"), get(VertexAttribPointer, "glVertexAttribPointer");
        get(DrawElements, "glDrawElements"), get(GetIntegerv, "glGetIntegerv");
        get(Enable, "glEnable"), get(Disable, "glDisable");
        get(FrontFace, "glFrontFace"), get(CullFace, "glCullFace");
        return all;
    }
};

namespace {

// SDL's GLES2 renderer feeds its programs position, colour and picture lookup at these
// attribute numbers and leaves all three arrays on after a textured draw; ours reads the same.
constexpr GLuint kPosition = 0, kColor = 1, kLookup = 2;

// Canvas points to clip space by `u_place` (scale x, scale y, offset x, offset y): SDL's
// logical-size scale and its viewport's projection in one.
constexpr const char* kVertexShader = R"(
uniform vec4 u_place;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = vec4(a_position * u_place.xy + u_place.zw, 0.0, 1.0);
}
)";

// The picture times the vertex colour, with the precision SDL's own shaders ask for.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define SDL_TEXCOORD_PRECISION highp
#else
#define SDL_TEXCOORD_PRECISION mediump
#endif
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec4 v_color;
varying SDL_TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
    mediump vec4 texel = texture2D(u_texture, v_texCoord);
)";

// How each picture format SDL uploads as it is reads back as red, green, blue and alpha.
const char* channels_of(std::uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_ABGR8888: return "    gl_FragColor = texel * v_color;\n}\n";
        case SDL_PIXELFORMAT_ARGB8888: return "    gl_FragColor = texel.bgra * v_color;\n}\n";
        case SDL_PIXELFORMAT_RGB888: return "    gl_FragColor = vec4(texel.bgr, 1.0) * v_color;\n}\n";
        case SDL_PIXELFORMAT_BGR888: return "    gl_FragColor = vec4(texel.rgb, 1.0) * v_color;\n}\n";
        default: return nullptr;
    }
}

GLuint compile(const GlMeshPass::Functions& gl, GLenum kind, const char* first, const char* second) {
    const GLuint shader = gl.CreateShader(kind);
    const char* parts[2] = {first, second};
    gl.ShaderSource(shader, second ? 2 : 1, parts, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char why[512] = {};
    gl.GetShaderInfoLog(shader, sizeof why, nullptr, why);
    Log::line(std::string("mesh shader not built: ") + why);
    gl.DeleteShader(shader);
    return 0;
}

// What the mesh pass changes of GL and SDL does not set again before its own draws.
struct Kept {
    GLint program = 0, vertex_buffer = 0, index_buffer = 0;
};

}  // namespace

std::unique_ptr<GlMeshPass> GlMeshPass::open(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    if (!target || SDL_GetRendererInfo(target, &info) != 0 || std::strcmp(info.name, "opengles2") != 0) return nullptr;
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    std::unique_ptr<GlMeshPass> pass(new GlMeshPass(target));
    if (!pass->gl_->load()) {
        Log::line("meshes drawn through SDL: GL functions missing");
        return nullptr;
    }
    // The usual picture format is built now, so a broken driver shows at once and not mid-play.
    if (!pass->program_for(SDL_PIXELFORMAT_ARGB8888)) return nullptr;
    return pass;
}

GlMeshPass::GlMeshPass(SDL_Renderer* target) : target_(target), gl_(std::make_unique<Functions>()) {}

GlMeshPass::~GlMeshPass() {
    SDL_RenderFlush(target_);
    for (const Buffers& b : slots_) {
        if (b.vertices) gl_->DeleteBuffers(1, &b.vertices);
        if (b.indices) gl_->DeleteBuffers(1, &b.indices);
    }
    for (const Program& p : programs_)
        if (p.id) gl_->DeleteProgram(p.id);
}

// Built once per picture format; a format that fails is remembered (id 0) and drawn by SDL.
GlMeshPass::Program* GlMeshPass::program_for(std::uint32_t format) {
    for (Program& p : programs_)
        if (p.format == format) return p.id ? &p : nullptr;
    Program& p = programs_.emplace_back();
    p.format = format;
    const char* channels = channels_of(format);
    if (!channels) return nullptr;
    const Functions& gl = *gl_;
    const GLuint vertex = compile(gl, GL_VERTEX_SHADER, kVertexShader, nullptr);
    const GLuint fragment = vertex ? compile(gl, GL_FRAGMENT_SHADER, kFragmentHead, channels) : 0;
    if (!fragment) {
        if (vertex) gl.DeleteShader(vertex);
        return nullptr;
    }
    const GLuint id = gl.CreateProgram();
    gl.AttachShader(id, vertex);
    gl.AttachShader(id, fragment);
    gl.BindAttribLocation(id, kPosition, "a_position");
    gl.BindAttribLocation(id, kColor, "a_color");
    gl.BindAttribLocation(id, kLookup, "a_texCoord");
    gl.LinkProgram(id);
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::line("mesh program not linked: meshes drawn through SDL");
        gl.DeleteProgram(id);
        return nullptr;
    }
    GLint was = 0;
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &was);
    gl.UseProgram(id);
    gl.Uniform1i(gl.GetUniformLocation(id, "u_texture"), 0);  // SDL keeps pictures on unit 0
    gl.UseProgram(static_cast<GLuint>(was));
    p.id = id;
    p.place = gl.GetUniformLocation(id, "u_place");
    return &p;
}

bool GlMeshPass::can_draw(SDL_Texture* picture) const {
    if (!picture || SDL_GetRenderTarget(target_)) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0 || !channels_of(format)) return false;
    for (const Program& p : programs_)
        if (p.format == format) return p.id != 0;
    return true;  // built on its first draw
}

// An empty triangle with the mesh's picture: SDL sets its viewport, clip, blend mode, program and
// picture for a textured draw as it would for the mesh, so that GL holds what SDL believes.
void GlMeshPass::prime(SDL_Texture* picture) {
    const SDL_Vertex nothing{{-16, -16}, {0, 0, 0, 0}, {0, 0}};
    const SDL_Vertex corners[3] = {nothing, nothing, nothing};
    SDL_RenderGeometry(target_, picture, corners, 3, nullptr, 0);
}

// Layout of a slot's vertex buffer: every point, then every lookup, then every colour.
bool GlMeshPass::upload(Buffers& b, const GlMesh& mesh) {
    const Functions& gl = *gl_;
    const std::size_t n = mesh.vertex_count;
    if (!b.vertices) {
        GLuint ids[2] = {};
        gl.GenBuffers(2, ids);
        b.vertices = ids[0], b.indices = ids[1];
        if (!b.vertices || !b.indices) return false;
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, b.vertices);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    if (n > b.vertex_room) {
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * (2 * sizeof(SDL_FPoint) + sizeof(SDL_Color))), nullptr,
                      GL_DYNAMIC_DRAW);
        b.vertex_room = n;
        b.shape_version = b.color_version = b.index_version = 0;
    }
    const std::size_t room = b.vertex_room;
    if (b.shape_version != mesh.shape_version) {
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(SDL_FPoint)), mesh.xy);
        gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(room * sizeof(SDL_FPoint)),
                         static_cast<GLsizeiptr>(n * sizeof(SDL_FPoint)), mesh.uv);
        b.shape_version = mesh.shape_version;
    }
    if (b.index_version != mesh.index_version) {
        const auto bytes = static_cast<GLsizeiptr>(mesh.index_count * sizeof(std::uint16_t));
        if (mesh.index_count > b.index_room) {
            gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, mesh.indices, GL_DYNAMIC_DRAW);
            b.index_room = mesh.index_count;
        } else {
            gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, mesh.indices);
        }
        b.index_version = mesh.index_version;
    }
    if (b.color_version != mesh.color_version) {
        gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(room * 2 * sizeof(SDL_FPoint)),
                         static_cast<GLsizeiptr>(n * sizeof(SDL_Color)), mesh.colors);
        b.color_version = mesh.color_version;
    }
    gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.VertexAttribPointer(kLookup, 2, GL_FLOAT, GL_FALSE, 0,
                           reinterpret_cast<const void*>(room * sizeof(SDL_FPoint)));
    gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0,
                           reinterpret_cast<const void*>(room * 2 * sizeof(SDL_FPoint)));
    return true;
}

bool GlMeshPass::draw(const GlMesh& mesh, SDL_Texture* picture) {
    if (mesh.vertex_count > kMostVertices) return false;
    Uint32 format = 0;
    SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr);
    Program* program = program_for(format);
    if (!program) return false;
    if (mesh.index_count == 0) return true;
    prime(picture);
    SDL_RenderFlush(target_);
    const Functions& gl = *gl_;
    Kept kept;
    GLint viewport[4] = {};
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &kept.program);
    gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &kept.vertex_buffer);
    gl.GetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &kept.index_buffer);
    gl.GetIntegerv(GL_VIEWPORT, viewport);
    // The picture through SDL, which then knows what is bound.
    if (SDL_GL_BindTexture(picture, nullptr, nullptr) != 0) return false;
    gl.UseProgram(program->id);
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(target_, &scale_x, &scale_y);
    // As SDL projects into the window: y down, the viewport's top left at (-1, 1).
    const float place[4] = {2 * scale_x / static_cast<float>(viewport[2]),
                            -2 * scale_y / static_cast<float>(viewport[3]), -1, 1};
    if (std::memcmp(place, program->placed, sizeof place) != 0) {
        gl.Uniform4f(program->place, place[0], place[1], place[2], place[3]);
        std::memcpy(program->placed, place, sizeof place);
    }
    if (slots_.size() <= mesh.slot) slots_.resize(mesh.slot + 1);
    const bool ready = upload(slots_[mesh.slot], mesh);
    if (ready && mesh.cull_back) {
        // Clip space has y upwards: a face clockwise on the canvas is counter-clockwise there.
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(GL_BACK);
        gl.FrontFace(mesh.mirrored ? GL_CW : GL_CCW);
    }
    if (ready) gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.index_count), GL_UNSIGNED_SHORT, nullptr);
    // SDL never turns face culling on and does not set it before its own draws.
    if (ready && mesh.cull_back) gl.Disable(GL_CULL_FACE), gl.FrontFace(GL_CCW);
    // SDL's GLES2 renderer points its attributes at memory of its own with the buffer it had
    // bound (none on the desktop and phones, its own on WebGL) and expects its program in use.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(kept.index_buffer));
    gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(kept.vertex_buffer));
    gl.UseProgram(static_cast<GLuint>(kept.program));
    SDL_GL_UnbindTexture(picture);
    if (ready) ++drawn_;
    return ready;
}

}  // namespace tw::sdl
