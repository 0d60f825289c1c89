#pragma once

#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"
#include "match3/board/Cell.h"

namespace mippo {

/// What a tile takes with it when it explodes.
enum class SpecialKind {
    Plain = 0,
    HorizontalStripe = 1,  ///< Its row.
    VerticalStripe = 2,    ///< Its column.
    Bomb = 3,              ///< The square around it.
    ColourBomb = 4,        ///< Every tile of the hue that it has adopted.
};

constexpr bool isStripe(SpecialKind kind) {
    return kind == SpecialKind::HorizontalStripe || kind == SpecialKind::VerticalStripe;
}

/// What a swap of two special tiles asks of the next wave. The pair codes go on one tile of the pair, and the wave
/// hands out the line blasts.
enum class ComboCode {
    None = 0,
    RowBlast = 1,
    ColumnBlast = 2,
    CrossBlast = 5,
    BombAndStripe = 11,
    TwoStripes = 12,
    TwoBombs = 13,
    ColourBombAndPlain = 14,
    ColourBombAndStripe = 15,
    ColourBombAndBomb = 16,
    TwoColourBombs = 17,
};

/// Hues run from 1 to this, one for each food.
inline constexpr int kHueCount = 6;
/// That of a colour bomb, until it adopts one.
inline constexpr int kNoHue = 0;

/// One tile of the match-three board. It knows how to look; the rules are the board's.
class CandySprite : public Sprite {
public:
    /// The only animation slot that is ever filled.
    static constexpr int kExplosion = 0;

    static Ref<CandySprite> createCandy(int hue, SpecialKind kind) { return make<CandySprite>(hue, kind); }
    CandySprite(int hue, SpecialKind kind) { initCandy(hue, kind); }

    /// Makes it a fresh tile of that hue and kind.
    void initCandy(int newHue, SpecialKind newKind);
    /// Brings the picture and the explosion into line with `hue` and `kind`, which alone change nothing on screen.
    void updateLayout();
    void updateSpecial(SpecialKind newKind);

    /// Plays the slot's animation in place of any other; an empty slot plays nothing.
    void startAnim(int slot);
    void startAnimSequence(int slot, int nextSlot);
    /// 0 for an empty slot.
    float getAnimDuration(int slot) const;
    /// Runs a move in place of the one under way, as two at once would add up and miss the cell.
    void travel(const Ref<Action>& move);
    /// Gives the tile up, which takes it off its board.
    void onDestroy() { removeFromParent(); }

    int hue = kNoHue;
    SpecialKind kind = SpecialKind::Plain;
    ComboCode combo = ComboCode::None;
    /// Tiles match when their masks share a bit. A colour bomb has none, whatever hue it adopts.
    int colourMask = 0;
    Cell cell;
    /// Seconds from the start of a wave until the ray that caught this tile reaches it.
    float explodeDelay = 0;

private:
    Animation* animationIn(int slot) const { return slot == kExplosion ? explosion_.get() : nullptr; }

    Ref<Animation> explosion_;
};

}  // namespace mippo
