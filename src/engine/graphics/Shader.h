#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace mippo {

/// A GLSL ES program. Its vertex shader is given `a_position` (vec2, in the target's points), `a_colour`
/// (premultiplied), `a_texCoord` and the mat4 `u_projection`; its fragment shader the sampler `u_texture`.
class Shader : public RefCounted {
public:
    /// From two packaged files; a missing or faulty one is reported and gives null.
    static Ref<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);

    /// Holds for whatever is drawn with the program from now on.
    void setUniform(std::string_view name, int value);
};

}  // namespace mippo
