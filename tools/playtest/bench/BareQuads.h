#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace mippo::playtest {

/// The yardstick for the engine: textured, filtered and blended quads in one draw call of plain GL.
class BareQuads {
public:
    explicit BareQuads(const Image& picture);
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;
    ~BareQuads();

    /// Clears the window, fills each box with the picture and waits until all is drawn.
    void drawFrame(const std::vector<Rect>& boxes);

private:
    struct Corner {
        Vec2 position;
        Vec2 texCoord;
    };

    GLuint program_;
    GLuint texture_ = 0;
    std::vector<Corner> corners_;
    std::vector<GLushort> indices_;
};

/// An even grey that has to be blended.
Image translucentPicture(Size size);

/// The median cost of a frame of one bare quad over the whole window: the unit for the cost of whole frames.
double bareQuadMilliseconds();

}  // namespace mippo::playtest
