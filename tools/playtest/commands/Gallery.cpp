/*
 * Takes a screenshot of each wanted picture, one child process apiece. Registered pictures are
 * joined by short scripts made from the openers marked for the gallery, the names are filtered,
 * and `runJobs` then calls `take` in the children. The path that `take` returns becomes the rest
 * of the job's line.
 */
#include "playtest/commands/Jobs.h"
#include "playtest/driver/Script.h"

namespace mippo::playtest {
namespace {

std::vector<Picture> allPictures() {
    std::vector<Picture> pictures = registry<Picture>();
    for (const Opener& opener : registry<Opener>()) {
        if (opener.inGallery) pictures.push_back({opener.name, "open " + opener.name + "\nwait 2"});
    }
    return pictures;
}

std::string take(const Picture& picture, const std::string& folder, const Options& options) {
    Driver driver(options);
    // The script runs before `arrange`, so `arrange` works on the screen that the script has
    // reached. Either may be missing.
    if (!picture.script.empty()) runScript(driver, picture.script);
    if (picture.arrange) picture.arrange(driver);
    std::string path = folder + "/" + picture.name + ".png";
    driver.saveScreenshot(path);
    return path;
}

bool gallery(const Options& options, const Arguments& arguments) {
    if (arguments.empty()) throw Failure("gallery takes a folder");
    const std::string& folder = arguments.front();
    const auto isWanted = [&](const std::string& name) {
        // The folder alone means every picture. With "out Map", a picture called "MapScene" is
        // kept and "MenuScene" is not.
        return arguments.size() == 1 || std::any_of(arguments.begin() + 1, arguments.end(),
                                                    [&](const std::string& start) { return name.starts_with(start); });
    };

    std::vector<Job> jobs;
    for (const Picture& picture : allPictures()) {
        if (!isWanted(picture.name)) continue;
        // The picture and folder are captured by value, because the list being looped over is gone
        // by the time the jobs run.
        jobs.push_back({picture.name, [picture, folder](const Options& own) { return take(picture, folder, own); }});
    }
    if (jobs.empty()) throw Failure("no picture's name starts like that");
    return runJobs(options, jobs);
}

const Register kEntries{Command{"gallery", "DIR [NAME...]", "a PNG of every screen, alert and mode", gallery}};

}  // namespace
}  // namespace mippo::playtest
