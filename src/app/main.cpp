/*
 * Hands the store its holdsNumber test first, then runs the game between its hooks.
 */
#include "app/GameApplication.h"
#include "engine/io/Store.h"
#include "engine/platform/Desktop.h"
#include "services/Keys.h"

int main() {
    mippo::store.setNumberNames(mippo::keys::holdsNumber);
    return mippo::runOnDesktop(mippo::startGame, mippo::stopGame);
}
