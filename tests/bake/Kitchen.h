#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "bake/core/Bake.h"
#include "bake/core/Files.h"
#include "bake/picture/Picture.h"

namespace mippo::bake {

/// A content folder of the test's own, to fill and bake.
class Kitchen : public testing::Test {
protected:
    void put(const fs::path& source, std::string_view text) const { writeFile(folders.content / source, text); }

    void putSvg(const fs::path& source, int width, int height, const std::string& body) const {
        put(source, "<svg width='" + std::to_string(width) + "' height='" + std::to_string(height) + "'>\n" + body +
                        "\n</svg>");
    }

    /// Runs the sheet, picture and copy steps, and returns the progress that they printed.
    std::string bakeArt() const {
        std::vector<Job> jobs = planAll(folders);
        std::erase_if(jobs, [](const Job& job) {
            return !job.name.starts_with("sheet ") && !job.name.starts_with("picture ") && job.name != "data";
        });
        std::ostringstream progress;
        bake(folders, jobs, progress);
        return progress.str();
    }

    /// What stops the bake; empty when nothing does.
    std::string complaint() const {
        try {
            bakeArt();
        } catch (const Error& error) {
            return error.what();
        }
        return {};
    }

    ScratchFolder scratch;
    Folders folders{scratch / "content", scratch / "assets", scratch / "cache"};
};

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kClear{};

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << box.width << 'x' << box.height << " at " << box.x << ',' << box.y;
}

}  // namespace mippo::bake
