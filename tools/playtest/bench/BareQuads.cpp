/*
 * Draws textured boxes with plain GL calls, as a measure to hold the engine's drawing against. The
 * program and the texture are made once, while each frame rebuilds its corners and indices in
 * ordinary memory, sends them in one draw call and waits for the result. A GL context must be
 * current for the whole life of the object.
 */
#include "playtest/bench/BareQuads.h"

#include "engine/scene/Stage.h"
#include "playtest/commands/Bench.h"

namespace mippo::playtest {
namespace {

// A corner carries its place in the window in xy and its texture coordinates in zw. In a window
// 1000 wide, x = 250 becomes 250 / 1000 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
    attribute vec4 corner;
    uniform vec2 window;
    varying vec2 at;
    void main() { gl_Position = vec4(corner.xy / window * 2.0 - 1.0, 0.0, 1.0); at = corner.zw; })";
constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 at;
    void main() { gl_FragColor = texture2D(picture, at); })";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

BareQuads::BareQuads(const Image& picture) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertexShader);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // Must come before linking, which is when it takes effect; drawFrame feeds the corners to
    // attribute 0.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);
    // glUniform2f sets the program in use, so this must come first.
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "window"), windowSize().width, windowSize().height);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter expects mipmaps, and only level 0 is uploaded; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

BareQuads::~BareQuads() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void BareQuads::drawFrame(const std::vector<Rect>& boxes) {
    corners_.clear();
    indices_.clear();
    for (const Rect& box : boxes) {
        // The size is read before this box's corners are added, so the second box gets 4, 5, 6, 4,
        // 6, 7. Indices of 16 bits reach 65,536 corners, which is 16,384 boxes a frame.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<GLushort>(corners_.size() + corner));
        corners_.insert(corners_.end(), {{{box.left(), box.bottom()}, {0, 1}},
                                         {{box.right(), box.bottom()}, {1, 1}},
                                         {{box.right(), box.top()}, {1, 0}},
                                         {{box.left(), box.top()}, {0, 0}}});
    }
    glViewport(0, 0, static_cast<GLsizei>(windowSize().width), static_cast<GLsizei>(windowSize().height));
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    // The picture's colours count as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners_.data());
    glEnableVertexAttribArray(0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    // Without this the caller would time only the handing over of the commands, not the drawing.
    glFinish();
}

Image translucentPicture(Size size) {
    constexpr std::uint8_t kHalf = 128;
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    return {width, height, Bytes(sizeof(Colour) * width * height, kHalf)};
}

double bareQuadMilliseconds() {
    constexpr int kFrames = 120;
    BareQuads bare(translucentPicture(windowSize()));
    return medianMillisecondsOf(kFrames, [&] { bare.drawFrame({{{}, windowSize()}}); });
}

}  // namespace mippo::playtest
