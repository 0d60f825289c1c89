#pragma once

#include "engine/scene/Layer.h"

namespace mippo {

/// The boot splash: two logos and a loading picture, and after 3.7 s the main menu.
class LogoScene : public Layer {
public:
    static Ref<Scene> scene() { return make<Scene>(make<LogoScene>()); }
    LogoScene();

    static void GoToGame();

private:
    void addLogo(std::string_view fileName, Colour backdrop, int z, float appearsAt, float backdropFadesAt);
    void addLoadingPicture();
    Node* addUnseenPicture(std::string_view fileName, int z);
};

}  // namespace mippo
