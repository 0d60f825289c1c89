/*
 * Ties each character that stands for an object to its code in the grid file, its role in the
 * rules and its preview image. The maze parser looks characters up here and keeps pointers into
 * the table, which stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace mippo::bake {

/// What the rules of a maze need to know about an object.
enum class Role { SmallCheese, BigCheese, Exit, Tube, Bonus, Hideout, Deadly, Hazard, Mippo, Patroller, Ghost };

// The code must not be 0, which the grid file uses for a cell without an object.
struct ObjectKind {
    char symbol;
    int code;  ///< As the game reads it from the grid file.
    Role role;
    std::string_view name;
    std::string_view frame;  ///< What stands for it in a preview.
};

// A symbol may appear once, as the first match wins. '#', '=', '~' and the space describe ground,
// and a line with ':' is read as a setting, so none of these can be a symbol. A lower-case letter
// used here, such as 'v', is no longer free to name a waypoint.
inline constexpr ObjectKind kLegend[] = {
    {'.', 101, Role::SmallCheese, "small cheese", "cheese.png"},
    {'@', 102, Role::BigCheese, "big cheese", "bigcheese.png"},
    {'E', 103, Role::Exit, "exit", "Door_Up.png"},
    {'1', 104, Role::Tube, "green tube", "TubeGreen_Up.png"},
    {'2', 105, Role::Tube, "blue tube", "TubeBlue_Up.png"},
    {'3', 106, Role::Tube, "red tube", "TubeRed_Up.png"},
    {'4', 107, Role::Tube, "yellow tube", "TubeYellow_Up.png"},
    {'T', 130, Role::Bonus, "clock", "time.png"},
    {'P', 131, Role::Bonus, "pepper", "pepper.png"},
    {'H', 132, Role::Bonus, "heart", "heart.png"},
    {'L', 133, Role::Bonus, "letter", "dice_a.png"},
    {'D', 134, Role::Bonus, "dog", "dog.png"},
    {'A', 135, Role::Bonus, "hat", "hat.png"},
    {'V', 136, Role::Hideout, "vase", "vase.png"},
    {'Y', 137, Role::Hideout, "plant", "plant.png"},
    {'X', 138, Role::Deadly, "trap", "trap.png"},
    {'%', 139, Role::Hazard, "oil", "oil.png"},
    {'O', 140, Role::Deadly, "hole", "hole.png"},
    {'*', 141, Role::Hazard, "spikes", "spikes3.png"},
    {'+', 142, Role::Hazard, "spikes", "spikes1.png"},
    {'^', 153, Role::Hazard, "arrow launcher", "Arrow_Up_Off.png"},
    {'>', 154, Role::Hazard, "arrow launcher", "Arrow_Right_Off.png"},
    {'<', 155, Role::Hazard, "arrow launcher", "Arrow_Left_Off.png"},
    {'v', 156, Role::Hazard, "arrow launcher", "Arrow_Down_Off.png"},
    {'M', 200, Role::Mippo, "Mippo", "classic_mippo_walk_down_01.png"},
    {'Z', 201, Role::Patroller, "Zorv", "classic_zorv_idle_down_01.png"},
    {'C', 202, Role::Patroller, "cat", "classic_cat_idle_down_01.png"},
    {'G', 203, Role::Ghost, "ghost", "classic_ghost_down_01.png"},
    {'R', 204, Role::Patroller, "robot", "classic_robot_walk_down_01.png"},
};

/// The kind that a character of the grid stands for, or null.
constexpr const ObjectKind* findKind(char symbol) {
    // Usable in constant expressions; at run time it is a plain search through a short table.
    for (const ObjectKind& kind : kLegend) {
        if (kind.symbol == symbol) return &kind;
    }
    return nullptr;
}

}  // namespace mippo::bake
