#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// Twenty pages on the three modes. Each tap adds a picture to the pile; a tap on the last page closes the screen.
class HelpScene : public Layer, public WrapperXDelegate {
public:
    static Ref<Scene> scene() { return make<Scene>(make<HelpScene>()); }
    HelpScene();

    /// Closes it early; false when the click came too soon after another.
    bool closeIntro() const;

    std::vector<Label*> pageLabels;
    std::vector<Sprite*> pagePictures;
    Sprite* textBox = nullptr;
    /// The page on show, from 0.
    int pageCounter = 0;

private:
    void addPages();
    void turnPage();
    void throwInPicture();
};

}  // namespace mippo
