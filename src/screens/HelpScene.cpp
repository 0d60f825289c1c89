/*
 * Shows the help as a pile of pages, each a picture that spins in from the edge of the window and
 * a text on a box near the bottom. The constructor makes the pictures and labels of all pages up
 * front, unseen, and brings in the first. After that each tap raises pageCounter, which indexes
 * kPages, pagePictures and pageLabels alike, so the three must keep the same order and length. A
 * tap on the last page reports completion and closes the screen, while the back button and the
 * back key leave early through closeIntro.
 */
#include "screens/HelpScene.h"

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

// The order in kPages is the order of showing, and `picture` only picks the file: the first page
// has 9 and so takes help09.png.
struct Page {
    int picture;
    TextId text;
    /// The side or corner that the picture comes from.
    Vec2 from;
    /// Where it comes to rest, counted from the middle of the window.
    Vec2 rest;
    /// How far to the right of `from` it really starts.
    float shift = 0;
};

using namespace anchor;

// clang-format off
constexpr Page kPages[] = {
    // The maze
    {9,  {"0210", "Use your finger to guide Mippo! Help him pick up all of the big red cheese!"}, kBottomLeft, {0, 0}},
    {10, {"0211", "Avoid the traps and watch out for the oil spots!"},      kTopRight,    {-137, -32}},
    {11, {"0222", "The flashing mouse holes will transport you!"},          kLeft,        {-280, -68}},
    {12, {"0213", "Hide behind the vases and plants!"},                     kRight,       {-51, 61}},
    {13, {"0214", "Pick up the clock to get more time!"},                   kTopLeft,     {117, 49}},
    {14, {"0223", "Avoid Zorv and his friends!"},                           kBottomRight, {-130, -48}},
    {15, {"0216", "Hint: Zorv can't see you when you are behind him!"},     kTop,         {13, 124}},
    {16, {"0224", "The pepper will make Mippo run faster!"},                kBottom,      {29, 73}},
    {17, {"0218", "Zorv is not alone! His friends are now helping him!"},   kTopRight,    {-158, 39}},
    {18, {"0219", "Hint: If Zorv hits a wall, he is stunned for a while!"}, kBottomLeft,  {147, -12}},
    // The runner
    {0,  {"0200", "Swipe up to jump over obstacles and collect bonuses!"},              kTopLeft,     {85, 86}},
    {1,  {"0201", "Swipe down to slide under obstacles. You have 3 lives!"},            kTopRight,    {-41, -23}},
    {2,  {"0202", "Destroy some obstacles by tapping on them or just jump over them."}, kLeft,        {217, -74}},
    {3,  {"0203", "Swipe right to accelerate and avoid the falling obstacles."},        kRight,       {-228, -47}},
    {4,  {"0204", "Jump over the table or you'll lose a life."},                        kTopLeft,     {244, 30}},
    {5,  {"0205", "Jump over the holes in the floor."},                                 kBottomRight, {-93, 180}},
    {6,  {"0206", "Accelerate to avoid the red bomb."},                                 kTop,         {-215, 46}},
    {7,  {"0207", "Avoid the red switch or a rocket will target you!"},                 kBottomLeft,  {215, -46}},
    {8,  {"0208", "Swipe to destroy the sign post"},                                    kBottomRight, {-185, -76}},
    // Match-three
    {19, {"0225", "Get away from Zorv by matching at least 3 blocks of the same color. "
                  "The faster you match, the faster you get away!"}, kBottomLeft, {185, 76}, 400},
};
// clang-format on

constexpr int kPageCount = std::size(kPages);
// Both the distance beyond the window's edges for the pictures' starts and the depth below the
// bottom edge at which the text box hides.
constexpr float kOffScreen = 200;
constexpr float kTextY = 80;

}  // namespace

HelpScene::HelpScene() {
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Sky));
    const MenuItem* back = addBackButton(*addChild(make<Menu>(), 1), [this] { closeIntro(); });
    addTitle(*this, LocalizedString("0103", "HELP"), 36, *back)->setZ(1);
    addPages();

    listenToBackKey([this] { closeIntro(); });
    listenToTouches({.ended = [this](const Touch&) { turnPage(); }});
    // The first text needs no fade, as it rides into view on the box. The other labels stay at
    // opacity 0 until turnPage reaches them.
    pageLabels.front()->setOpacity(255);
    throwInPicture();
    textBox->run(moveTo(0.2f, {textBox->x(), kTextY}));
}

void HelpScene::addPages() {
    for (const Page& page : kPages) {
        // A component of 0 in `from` gives -200, 1 gives 200 beyond the far edge and 0.5 the
        // middle. With a shift of 400, an x component of 0 starts at 200 instead.
        const Vec2 start{std::lerp(-kOffScreen, width() + kOffScreen, page.from.x) + page.shift,
                         std::lerp(-kOffScreen, height() + kOffScreen, page.from.y)};
        pagePictures.push_back(addSprite(*this, format("help%02d.png", page.picture), start));
        pagePictures.back()->setVisible(false);
    }

    textBox = addSprite(*this, "box_text.png", {width() / 2, -kOffScreen});
    textBox->setOpacity(200);
    for (const Page& page : kPages) {
        pageLabels.push_back(textBox->addChild(
            makeLabel(localized(page.text), {.size = 28, .box = {660, 110}, .position = textBox->size().centre()})));
        pageLabels.back()->setOpacity(0);
    }
}

void HelpScene::throwInPicture() {
    // Truncating keeps the resting places on whole points: in a window 1137 wide the middle is
    // 568, so a rest x of -137 ends at 431. The 720 degrees are two full turns, which leave the
    // picture upright.
    const Vec2 middle{std::trunc(width() / 2), std::trunc(height() / 2)};
    pagePictures[pageCounter]->setVisible(true);
    pagePictures[pageCounter]->run(spawn(moveTo(0.5f, middle + kPages[pageCounter].rest), rotateBy(0.5f, 720)));
}

void HelpScene::turnPage() {
    ++pageCounter;
    Utils::playSound("sfx_jump_start.mp3");
    if (pageCounter == kPageCount) {
        Utils::sendFlurry("MainHelpCompleted", {{"value", std::to_string(kPageCount)}});
        closeScreen();
    }
    // Taps that still arrive after the close go on raising the counter. They must stop here,
    // before it is used as an index, and the equality test above keeps them from reporting
    // completion twice.
    if (pageCounter >= kPageCount) return;

    throwInPicture();
    // Taps can come faster than these finish.
    pageLabels[pageCounter - 1]->stopAllActions();
    pageLabels[pageCounter - 1]->run(fadeOut(0.3f));
    pageLabels[pageCounter]->run(fadeIn(0.3f));
    // A quick tap can catch the box halfway. Dropping the old sequence lets the new one start from
    // wherever the box is, without two moves pulling at it.
    textBox->stopAllActions();
    textBox->run(sequence(moveTo(0.2f, {textBox->x(), -kOffScreen}), moveTo(0.2f, {textBox->x(), kTextY})));
}

bool HelpScene::closeIntro() const {
    // A refused click neither reports nor closes. The value sent below counts from 0, so leaving
    // on the third page sends "2".
    if (!Utils::clickDelayer()) return false;
    Utils::sendFlurry("MainHelpBack", {{"value", std::to_string(pageCounter)}});
    closeScreen();
    return true;
}

}  // namespace mippo
