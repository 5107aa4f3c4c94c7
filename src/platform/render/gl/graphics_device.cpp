/*
 * Sends batches of triangles to OpenGL ES and keeps a GPU copy of each texture they use. One
 * vertex array and one pair of buffers are bound at construction and stay bound, so drawing only
 * refills them. Textures are copied lazily: `Bind` creates the copy, resizes it or sends its
 * changed rows whenever a texture is about to be used. Colours are premultiplied by alpha on
 * upload and on clearing, and the blend function counts on that. Callers choose the target before
 * they clear or draw, and collect garbage to free the copies of textures that are gone.
 */
#include "platform/render/gl/graphics_device.h"

#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/render/gl/shaders.h"

namespace duskar {
namespace {

using PackedVertex = Batcher::PackedVertex;

struct Attribute {
    int components;
    GLenum type;
    size_t offset;
};

// The place in this table is the attribute's location, so the order has to match the inputs of the
// vertex shaders.
constexpr Attribute ATTRIBUTES[] = {
    {2, GL_FLOAT, offsetof(PackedVertex, position)},        {2, GL_FLOAT, offsetof(PackedVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},   {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, overlay)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, outline)}, {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, adjust)},
    {4, GL_FLOAT, offsetof(PackedVertex, uvBounds)}};

/// GL takes an offset into the bound buffer in place of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100. At alpha
    // 255 a channel keeps its value, and at 0 it becomes 0.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

// A GL context must be current by now, since linking the shaders already calls GL.
GraphicsDevice::GraphicsDevice()
    : _plain(Link(shaders::PLAIN_VERTEX, shaders::PLAIN_FRAGMENT)),
      _effects(Link(shaders::EFFECTS_VERTEX, shaders::EFFECTS_FRAGMENT)),
      _white(Texture::Create(Bitmap({1, 1}, Pixel::From(Color::White())))) {
    GLuint vertexArray, buffers[2];
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    // Has to be bound before the attributes are set up, because each attribute pointer remembers
    // the array buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (GLuint location = 0; const Attribute& attribute : ATTRIBUTES) {
        glEnableVertexAttribArray(location);
        // Byte attributes are normalised, so the shader reads 255 as 1.0.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(PackedVertex), BufferOffset(attribute.offset));
    }
    // The source factor is one because colours already carry their alpha; multiplying again would
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GraphicsDevice::SetTarget(const TexturePtr& target) {
    // Framebuffer 0 is the screen. For a texture, `Bind` makes the framebuffer on first use.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? Bind(target).framebuffer : 0);
}

void GraphicsDevice::Clear(const Color& color) {
    // `glClear` respects the scissor, and the last batch drawn may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Draw(const Batcher& batcher) {
    if (batcher.Batches().empty()) return;
    _indices.clear();
    // All batches share one index buffer, laid end to end in drawing order; the loop below walks
    // it in the same order.
    for (const Batcher::Batch& batch : batcher.Batches())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, batcher.Vertices().size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);

    const Vec2Int size = batcher.TargetSize();
    // The size comes from the batcher, not from the bound target, so the two have to belong
    // together.
    glViewport(0, 0, size.x, size.y);
    size_t firstIndex = 0;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const Program& program = batch.state.hasEffects ? _effects : _plain;
        glUseProgram(program.name);
        // A uniform belongs to the program in use, so this must follow `glUseProgram`.
        glUniform2f(program.targetSize, size.x, size.y);
        Bind(batch.texture ? batch.texture : _white);
        SetEnabled(GL_BLEND, !batch.state.isOpaque);
        SetEnabled(GL_SCISSOR_TEST, batch.state.clip.has_value());
        if (const auto& clip = batch.state.clip) glScissor(clip->min.x, clip->min.y, clip->Size().x, clip->Size().y);
        glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(uint32_t)));
        // Batches of 6 and 12 indices put the second at byte 24 and the third at byte 72.
        firstIndex += batch.indices.size();
    }
}

Bitmap GraphicsDevice::ReadPixels(const TexturePtr& target) {
    // The target must not be null, and it stays bound afterwards.
    SetTarget(target);
    Bitmap bitmap(target->Size());
    // Rows arrive from the bottom up, with colours as they stand in the framebuffer: alpha is not
    // divided out again.
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void GraphicsDevice::Finish() { glFinish(); }

void GraphicsDevice::CollectGarbage() {
    // The map does not keep its textures alive, so GL objects whose texture has expired stay
    // allocated until this runs. A mirror without a framebuffer holds the name 0, which GL ignores
    // when deleting.
    std::erase_if(_mirrors, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteFramebuffers(1, &entry.second.framebuffer);
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

GraphicsDevice::Program GraphicsDevice::Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: GL keeps it as long as it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    // A shader that fails to compile also makes the link fail, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        std::ranges::replace(reason, '\n', ' ');
        throw std::runtime_error(fmt::format("Cannot draw: the graphics driver refused a shader ({})", reason));
    }
    return {program, glGetUniformLocation(program, "targetSize")};
}

const GraphicsDevice::Mirror& GraphicsDevice::Bind(const TexturePtr& texture) {
    Mirror& mirror = _mirrors[texture];
    if (!mirror.texture) glGenTextures(1, &mirror.texture);
    glBindTexture(GL_TEXTURE_2D, mirror.texture);

    Texture::Rows changed = texture->TakeChangedRows();
    if (mirror.size != texture->Size()) {
        mirror.size = texture->Size();
        // New storage has no contents, so all rows are sent, whatever was reported as changed.
        changed = {0, mirror.size.y};
        // Art drawn smaller than its pixels is blended rather than picked, or whole rows of it would vanish (the top
        // bar of an E on a key, say, once the resolution has been lowered).
        const GLint filter = texture->Filter() == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The null pointer only reserves the storage; `Upload` fills it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mirror.size.x, mirror.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (changed.begin < changed.end) Upload(*texture, changed);

    if (texture->IsRenderTarget() && !mirror.framebuffer) {
        GLint drawingInto = 0;
        // `Bind` also runs in the middle of drawing, for a batch's texture, so the framebuffer in
        // use is put back afterwards. Otherwise later batches would land in the new one.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
        glGenFramebuffers(1, &mirror.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mirror.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mirror.texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, drawingInto);
    }
    return mirror;
}

void GraphicsDevice::Upload(const Texture& texture, Texture::Rows rows) {
    const size_t width = texture.Width();
    // Rows lie one after another, so a range of them is one span: rows 2 to 5 of a texture 64 wide
    // start at pixel 128 and take 192.
    const auto source = texture.Pixels().Pixels().subspan(rows.begin * width, (rows.end - rows.begin) * width);
    // The conversion goes into a copy, so the texture's own pixels keep their plain colours and
    // can be uploaded again.
    std::vector<Pixel> pixels(source.size());
    std::ranges::transform(source, pixels.begin(), Premultiplied);
    // Writes to whichever texture is bound, so `Bind` calls this only after binding the mirror and
    // giving it storage.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, width, rows.end - rows.begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

}  // namespace duskar
