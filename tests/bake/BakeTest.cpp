/*
 * Bakes small content folders through the fixture and checks what the baker redoes, removes,
 * repeats and refuses. Most tests call bakeArt, whose returned progress names the jobs that ran,
 * so an empty string means that everything was up to date. The cache and the assets last from one
 * bake to the next within a test, which makes the order of edits and bakes matter. The final test
 * needs no folder: it checks how outside programs are run and how their failures are reported.
 */
#include <gmock/gmock.h>

#include "bake/Kitchen.h"
#include "bake/core/Program.h"

namespace mippo::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Baking = Kitchen;

// The dot in a-0 is drawn from a part in another folder, so the baker has to follow the link from
// sheet to part to know that a-0 is stale when only the part changes.
TEST_F(Baking, RedoesOnlyWhatChanged) {
    putSvg("art/parts/dot.svg", 4, 4, "<rect id='dot' width='4' height='4' fill='#FF0000'/>");
    putSvg("art/a-0/dot.svg", 4, 4, "<use href='parts/dot.svg#dot'/>");
    putSvg("art/a-0/bar.svg", 8, 2, "<rect width='8' height='2'/>");
    putSvg("art/b-0/square.svg", 4, 4, "<rect width='4' height='4'/>");
    bakeArt();
    EXPECT_EQ(bakeArt(), "");

    const std::string before = readFile(folders.assets / "a-0.webp");
    const std::size_t cachedBefore = filesBelow(folders.cache).size();
    putSvg("art/parts/dot.svg", 4, 4, "<rect id='dot' width='4' height='4' fill='#00FF00'/>");
    EXPECT_EQ(bakeArt(), "[bake 1/1] sheet a-0\n");
    EXPECT_NE(readFile(folders.assets / "a-0.webp"), before);
    // Only the dot is drawn anew, as the bar's frame comes from the cache. Entries for the old red
    // dot stay, so the count grows by two.
    EXPECT_EQ(filesBelow(folders.cache).size(), cachedBefore + 2) << "one frame and its sheet";

    fs::remove(folders.assets / "b-0.webp");
    EXPECT_EQ(bakeArt(), "[bake 1/1] sheet b-0\n");
    // No remaining source has changed here; the shorter list of frames alone must make the sheet
    // stale.
    fs::remove(folders.content / "art/a-0/bar.svg");
    EXPECT_EQ(bakeArt(), "[bake 1/1] sheet a-0\n");
}

TEST_F(Baking, RemovesAssetsWhoseSourceIsGone) {
    put("data/levels/one.csv", "1");
    putSvg("art/pictures/maps/old.svg", 2, 2, "");
    bakeArt();
    EXPECT_EQ(filesBelow(folders.assets),
              (std::vector{folders.assets / "levels/one.csv", folders.assets / "maps/old.png"}));
    fs::remove(folders.content / "art/pictures/maps/old.svg");
    bakeArt();
    EXPECT_EQ(filesBelow(folders.assets), std::vector{folders.assets / "levels/one.csv"});
}

TEST_F(Baking, GivesTheSameBytesFromScratch) {
    // The sizes repeat after 28 frames, so f0 and f28 are both 5 x 5, and f1 and f29 both 6 x 6.
    // Ordering by size alone would leave ties, which must fall the same way in each bake.
    for (int i = 0; i < 30; ++i) {
        putSvg("art/a-0/f" + std::to_string(i) + ".svg", 5 + i % 7, 5 + i % 4,
               "<circle r='" + std::to_string(i) + "'/>");
    }
    const auto bakeAfresh = [&] {
        fs::remove_all(folders.assets);
        fs::remove_all(folders.cache);
        bakeArt();
        return readFile(folders.assets / "a-0.plist") + readFile(folders.assets / "a-0.webp");
    };
    EXPECT_EQ(bakeAfresh(), bakeAfresh());
}

TEST_F(Baking, AJobThatFailedHalfWayIsRedoneEvenWhenItsSourceIsPutBack) {
    const std::vector<Job> jobs{{"copy", {}, [](Workbench& bench) {
                                     const std::string text = bench.read("in");
                                     // Writing before the throw is the point: the failed run
                                     // leaves "bad" in the output.
                                     bench.write("out", text);
                                     if (text == "bad") throw Error({"in"}, "is bad");
                                 }}};
    std::ostringstream progress;
    put("in", "good");
    bake(folders, jobs, progress);
    put("in", "bad");
    EXPECT_THROW(bake(folders, jobs, progress), Error);
    put("in", "good");
    // The source now matches the first, successful run again. If that run's record still counted,
    // the job would be skipped and "bad" would stay in the assets.
    bake(folders, jobs, progress);
    EXPECT_EQ(readFile(folders.assets / "out"), "good");
}

TEST_F(Baking, BadSourcesAreNamedWithTheirLine) {
    struct Case {
        const char *file, *text, *complaint;
    };
    // Each text is wrong in one tested way, and some also lack a width. Those expect the complaint
    // about the tag or the link, so these must be found before the size is checked. Several cases
    // are clashes of names: more/dot.svg makes the same dot.png as dot.svg, and the frames 1..2
    // are both called x.
    const Case cases[] = {
        {"art/a-0/x.svg", "<svg>\n<g>\n</svg>", "x.svg:3: "},
        {"art/a-0/x.svg", "<svg/>", "x.svg: <svg> needs a width"},
        {"art/a-0/x.svg", "<svg width='5000' height='1'/>", "x.svg: each side must be"},
        {"art/a-0/x.svg", "<svg>\n<use href='no.svg#a'/></svg>", "x.svg:2: there is no no.svg"},
        {"art/a-0/x.svg", "<svg>\n\n<g fill='url(#no)'/></svg>", "x.svg:3: x.svg has nothing with the id 'no'"},
        {"art/a-0/more/dot.svg", "<svg width='1' height='1'/>", "dot.png is already made by"},
        {"art/a-0/x.rig", "bone a\nanim b\n  c rot 1", "x.rig:3: there is no bone c"},
        {"art/a-0/x.rig", "bone a\nanim b\n  a rot .5:1 .2:3", "x.rig:3: times must rise"},
        {"art/a-0/x.rig", "# A comment\nframes x walk", "x.rig:2: there is no skin, pose or animation walk"},
        {"art/a-0/x.rig", "for a b in 1 2 3\n  bone {a}", "x.rig:1: expected 'for"},
        {"art/a-0/x.rig", "frames x 1..2 draw dot.svg", "x.rig:1: x.png is already made by"},
        {"art/a-0/x.rig", "frames x draw x.rig#x", "x.rig:1: x.rig has no frame 'x'"},
        {"data/a-0.plist", "", "a-0.plist: is made by both"},
    };
    // This good picture stays throughout: the clash cases need its dot.png and the sheet a-0, and
    // one rig draws it.
    putSvg("art/a-0/dot.svg", 4, 4, "<rect width='4' height='4'/>");
    for (const Case& bad : cases) {
        put(bad.file, bad.text);
        EXPECT_THAT(complaint(), HasSubstr(bad.complaint)) << bad.text;
        fs::remove(folders.content / bad.file);
        // A clean bake after each removal shows that a failure leaves nothing behind that could be
        // blamed on the next case.
        EXPECT_EQ(complaint(), "");
    }
}

TEST(Program, ReturnsItsOutputOrBlamesTheSource) {
    // The dollar sign and semicolon come back untouched, so the arguments reach the program
    // without a shell reading them.
    EXPECT_EQ(runProgram({"echo", "$HOME; a"}, {}), "$HOME; a\n");
    const auto failing = [] { runProgram({"sh", "-c", "echo sour >&2; exit 3"}, {"tune.abc", 4}); };
    // The whole message is compared: the source and line given by the caller, the program's name,
    // then what it wrote to its error stream.
    EXPECT_THAT(failing, ThrowsMessage<Error>("tune.abc:4: sh failed:\nsour\n"));
    EXPECT_THROW(runProgram({"no-such-program"}, {}), Error);
}

}  // namespace
}  // namespace mippo::bake
