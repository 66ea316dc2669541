// A tinted picture over its outline, in one pass. The quad has been grown by the outline's width, so how
// far a corner's coordinates lie outside the picture's box is that width in the texture.
precision highp float;

#ifdef VERTEX
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerBox;
layout(location = 4) in vec4 cornerOutline;
out vec2 uv;
flat out vec2 radius;
flat out vec4 color;
flat out vec4 box;
flat out vec4 outline;

void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    uv = cornerUv;
    radius = max(max(cornerBox.xy - cornerUv, cornerUv - cornerBox.zw), 0.0);
    color = cornerColor;
    box = cornerBox;
    outline = cornerOutline;
}
#else
uniform sampler2D picture;
in vec2 uv;
flat in vec2 radius;
flat in vec4 color;
flat in vec4 box;
flat in vec4 outline;
out vec4 result;

const vec2 kRing[6] = vec2[](vec2(1.0, 0.0), vec2(0.866, 0.5), vec2(0.5, 0.866), vec2(0.0, 1.0),
                             vec2(-0.5, 0.866), vec2(-0.866, 0.5));

void main() {
    // The atlas keeps a clear margin round each picture, and what lies beyond it belongs to others.
    vec2 margin = 0.5 / vec2(textureSize(picture, 0));
    vec2 low = box.xy - margin;
    vec2 high = box.zw + margin;

    vec4 inside = texture(picture, clamp(uv, low, high));
    float cover = inside.a;
    for (int i = 0; i < 6; ++i) {
        cover = max(cover, texture(picture, clamp(uv + kRing[i] * radius, low, high)).a);
        cover = max(cover, texture(picture, clamp(uv - kRing[i] * radius, low, high)).a);
    }
    result = inside * color + outline * cover * (1.0 - inside.a);
}
#endif
