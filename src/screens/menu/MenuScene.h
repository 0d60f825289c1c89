#pragma once

#include <string>
#include <vector>

#include "screens/common/CrystalsBox.h"
#include "screens/common/ScreenParts.h"
#include "services/java/AdsHandler.h"

namespace mippo {

class EnergyBox;

/// The main menu: Zorv chases Mippo round a globe, among the buttons that lead everywhere else.
class MenuScene : public Layer, public WrapperXDelegate, public AdsListener {
public:
    /// The first five have buttons.
    enum class Choice {
        Collection = 0,
        Help = 1,
        Options = 2,
        Quit = 3,
        Play = 4,
        MapWithoutEnergy = 5,
        EmptyChest = 8,
        CardShop = 10,
    };

    static constexpr int kTag = 999;

    static Ref<Scene> scene() { return make<Scene>(make<MenuScene>()); }
    MenuScene();
    ~MenuScene() override;

    void gotoMenu(Choice choice);
    /// Runs shortly after every entry: the play button's pulse, the collection's badge and the daily login.
    void checkStatus();

    void onRewardResult(bool watched) override;
    void onRewardLoaded(bool) override {}

    /// Drops a few snowflakes.
    void updateXmas(float dt);
    /// Opens the page of the promoted game, if there is one.
    void gotoNewGame();
    static void gotoVideo();
    static void addPriceInfo(const std::string& /*product*/, const std::string& /*price*/) {}
    static void clearPriceInfos() {}
    static void addVztIcon() {}

protected:
    void onEnter() override;

private:
    void addGlobe();
    void addButtons();
    void addTitles();
    void playIntro();
    void showBadge();

    void open(const Ref<Scene>& screen, std::string_view sound);
    void checkDailyLogin();
    void askToQuit();
    void play();
    void onBackKey();

    Vec2 globeCentre() const;

    Layer* container_ = nullptr;
    std::vector<MenuItem*> buttons_;
    CountBadge* badge_ = nullptr;
    CrystalsBox* currencyBox_ = nullptr;
    /// Null, as levels cost no energy.
    EnergyBox* energyBox_ = nullptr;
    bool introShown_ = false;
    bool leaving_ = false;
};

}  // namespace mippo
