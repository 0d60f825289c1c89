// A sprite's silhouette in one colour, for the pixel collision test.

// Medium precision cannot tell the pixels of a large sheet apart.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
varying vec2 v_texCoord;

void main() {
    float coverage = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, coverage);
}
