// Batched quad drawing with one small shader.
#include "platform/sprite_batch.h"

#include <cstdio>
#include <string>

#include "platform/gl_loader.h"

namespace platform::detail {
namespace {

// Positions arrive in picture units and uXform maps them to clip space. aSolid is four normalized
// bytes, of which only the first is used.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSolid;
uniform vec4 uXform;  // units to clip space: scale x, scale y, offset x, offset y
out vec2 vUV;
out vec4 vColor;
out float vSolid;
void main() {
    gl_Position = vec4(aPos * uXform.xy + uXform.zw, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vSolid = aSolid.x;
}
)";

// vSolid mixes the texel toward white. 0 keeps the texel; 1 (shapes, whose solid byte is 255)
// leaves only the vertex colour; values in between give the lift.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in float vSolid;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 texel = mix(texture(uTex, vUV), vec4(1.0), vSolid);
    fragColor = texel * vColor;
}
)";

// Returns 0 on failure after printing the driver's log; 0 is never a valid shader name.
unsigned compile(unsigned type, const char* source) {
    unsigned shader = gl::CreateShader(type);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        gl::GetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        std::fprintf(stderr, "shader compile failed: %s\n", log);
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

// ALPHA and LIGHT take the source with a factor of one, so the colour reaching the blender is
// expected to be already multiplied by its alpha.
void applyBlend(Blend blend) {
    switch (blend) {
        case Blend::ALPHA:
            gl::Enable(GL_BLEND);
            gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::LIGHT:
            gl::Enable(GL_BLEND);
            gl::BlendFunc(GL_ONE, GL_ONE);
            break;
        case Blend::SOLID: gl::Disable(GL_BLEND); break;
    }
}

// The clip's fields go straight to glScissor, so they are framebuffer pixels measured from GL's
// bottom-left origin.
void applyClip(const ClipRect& clip) {
    if (clip.on) {
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(clip.x, clip.y, clip.w, clip.h);
    } else {
        gl::Disable(GL_SCISSOR_TEST);
    }
}

}  // namespace

bool SpriteBatch::start() {
    unsigned vs = compile(GL_VERTEX_SHADER, kVertexShader);
    unsigned fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) gl::DeleteShader(vs);
        if (fs) gl::DeleteShader(fs);
        return false;
    }
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vs);
    gl::AttachShader(program_, fs);
    gl::LinkProgram(program_);
    // Deleting the shaders after linking only flags them; they are freed together with the
    // program.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        gl::GetProgramInfoLog(program_, sizeof(log) - 1, nullptr, log);
        std::fprintf(stderr, "shader link failed: %s\n", log);
        gl::DeleteProgram(program_);
        program_ = 0;
        return false;
    }
    gl::UseProgram(program_);
    // The shader samples unit 0, which flush activates before binding each batch's texture.
    gl::Uniform1i(gl::GetUniformLocation(program_, "uTex"), 0);
    xformLoc_ = gl::GetUniformLocation(program_, "uXform");

    // These two samplers override a texture's own filtering batch by batch, and both clamp to the
    // edge so cells do not wrap. Binding sampler 0 in flush falls back to the texture's own
    // parameters.
    for (unsigned* sampler : {&linearSampler_, &nearestSampler_}) {
        GLint filter = sampler == &linearSampler_ ? GL_LINEAR : GL_NEAREST;
        gl::GenSamplers(1, sampler);
        gl::SamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        gl::SamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        gl::SamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::SamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    gl::GenVertexArrays(1, &vao_);
    // The vertex array records the element buffer binding and the attribute layout below, so flush
    // only has to bind it.
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vbo_);
    gl::GenBuffers(1, &ibo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(QuadVertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(QuadVertex, solid)));
    // Zero makes the next flush build the index buffer and vertex storage afresh.
    indexQuads_ = 0;
    vboBytes_ = 0;
    return true;
}

void SpriteBatch::stop() {
    if (program_) gl::DeleteProgram(program_);
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (ibo_) gl::DeleteBuffers(1, &ibo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
    if (linearSampler_) gl::DeleteSamplers(1, &linearSampler_);
    if (nearestSampler_) gl::DeleteSamplers(1, &nearestSampler_);
    // Names are zeroed so a second stop deletes nothing twice, and a flush without a program
    // simply drops its work.
    program_ = vao_ = vbo_ = ibo_ = 0;
    linearSampler_ = nearestSampler_ = 0;
    vertices_.clear();
    batches_.clear();
    keepAlive_.clear();
}

void SpriteBatch::addQuad(const float xs[4], const float ys[4], const float us[4], const float vs[4],
                          const TextureCell* cell, Sampling sampling, const uint8_t color[4], Blend blend,
                          const ClipRect& clip, const std::shared_ptr<Texture>& keepAlive, uint8_t lift) {
    unsigned glTexture = cell ? cell->glTexture : 0;
    bool open = !batches_.empty();
    Batch* b = open ? &batches_.back() : nullptr;
    // A quad joins the last batch when blend and clip match and the textures agree. A shape
    // (texture 0) joins any batch, because its solid byte of 255 hides whatever texel is sampled.
    // For example, rectangle, sprite A, rectangle, sprite B makes two batches: the first adopts A
    // and the second starts at B.
    bool fits = open && b->blend == blend && b->clip == clip && (glTexture == 0 || b->tex == 0 || b->tex == glTexture);
    if (!fits) {
        Batch nb;
        nb.tex = glTexture;
        if (cell) {
            nb.mipmapped = cell->mipmapped;
            nb.filtered = cell->filtered;
        }
        nb.blend = blend;
        nb.clip = clip;
        // Four vertices per quad, so this is the index of the quad about to be added.
        nb.firstQuad = static_cast<int>(vertices_.size() / 4);
        batches_.push_back(nb);
        b = &batches_.back();
    } else if (b->tex == 0 && glTexture != 0) {
        b->tex = glTexture;  // the batch held only shapes so far
        b->mipmapped = cell->mipmapped;
        b->filtered = cell->filtered;
    }
    // One minified quad makes the whole batch keep the texture's own sampling, and one textured
    // quad that is not EXACT rules out the nearest sampler for exactness.
    if (glTexture != 0 && sampling == Sampling::MINIFIED) b->minified = true;
    if (glTexture != 0 && sampling != Sampling::EXACT) b->exact = false;
    // Only repeats of the last texture are skipped. The references keep the textures alive until
    // flush has drawn with their GL names.
    if (keepAlive && (keepAlive_.empty() || keepAlive_.back() != keepAlive)) keepAlive_.push_back(keepAlive);
    uint8_t solid = glTexture == 0 ? 255 : lift;
    for (int i = 0; i < 4; ++i) {
        QuadVertex v;
        v.x = xs[i];
        v.y = ys[i];
        v.u = us[i];
        v.v = vs[i];
        for (int c = 0; c < 4; ++c) v.color[c] = color[c];
        v.solid[0] = solid;
        v.solid[1] = v.solid[2] = v.solid[3] = 0;
        vertices_.push_back(v);
    }
    ++b->quadCount;
}

void SpriteBatch::flush(float unitsW, float unitsH, int viewportX, int viewportY, int viewportW, int viewportH) {
    // With no program or nothing batched, the pending work is dropped so it never carries into the
    // next frame.
    if (!program_ || batches_.empty()) {
        batches_.clear();
        vertices_.clear();
        keepAlive_.clear();
        return;
    }
    // Mipmaps of atlas pages that gained cells are rebuilt before anything
    // of this flush is sent.
    for (const Batch& b : batches_)
        if (b.tex) prepareTextureForDraw(b.tex);

    gl::UseProgram(program_);
    gl::BindVertexArray(vao_);
    gl::Viewport(viewportX, viewportY, viewportW, viewportH);
    // With 1024 x 768 units, x 0 maps to -1 and x 1024 to 1, while y 0 maps to 1 and y 768 to -1,
    // putting the picture's top at the top.
    gl::Uniform4f(xformLoc_, 2.0f / unitsW, -2.0f / unitsH, -1.0f, 1.0f);

    int quadCount = static_cast<int>(vertices_.size() / 4);
    if (quadCount > indexQuads_) {
        // The index buffer is shared by all quads and only grows, doubling from 4096: 10000 quads
        // grow it 4096, 8192, 16384.
        int want = indexQuads_ == 0 ? 4096 : indexQuads_;
        while (want < quadCount) want *= 2;
        std::vector<uint32_t> idx(static_cast<size_t>(want) * 6);
        for (int q = 0; q < want; ++q) {
            uint32_t b = static_cast<uint32_t>(q) * 4;
            uint32_t* p = &idx[static_cast<size_t>(q) * 6];
            // Quad q uses vertices 4q..4q+3 as two triangles, 0-1-2 and 0-2-3.
            p[0] = b;
            p[1] = b + 1;
            p[2] = b + 2;
            p[3] = b;
            p[4] = b + 2;
            p[5] = b + 3;
        }
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                       GL_STATIC_DRAW);
        indexQuads_ = want;
    }
    size_t bytes = vertices_.size() * sizeof(QuadVertex);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Storage is sized at twice the need, so a growing frame does not reach a new size on every
    // flush.
    if (bytes > vboBytes_) vboBytes_ = bytes * 2;
    // Fresh storage every flush orphans the old, so the driver need not wait
    // for the last draw.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    gl::ActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        unsigned tex = b.tex ? b.tex : whiteTexture();
        gl::BindTexture(GL_TEXTURE_2D, tex);
        // Drawn at full size or larger, a mipmapped texture samples level 0
        // anyway; the plain sampler says so up front. Texels that land one
        // on each pixel centre filter to themselves: the nearest texel is
        // the same picture for less work.
        unsigned sampler = 0;
        // Minified batches, and non-mipmapped ones not drawn exact, keep the texture's own
        // sampling through sampler 0.
        if (b.tex && !b.minified) {
            if (b.exact) sampler = nearestSampler_;
            else if (b.mipmapped) sampler = b.filtered ? linearSampler_ : nearestSampler_;
        }
        gl::BindSampler(0, sampler);
        applyBlend(b.blend);
        applyClip(b.clip);
        // The offset counts bytes into the index buffer: firstQuad x 6 indices x 4 bytes.
        gl::DrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                         reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
        ++drawCalls_;
        quads_ += b.quadCount;
    }
    // Scissor is left off so GL work after the flush is not clipped by the last batch's rectangle.
    gl::Disable(GL_SCISSOR_TEST);
    batches_.clear();
    vertices_.clear();
    keepAlive_.clear();
}

}  // namespace platform::detail
