// A tinted picture. Textures and colours are premultiplied.
precision highp float;

#ifdef VERTEX
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;

void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
}
#else
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;

void main() {
    result = texture(picture, uv) * color;
}
#endif
