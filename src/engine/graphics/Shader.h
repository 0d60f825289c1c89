#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace mippo {

/// A GLSL ES program. Its vertex shader is given `a_position` (vec2, in the target's points), `a_colour`
/// (premultiplied), `a_texCoord` and the mat4 `u_projection`; its fragment shader the sampler `u_texture`.
class Shader : public RefCounted {
public:
    /// From two packaged files; a missing or faulty one is reported and gives null.
    static Ref<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);

    Shader(std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

    /// Holds for whatever is drawn with the program from now on.
    void setUniform(std::string_view name, int value);

private:
    friend class Renderer;

    /// Gives the compiler's complaint, or "" when all went well.
    std::string build();
    /// Makes this the current program, building it if this context has not seen it. False when it is faulty.
    bool use(Size targetPoints);

    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, int, std::less<>> uniforms_;
    bool uniformsSent_ = false;
    Size projected_;
    unsigned program_ = 0;
    int context_ = 0;
};

}  // namespace mippo
