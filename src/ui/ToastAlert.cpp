/*
 * Keeps one toast for the whole game and lends it to the screen that asks. Both show methods go
 * through prepare, which refuses while `showing` is set and otherwise detaches and resets the
 * toast; the caller then adds it to its screen, as showOn does. Closing ends in toastOut, which
 * frees it for the next screen.
 */
#include "ui/ToastAlert.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kShowSeconds = 3;
constexpr Vec2 kPadding{20, 10};

Ref<ToastAlert> instance;

}  // namespace

void ToastAlert::initialize() {
    if (!instance) instance = make<ToastAlert>();
}

void ToastAlert::finalize() {
    if (instance) instance->toastOut();
    null();
}

ToastAlert* ToastAlert::getInstance() { return instance; }
void ToastAlert::null() { instance = nullptr; }

bool ToastAlert::showOn(Node& host, std::string_view text, bool autoClose) {
    initialize();
    // Preparing comes before adding, because prepare takes the toast off any parent it has.
    if (!instance->showToastAlert(text, autoClose)) return false;
    host.addChild(instance, kZ);
    return true;
}

ToastAlert::ToastAlert() {
    menu = addChild(make<Menu>());
    boxItem = addButton(
        *menu, "box_text.png", {}, [this] { closeAlert(); }, anchor::kBottomLeft);
    boxSprite = static_cast<Sprite*>(boxItem->image());
    boxSprite->setOpacity(200);
    setSize(boxSprite->size());
    label = boxItem->addChild(makeLabel("", {.size = 28,
                                             .box = {width() - 2 * kPadding.x, height() - 2 * kPadding.y},
                                             .anchor = anchor::kBottomLeft,
                                             .position = kPadding}));
    // Out of sight below the window: a strip 400 wide rests with its foot at y -600.
    restPosition = {windowSize().width / 2, -1.5f * width()};
    placeAt(restPosition, anchor::kBottom);
}

bool ToastAlert::prepare(std::string_view text, bool autoClose, Vec2 anchor) {
    if (showing) return false;
    removeFromParent();
    stopAllActions();
    // The closing timer runs on the menu, apart from the toast's own slide. One left over from an
    // earlier text would close the new one too soon.
    menu->stopAllActions();
    // The screen that had it last may have paused it along with its other children.
    resume();

    // Set only after removeFromParent, since leaving a running screen calls onExit, which clears
    // the flag.
    showing = true;
    label->setText(text);
    placeAt(restPosition, anchor);
    if (autoClose) menu->runAfter(kShowSeconds, [this] { closeAlert(); });
    return true;
}

bool ToastAlert::showToastAlert(std::string_view text, bool autoClose) {
    if (!prepare(text, autoClose, anchor::kBottom)) return false;
    placedAtPos = false;
    run(moveTo(kSlideSeconds, {restPosition.x, kScreenMargin}));
    return true;
}

bool ToastAlert::showToastAlertAtPos(std::string_view text, bool autoClose, float y, Vec2 anchor) {
    if (!prepare(text, autoClose, anchor)) return false;
    placedAtPos = true;
    setY(y);
    return true;
}

void ToastAlert::closeAlert() {
    if (!Utils::clickDelayer() || !showing) return;
    if (placedAtPos) return toastOut();
    stopAllActions();
    // `showing` stays true during the slide, so nobody can borrow the toast until toastOut has
    // run.
    run(sequence(moveTo(kSlideSeconds, restPosition), call([this] { toastOut(); })));
}

void ToastAlert::toastOut() {
    showing = false;
    removeFromParent();
}

}  // namespace mippo
