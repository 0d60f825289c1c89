#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "services/LevelId.h"
#include "services/SheetKind.h"
#include "services/items/Cards.h"
#include "services/items/Costume.h"
#include "services/items/ItemRecord.h"
#include "services/java/WrapperX.h"

namespace mippo {

class Label;
class Node;
class Sprite;
struct Animation;
enum class HAlign;
enum class VAlign;
namespace http {
struct Response;
}

/// What `Utils::getNextLetter` gives when the level holds no letter.
inline constexpr char kNoLetter = '0';

/// The game-wide services, and the state that passes from one scene to the next. Reach it through `utils()`.
/// Each group of operations has a source file of its own.
class Utils : public WrapperXDelegate {
public:
    /// The one object, made on first use.
    static Utils* sharedUtils();
    /// Destroys it, so that the next use starts from the store again.
    static void purgeUtils();

    // Level ids. The index, 1 to 120, is also the number of the level's node on the world map.

    static constexpr LevelId getLevelId(int world, int num, LevelMode mode) {
        return world * 1000 + num * 10 + digitOf(mode);
    }
    static constexpr int getLevelWorld(LevelId id) { return id / 1000; }
    static constexpr int getLevelNum(LevelId id) { return id / 10 - getLevelWorld(id) * 100; }
    static constexpr LevelMode getLevelMode(LevelId id) { return LevelMode{id % 10}; }
    static constexpr int getLevelIndex(LevelId id) {
        return (getLevelWorld(id) - 1) * kLevelsPerWorld + getLevelNum(id);
    }
    static constexpr LevelId levelAt(int index, LevelMode mode) {
        return getLevelId((index - 1) / kLevelsPerWorld + 1, (index - 1) % kLevelsPerWorld + 1, mode);
    }

    // Stars, progression and the start of a level (UtilsLevels.cpp)

    static int getStarsForLevel(LevelId id);
    /// Stores the better of the new and the old result, and returns it.
    static int setStarsForLevel(LevelId id, int stars);
    /// The index of the first level of that mode without a star; at most 120.
    static int getMaxLevel(LevelMode mode);
    /// The stars of all runner ids (bit 1) and all maze ids (bit 2).
    static int getNumStars(int modeMask);
    /// Whether the level exists yet.
    static bool levelReady(LevelId id);
    /// Whether the card shop comes before the level.
    static bool hasShop(LevelId id);

    /// Where the Next button leads: along the road, or along a row of buildings and back to where it branched off.
    LevelId getNextLevelId(LevelId id) const;
    bool hasBuilding(int node) const;
    /// Whether the node's building may be entered.
    bool playableAltLevel(int node) const;
    /// Whether the node's building is a chest that has been opened.
    bool bonusAlreadyCollected(int node) const;
    /// What the id is played as: its mode, or for a building what is in it.
    LevelMode kindOfLevel(LevelId id) const;
    /// Stores the id as the current level, starts it, and returns its kind. A chest changes no scene: it opens on
    /// `host`, and closing it leads to the main menu when `backToMenu` is set.
    LevelMode startLevel(LevelId id, Node& host, bool backToMenu);

    // Cards (UtilsCards.cpp)

    /// Reads the card table, and hands a new player the starter cards.
    void initLevelUp();
    /// 0 when the card is not owned.
    static int getCardLevel(int id);
    /// Saves the level and returns it. Stores nothing for `kNoCard`.
    static int setCardLevel(int id, int level);
    /// The table's row with its level up to date, or null.
    CardDetails* getCard(int id);
    /// A card that can still be raised, common ones more often; `kNoCard` when there is none.
    int getRandomBox() const;
    /// Opens a box: draws `count` times, raising and saving each card. Gives their records, fewer when cards run out.
    std::vector<ItemRecord> awardCards(int count);
    /// An owned card that is dealt for the mode and not excluded; `kNoCard` when there is none.
    int getRandomCard(int modeMask, const std::vector<int>& exclude);
    /// Empties the stored slots of the current mode, so that its next card shop deals anew.
    void clearSlotCards() const;
    void cleanCurCards() { currentCards.clear(); }
    /// Chooses a card for the coming level.
    void addCurCards(int id) { currentCards.push_back(id); }
    /// The power of a card that is owned and chosen for this level; -1 for any other.
    int hasCard(Card card);
    int hasCard(const std::string& id);
    /// The same, with 0 for any other.
    int cardBonus(Card card);

    // The catalogue (UtilsCatalogue.cpp)

    /// The record of a card or a shop item, in the current language; empty for an unknown id.
    ItemRecord getItem(int id);
    /// The diamonds in a real-money pack; 0 for an unknown product.
    static int iapAmount(const std::string& productId);
    static std::string iapPrice(const std::string& productId);
    /// There is no store to buy from, so no purchase ever starts.
    static bool iapStart(const std::string& /*productId*/) { return false; }
    /// The stem of the hero's frame names; see also `costumeFrame`.
    std::string getCostumeName() const { return costumeName(currentCostume); }

    // Achievements (UtilsAchievements.cpp)

    /// Rebuilds `achievements` from the store, in the current language.
    void initAchievements();
    /// Marks the achievements that have been earned as reached, and gives those not yet claimed.
    std::vector<ItemRecord> getActivatedAchivements();
    /// Stores the achievement as reached; false when the record says that it is claimed.
    static bool activateAchievement(const ItemRecord& record);
    /// Counts a stunned chaser.
    static void addStun();

    // The word hunt (UtilsWordHunt.cpp)

    /// The letter that a level should hold, or `kNoLetter`. Each letter of a word is rarer than the one before.
    char getNextLetter(LevelMode mode) const;
    /// Adds the next letter to those found; true when that finishes the word.
    bool takeNextLetter(LevelMode mode);
    /// Starts the next word.
    static void completeWord();
    /// The word that follows the one found; empty while that is unfinished.
    static std::string getRandomWord();

    // Music and effects, heeding the player's switches (UtilsAudio.cpp)

    /// Returns whether music is on.
    bool playMusic(std::string_view name, bool loop);
    bool playLevelMusic(LevelId id, bool loop);
    /// Pauses the music.
    static bool stopMusic();
    /// `audio::kNoEffect` when sound is off.
    static audio::EffectId playSound(std::string_view name, bool loop = false);
    /// Plays an effect once; false when there is no name or sound is off.
    static bool playSound2(const char* name);
    static bool stopSound(audio::EffectId effect);
    static bool stopAllSound();

    // Sheets, animations, labels and packed images (UtilsPictures.cpp)

    /// Swaps the loaded sheets for those of a kind of screen; free when they are loaded already.
    void updateTextures(SheetKind kind);
    /// Starts decoding those sheets on other cores, side by side, ahead of `updateTextures`, which puts them on the
    /// card. Quick, but the decoded pictures wait in memory meanwhile.
    static void preloadTextures(SheetKind kind);
    /// Loads those sheets ahead of `updateTextures` one at a time, each put on the card a strip a frame, while another
    /// screen still shows: slower, but holding little memory besides the textures.
    static void loadTexturesInBackground(SheetKind kind);
    static bool isLoadingTexturesInBackground();
    /// Frames `first` to `last` of a pattern such as "zorv_run_%02d.png". Unknown frames are reported and skipped.
    static Ref<Animation> loadAnim(std::string_view nameFormat, int first, int last, float delay, int loops = 1,
                                   bool restoreFrame = false);
    static Ref<Animation> loadAnim(const std::vector<std::string>& frameNames, float delay, int loops = 1,
                                   bool restoreFrame = false);
    /// A label in a given font. Screens use `makeLabel`.
    Ref<Label> createWithTTF(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions,
                             HAlign horizontal, VAlign vertical) const;
    /// A sprite of the image in bytes `begin` up to `end` of a file, decoded once for each `cacheKey`.
    /// Null for an empty path, and without a picture when the bytes are no image.
    static Ref<Sprite> getData(const std::string& path, long begin, long end, const std::string& cacheKey);

    // Cross-promotion (UtilsPromotion.cpp)

    /// Asks `url` for a game to promote, fetches its icon and then sends `events::kPromoIconUpdated`.
    static void handleJson(const std::string& url);
    static void onHttpRequestCompleted(const http::Response& response);

    // Small services (Utils.cpp)

    /// Whether to act on a click: false within 0.1 s of the last one accepted.
    static bool clickDelayer();
    /// From `a` to `b`, both included.
    static int randVal(int a, int b);
    /// Seconds since 1970.
    static double hiresTime();
    /// Whole seconds since 2000 began in local time.
    static int lowresTime();
    /// Today's number, counting every year as 366 days.
    static int getDaysFrom1900();
    /// Writes a debug line with the time.
    [[gnu::format(printf, 1, 2)]] static void DebugFile(const char* pattern, ...);
    /// Play costs no energy: this only keeps the stored energy within its slots, and returns what was stored.
    static int changeEnergy(int delta);
    /// The runner's theme.
    static int getCurrentLevel();
    static void setCurrentLevel(int theme);
    void setTutorialFreeze(bool on) { tutorialFreeze = on; }
    bool isTutorialFreeze() const { return tutorialFreeze; }
    /// Analytics events end here; nothing is sent or recorded.
    static void sendFlurry(std::string_view /*event*/, const EventParameters& /*parameters*/ = {}) {}
    static void closeFlurry() {}

    /// Two letters; set by every text lookup.
    std::string languageCode;
    /// The music last asked for, played or not.
    std::string currentMusic;
    int lastRunMeters = 0;
    Costume currentCostume = Costume::Mippo;
    /// The mode digit of the level being entered or just played.
    LevelMode currentMode = LevelMode::None;
    SheetKind textureKind = SheetKind::None;
    int lastLevelWon = 0;
    /// The mode in which the last letter was taken.
    LevelMode letterMode = LevelMode::None;
    /// By node, filled by the world map: the last node of the row of buildings that goes on from here; 0 for none.
    std::array<int, kLevelCount + 1> mapAltPath{};
    /// By node, filled by the world map: what its building holds.
    std::array<LevelMode, kLevelCount + 1> mapNodeKind{};
    /// Set it to 0 to have the next click accepted at once.
    double lastClickTime = 0;
    /// The runner stands still for a hint.
    bool tutorialFreeze = false;
    std::vector<ItemRecord> achievements;
    std::vector<CardDetails> cards;
    /// The ids of the cards chosen for the coming level.
    std::vector<int> currentCards;

private:
    void collectChest(LevelId id, Node& host, bool backToMenu);
};

inline Utils& utils() { return *Utils::sharedUtils(); }

}  // namespace mippo
