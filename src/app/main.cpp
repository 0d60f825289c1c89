#include "app/GameApplication.h"
#include "engine/platform/Desktop.h"

int main() { return mippo::runOnDesktop(mippo::startGame, mippo::stopGame); }
