#pragma once

#include <functional>
#include <string>

namespace engine::sdl {

class ImageLibrary;
class TextLibrary;

// The run's picture and text libraries. A window's run opens them on a
// thread of its own while the window shows its first frame; their first use
// waits for that, and a run that never started it (a headless one, a test)
// opens them there and then. Like the libraries themselves, which the process
// loads once, the tables are the process's: every renderer, texture cache and
// thread of the run shares them.
class MediaLibraries {
public:
    // Opens both libraries on a thread of its own, after running `first`
    // there (another library to open: the dynamic loader opens one library
    // at a time, and a thread started while it is at work waits for it, so
    // one thread does all the opening). Opens them once a process: later
    // calls only run `first` on a thread.
    static void OpenInBackground(std::function<void()> first = {});

    // The picture library, waiting for it if needed; nullptr when it could
    // not be opened (Failure() says why). Safe on any thread.
    static const ImageLibrary* Image();
    // The text library, as above.
    static const TextLibrary* Text();
    // Empty when both libraries are at hand; else why not, for people.
    static std::string Failure();
};

}  // namespace engine::sdl
