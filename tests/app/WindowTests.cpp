/*
 * Runs a probe program and the game as real processes on a display that the test starts at a
 * chosen size, and judges them by output, exit code and the files they leave. Input goes in only
 * after a waited-for line shows that the program is up, since a click sent sooner could find no
 * window.
 */
#include <csignal>

#include "engine/io/Files.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

TEST_F(WindowTest, TheMouseIsAFingerAtAnyWindowSizeAndEscapeIsBack) {
    startDisplay("1280x800");
    Process probe(onDesktop(probeProgram));
    ASSERT_TRUE(probe.waitForOutput("ready 1024x640")) << probe.output();

    // The window is 960 x 600 pixels.
    xdotool("mousemove --window %1 75 525 mousedown 1 mousemove --window %1 750 150 mouseup 1");
    // The probe counts in its own 1024 x 640 units from the bottom left, so the scale is 960 /
    // 1024 = 0.9375: x is 75 / 0.9375 = 80, and y is 640 - 525 / 0.9375 = 80.
    EXPECT_TRUE(probe.waitForOutput("touch 80,80 to 800,480")) << probe.output();
    // Half size, with a bar of 100 pixels above and below.
    xdotool("windowsize --sync %1 512 520 mousemove --window %1 100 370 click 1");
    // At half scale the picture is 320 pixels high in a window of 520. The click at y 370 is 270
    // into the picture, or 540 units down, which is 100 from the bottom.
    EXPECT_TRUE(probe.waitForOutput("touch 200,100 to 200,100")) << probe.output();
    xdotool("windowfocus --sync");
    outputOf(onDesktop("xdotool key a Escape"));
    EXPECT_TRUE(probe.waitForOutput("back\n")) << probe.output();

    closeWindow();
    EXPECT_EQ(probe.waitForExit(), 0);
    // The exact ending also proves that the key a printed nothing between the touch and the back.
    EXPECT_THAT(probe.output(), testing::EndsWith("200,100\nback\nexit\n"));
}

TEST_F(WindowTest, HidingIsTheBackgroundAndSigtermStillEndsItCleanly) {
    startDisplay("1280x720");
    Process probe(onDesktop(probeProgram));
    ASSERT_TRUE(probe.waitForOutput("ready"));
    // The last step waits for both words in a row, because "background" alone is already in the
    // output from the first step.
    for (const auto& [step, heard] : {std::pair{"windowunmap", "background\n"},
                                      {"windowmap", "foreground\n"},
                                      {"windowunmap", "foreground\nbackground\n"}}) {
        xdotool(step);
        ASSERT_TRUE(probe.waitForOutput(heard)) << probe.output();
    }
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_THAT(probe.output(), testing::EndsWith("exit\n"));
}

TEST_F(WindowTest, AnOddDisplayStillGetsAShapeThatTheLayoutsFit) {
    // At a height of 640 these displays' own shapes would be about 2276 and 360 wide; the expected
    // widths are held to 1400 and 854.
    for (const auto& [display, ready] : {std::pair{"2560x720", "ready 1400x640"}, {"720x1280", "ready 854x640"}}) {
        startDisplay(display);
        const Process probe(onDesktop(probeProgram));
        EXPECT_TRUE(probe.waitForOutput(ready)) << probe.output();
    }
}

TEST_F(WindowTest, TheGameStartsOnAGarbageSaveWithoutASoundCardAndClosesCleanly) {
    const std::string garbage(3000, '?');
    data.write("mippo/save.db", garbage);
    startDisplay("1280x720");
    Process game(onDesktop("SDL_AUDIODRIVER=none " + builtFile("mippo")));
    ASSERT_TRUE(game.waitForOutput("No audio device")) << game.output();
    xdotool("mousemove --window %1 480 270 click 1 sleep 0.3");
    closeWindow();

    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    EXPECT_EQ(files::readText(data.path("mippo/save.db.damaged")), garbage);
    EXPECT_THAT(files::readText(data.path("mippo/save.db")).value(), testing::StartsWith("SQLite"));
}

TEST_F(WindowTest, TheLauncherSaysInOneLineWhyItCannotStart) {
    // This has to run before startDisplay, while there is no display to find.
    expectOneLineOfFailure(builtFile("mippo"), "no display");

    startDisplay("640x480");
    expectOneLineOfFailure("SDL_VIDEO_EGL_DRIVER=absent.so " + builtFile("mippo"), "OpenGL ES 2");

    const std::string strayCopy = "'" + data.path("stray") + "'";
    outputOf("cp " + builtFile("mippo") + " " + strayCopy);
    expectOneLineOfFailure(strayCopy, "assets is missing");
}

}  // namespace
}  // namespace mippo
