#pragma once

#include <string>

namespace mippo {

/// The numbers are kept in saves.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Hindi = 13,
    Norwegian = 14,
    Polish = 15,
    Turkish = 16,
    Ukrainian = 17,
    Romanian = 18,
    Bulgarian = 19,
    Belarusian = 20,
    Urdu = 21,
    Burmese = 22,
};

/// What the game asks of its window and GL context; sizes in bits.
struct ViewSettings {
    std::string name;
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// The game as the engine sees it. Destroying it is the game's exit.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window is made.
    virtual ViewSettings viewSettings() const { return {}; }
    /// The window, the store and the assets are ready: put the first scene on stage. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}

    /// The device's language; English when it is none of the known ones.
    static Language currentLanguage();
};

/// The game's start hook: makes the application and owns it. A second call replaces the first application.
using StartHook = Application& (*)();
/// Destroys the application that the start hook made, while the engine still stands.
using StopHook = void (*)();

}  // namespace mippo
