#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "services/LevelId.h"

namespace mippo {

/// How a level ended; `{}` is a loss.
struct LevelResult {
    bool won = false;
    int stars = 0;
    bool gotLetter = false;
    /// In cheese.
    int reward = 0;
};

/// The end of a level in every mode. Making it stores the result; what follows is only show.
class GameoverScene : public Layer {
public:
    enum class Button { Menu = 11, Replay = 12, Next = 13, ReplayRefused = 99 };

    static Ref<Scene> createScene(const LevelResult& result);
    explicit GameoverScene(const LevelResult& result);

    void menuPressed(Button button);
    /// Counts the shown cheese up.
    void update(float dt) override;
    static void playSound(std::string_view name);

    Sprite* heroSprite = nullptr;
    Sprite* zorvSprite = nullptr;
    std::array<Sprite*, kMaxStars> starSprites{};
    Sprite* coinIcon = nullptr;
    MenuItem* menuItem = nullptr;
    MenuItem* replayItem = nullptr;
    MenuItem* nextItem = nullptr;
    Label* titleLabel = nullptr;
    /// Room for a second line under the title; neither outcome has one.
    Label* subtitleLabel = nullptr;
    Label* cheeseLabel = nullptr;
    Menu* buttonMenu = nullptr;
    const bool won;
    const int starCount;
    int cheeseFrom = 0;
    int cheeseTo = 0;
    bool leaving = false;
    double countStart = 0;

private:
    void startScene(const LevelResult& result);
    void showDefeat();
    void showVictory(const LevelResult& result);
    void payReward(int reward);
    void revealStars();
    void showCharacters();
    void showFoundLetters();
    void showTitle();
    void showButtons(bool canReplay);
    MenuItem* addRisingButton(std::string_view frameName, Button button, float wait);
    void returnToMenu();

    const LevelId level_;
    bool menuComing_ = false;
};

}  // namespace mippo
