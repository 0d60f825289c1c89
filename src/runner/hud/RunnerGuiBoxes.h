#pragma once

#include <array>

#include "engine/scene/Clipping.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace mippo {

inline constexpr int kRunnerLives = 3;

/// One of the four things along the top of the runner's screen.
class RunnerGuiBox : public Node {
public:
    virtual void OnUpdate(float /*dt*/) {}
    /// The room that the box takes, and where it stands.
    virtual Size getGuiSize() const { return face_->bounds().size; }
    virtual Vec2 getGuiPosition() const { return face_->position(); }

protected:
    /// Adds the box's main sprite by its top-left corner.
    Sprite* addFace(std::string_view frameName, Vec2 topLeft);
    Sprite& face() const { return *face_; }
    Size faceSizeWithMargin() const;

private:
    Sprite* face_ = nullptr;
};

/// Shows the cheese won so far, and remembers the other pickups.
class RunnerGuiScore final : public RunnerGuiBox {
public:
    explicit RunnerGuiScore(Vec2 topLeft);

    /// For cheese picked up.
    void addCoins(int count);
    int getCoins() const { return coins_; }
    /// For obstacles broken.
    void addBonusCoins(int count);
    int getBonusCoins() const { return bonusCoins_; }
    /// Kept between 0 and 4.
    void addBoost(int count);
    int getBoost() const { return boost_; }
    /// In window points.
    Vec2 coinIconCentre() const { return coinIcon_->worldBounds().centre(); }

    bool gotLetter = false;

private:
    void showTotal();

    Sprite* coinIcon_ = nullptr;
    Label* label_ = nullptr;
    int coins_ = 0;
    int bonusCoins_ = 0;
    int boost_ = 0;
};

/// The bar of the distance run. It sends `EventRunnerEnded`, once, when it is full.
class RunnerGuiTimer final : public RunnerGuiBox {
public:
    static constexpr float kNoGoal = -1;
    static constexpr float kPointsPerMetre = 100;

    explicit RunnerGuiTimer(Vec2 topLeft);

    /// Sets the goal to the length of that many column triples.
    void postInitialize(int triples);
    /// `delta` is the floor's movement, so it is negative. Ignored until there is a goal.
    void addTimer(float delta);
    /// The goal, in points.
    float getInitialTimer() const { return goal_; }
    Size getGuiSize() const override { return faceSizeWithMargin(); }

private:
    void showDistance();

    RectangleClip* filledPart_ = nullptr;
    Label* label_ = nullptr;
    float covered_ = 0;
    float goal_ = kNoGoal;
    bool ended_ = false;
};

/// The hero's lives, as a row of his portraits.
class RunnerGuiVexaBox final : public RunnerGuiBox {
public:
    explicit RunnerGuiVexaBox(Vec2 topLeft);

    /// Keeps the lives between 0 and 3, and returns them.
    int addLive(int count);
    int getLive() const { return lives_; }
    Size getGuiSize() const override { return faceSizeWithMargin(); }
    Vec2 getGuiPosition() const override { return portraits_[1]->position(); }

private:
    std::array<Sprite*, kRunnerLives> portraits_{};
    int lives_ = 0;
};

class RunnerGuiPause final : public RunnerGuiBox {
public:
    explicit RunnerGuiPause(Vec2 topRight);

    /// Does what the button does.
    static void setPause();
    Size getGuiSize() const override { return menu_->size(); }
    Vec2 getGuiPosition() const override { return item_->position(); }

private:
    Menu* menu_;
    MenuItem* item_;
};

}  // namespace mippo
