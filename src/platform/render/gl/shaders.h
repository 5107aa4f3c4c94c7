/*
 * Two pairs of GLSL ES 3.00 sources: the plain pair multiplies a texture by a colour, and the
 * effects pair adds hue, saturation, flash, outline and additive drawing. Both vertex shaders turn
 * positions in target pixels into clip space. What a vertex shader puts out must match its
 * fragment shader's inputs by name and type, so a pair is changed together. The `#version` line
 * has to stay the very first text of each string.
 */
#pragma once

// The shaders. Textures and vertex colours are premultiplied. Attribute locations follow `Batcher::PackedVertex`.
namespace duskar::shaders {

/// Nearly every pixel goes through the plain pair, and a software rasteriser pays for each instruction in it.
constexpr const char* PLAIN_VERTEX = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    color = inColor;
})";

// The product of two premultiplied colours is premultiplied again, so a vertex colour of 0.5 in
// all four channels fades a texel by half with no further step.
constexpr const char* PLAIN_FRAGMENT = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// `adjust` packs four settings: red is the hue shift in whole turns, green the saturation, blue is
// 1 for additive, alpha the opacity. A green byte of 128 arrives as 128/255 and becomes a
// saturation of exactly 1; 255 gives about 1.99. The `flat` outputs are not interpolated, so all
// corners of a quad should carry the same values.
constexpr const char* EFFECTS_VERTEX = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOverlay;
layout(location = 4) in vec4 inOutline;
layout(location = 5) in vec4 adjust;
layout(location = 6) in vec4 inUvBounds;
out vec2 uv;
out vec4 color;
out float opacity;
flat out vec4 overlay;
flat out vec4 outline;
flat out vec4 uvBounds;
flat out vec4 grade;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    opacity = adjust.a;
    overlay = inOverlay;
    outline = inOutline;
    uvBounds = inUvBounds;
    float angle = adjust.r * 6.2831853;
    grade = vec4(cos(angle), sin(angle), adjust.g * 255.0 / 128.0, 1.0 - adjust.b);
})";

// Hue turns the colour about the grey axis, which leaves greys as they are; the clamp to `texel.a`
// keeps the result premultiplied. `color.a` is not read: `opacity` carries the fade, and
// `color.rgb` must already contain it. In an opaque texel, a brightest channel of 0.1 counts as
// ink and escapes the flash, while 0.2 takes it. The outline fills only what the texel leaves
// uncovered.
constexpr const char* EFFECTS_FRAGMENT = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
in float opacity;
flat in vec4 overlay;
flat in vec4 outline;
flat in vec4 uvBounds;
flat in vec4 grade; // Cosine and sine of the hue shift, saturation, and 0 when additive.
out vec4 result;

// Outside its bounds a sprite is empty, whatever lies next to it in the atlas.
vec4 own(vec2 at) {
    vec2 inside = step(uvBounds.xy, at) * step(at, uvBounds.zw);
    return texture(picture, at) * inside.x * inside.y;
}

void main() {
    vec4 texel = outline.a > 0.0 ? own(uv) : texture(picture, uv);

    const vec3 greyAxis = vec3(0.57735027);
    vec3 rgb = texel.rgb * grade.x + cross(greyAxis, texel.rgb) * grade.y
             + greyAxis * dot(greyAxis, texel.rgb) * (1.0 - grade.x);
    rgb = clamp(mix(vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), rgb, grade.z), 0.0, texel.a);
    float alpha = texel.a * opacity;
    // A flash leaves the ink of the outline and the darkest lines alone, so that a figure keeps its shape through it.
    float inked = 1.0 - step(max(texel.r, max(texel.g, texel.b)), 0.14 * texel.a);
    result = vec4(mix(rgb * color.rgb, overlay.rgb * alpha, overlay.a * inked), alpha);

    if (outline.a > 0.0) {
        vec2 pixel = 1.0 / vec2(textureSize(picture, 0));
        vec2 across = vec2(pixel.x, 0.0), up = vec2(0.0, pixel.y);
        float beside = max(max(own(uv + across).a, own(uv - across).a), max(own(uv + up).a, own(uv - up).a));
        // A shadow is solid enough to be outlined; a glow is not.
        result += vec4(outline.rgb, 1.0) * outline.a * opacity * step(0.33, beside) * (1.0 - texel.a);
    }
    result.a *= grade.w;
})";

}  // namespace duskar::shaders
