#pragma once

#include "bake/maze/Room.h"

namespace mippo::bake {

/// A maze that keeps the rules, with its room.
struct Level {
    int world = 0, number = 0;  ///< Both from 1.
    Maze maze;
    Room room;

    /// What the game calls its files: "classic/lev3-0" for the first level of world 3.
    std::string assetStem() const;
};

/// Turns maze sources into levels. It must outlive them, as their rooms point at its images.
class LevelBuilder {
public:
    explicit LevelBuilder(Workbench& bench);

    const RoomImages& images() const { return images_; }

    /// The file's name gives world and number: "03-01.maze". Safe to call from several threads.
    Level build(const std::string& source, const fs::path& file) const;

private:
    RoomImages images_;
    std::map<int, Theme> themes_;
};

/// Every maze source, in playing order.
std::vector<fs::path> mazeSources(const Folders& folders);

}  // namespace mippo::bake
