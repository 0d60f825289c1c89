#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace mippo {

/// One of the story's comic strips, a panel a tap. It has no way out of its own: whoever shows it takes it away.
class IntroScene : public Layer {
public:
    static Ref<Scene> scene(int comicNumber) { return make<Scene>(make<IntroScene>(comicNumber)); }
    explicit IntroScene(int comicNumber);

    /// Shows the next panel, or after the last one plays the closing sound, once.
    void nextSequence();
    static void closeSequence();

    std::vector<Label*> texts;
    std::vector<Sprite*> panels;
    Sprite* balloon = nullptr;
    Sprite* background = nullptr;
    int comicNumber = 0;
    std::size_t stepCounter = 0;

private:
    void startSequence(int number);
    void showPanel(std::size_t index);
};

}  // namespace mippo
