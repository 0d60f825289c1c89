/*
 * Builds GL programs from source text and makes them current with their uniforms sent. The text is
 * kept because a program belongs to one GL context: use compares context_ with the current one and
 * calls build when they differ. Uniform values are stored in the object and reach GL in use, so
 * they can be set before a program exists and are sent again after a rebuild.
 */
#include "engine/graphics/Shader.h"

#include <array>

#include "engine/graphics/Gl.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

/// The first line of a shader's or a program's log.
std::string complaintOf(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 256> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    // Callers take an empty complaint for success, so a failure with an empty log needs words of
    // its own.
    return text.empty() ? "the shader cannot be built" : std::string(text.substr(0, text.find('\n')));
}

std::string compileInto(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : complaintOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
    return complaint;
}

// The locations take effect at linking, so they are bound first. Fixed ones let the renderer set
// up its vertex arrays alike for every program.
std::string link(GLuint program) {
    glBindAttribLocation(program, gl::kPosition, "a_position");
    glBindAttribLocation(program, gl::kColour, "a_colour");
    glBindAttribLocation(program, gl::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? "" : complaintOf(program, glGetProgramInfoLog);
}

}  // namespace

Ref<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
    auto vertexSource = files::readText(vertexFile);
    auto fragmentSource = files::readText(fragmentFile);
    if (!vertexSource || !fragmentSource) {
        reportBadResource(vertexSource ? fragmentFile : vertexFile, "no such shader");
        return nullptr;
    }
    auto shader = make<Shader>(std::move(*vertexSource), std::move(*fragmentSource));
    // With no context the shader is returned unbuilt, and a fault in it shows up only in the log,
    // from use.
    const std::string complaint = gl::currentContext != 0 ? shader->build() : "";
    if (complaint.empty()) return shader;
    reportBadResource(std::string(vertexFile) + " with " + std::string(fragmentFile), complaint);
    return nullptr;
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
    if (gl::isCurrent(context_)) glDeleteProgram(program_);
}

void Shader::setUniform(std::string_view name, int value) {
    // Quads already waiting must be drawn with the old value.
    renderer().flush();
    uniforms_[std::string(name)] = value;
    uniformsSent_ = false;
}

std::string Shader::build() {
    context_ = gl::currentContext;
    uniformsSent_ = false;
    program_ = glCreateProgram();
    std::string complaint = compileInto(program_, GL_VERTEX_SHADER, vertexSource_);
    if (complaint.empty()) complaint = compileInto(program_, GL_FRAGMENT_SHADER, fragmentSource_);
    if (complaint.empty()) complaint = link(program_);
    // A zero program_ marks the shader as faulty. context_ stays set, so use does not build and
    // log again until the context changes.
    if (!complaint.empty()) glDeleteProgram(std::exchange(program_, 0));
    return complaint;
}

bool Shader::use(Size targetPoints) {
    if (!gl::isCurrent(context_)) {
        if (const std::string complaint = build(); !complaint.empty()) logError("shader: " + complaint);
    }
    if (program_ == 0) return false;
    glUseProgram(program_);
    // Uniforms stay with their program, so they are sent again only after a change or for a target
    // of another size.
    if (uniformsSent_ && projected_ == targetPoints) return true;

    const auto [width, height] = targetPoints;
    // Column by column, this maps 0..width and 0..height to -1..1: with a width of 800, x = 200
    // becomes 200 * 2 / 800 - 1 = -0.5.
    const std::array<float, 16> projection{2 / width, 0, 0, 0, 0, 2 / height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program_, "u_projection"), 1, GL_FALSE, projection.data());
    for (const auto& [name, value] : uniforms_) glUniform1i(glGetUniformLocation(program_, name.c_str()), value);
    projected_ = targetPoints;
    uniformsSent_ = true;
    return true;
}

}  // namespace mippo
