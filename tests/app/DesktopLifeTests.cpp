#include <filesystem>
#include <functional>

#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

/// The first of the cards that a new player is given, which the launch stores without saving it.
const keys::Number kFirstCard = keys::cardLevel(713);

struct Ending {
    const char* name;
    std::function<void()> end;
    int status;
    const char* said;
};

// A fresh game is given its first cards at launch, and saves them only when it ends.
TEST_F(WindowTest, HoweverTheWindowGoesTheGameEndsAsAQuitDoesAndSavesWhatIsUnsaved) {
    const Ending endings[] = {
        {"a close", [this] { closeWindow(); }, 0, ""},
        {"the display gone", [this] { stopDisplay(); }, 1, "Mippo ends: the display has gone away\n"},
        {"the display gone while hidden",
         [this] {
             xdotool("windowunmap");
             stopDisplay();
         },
         1, "Mippo ends: the display has gone away\n"},
        {"the window destroyed", [this] { xdotool("windowclose"); }, 1, "Mippo ends: its window was destroyed\n"},
        {"the connection killed", [this] { xdotool("windowkill"); }, 1, "Mippo ends: the display has gone away\n"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        std::filesystem::remove_all(data.path("mippo"));
        startDisplay("1280x720");
        Process game(onDesktop(builtFile("mippo")));
        xdotool("sleep 0.5");
        ending.end();

        EXPECT_EQ(game.waitForExit(), ending.status);
        EXPECT_EQ(game.output(), ending.said);
        Store saved;
        saved.open(data.path("mippo/save.db"));
        EXPECT_EQ(saved.get(kFirstCard), 1);
    }
}

}  // namespace
}  // namespace mippo
