/*
 * Opens the image and text libraries once and serves pointers to them out of one static State.
 * OpenInBackground may put the opening under way as a future. The first of Image, Text or Failure
 * to run goes through Wait, which takes that future, or opens both libraries on the calling thread
 * when there is none, and stores the result for later calls to read.
 */
#include "engine/backends/sdl/MediaLibraries.h"

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/backends/sdl/ImageLibrary.h"
#include "engine/backends/sdl/TextLibrary.h"

namespace engine::sdl {

namespace {

struct Opened {
    OpenedLibrary<ImageLibrary> image;
    OpenedLibrary<TextLibrary> text;
};

// Pictures first: a scene's first frame rasterises them before any text.
Opened OpenBoth() {
    Opened opened;
    opened.image = ImageLibrary::Open();
    opened.text = TextLibrary::Open();
    return opened;
}

struct State {
    std::mutex mutex;
    std::future<Opened> opening;  // guarded by mutex, taken by the first wait
    bool waited = false;          // guarded by mutex
    std::once_flag once;
    Opened opened;  // written once, under `once`
};

State& TheState() {
    static State state;
    return state;
}

const Opened& Wait() {
    State& state = TheState();
    std::call_once(state.once, [&state] {
        std::future<Opened> opening;
        {
            // The lock covers only the hand-over of the future, not the wait for it, so an
            // OpenInBackground called meanwhile isn't held up while the libraries load.
            const std::lock_guard lock(state.mutex);
            state.waited = true;
            opening = std::move(state.opening);
        }
        state.opened = opening.valid() ? opening.get() : OpenBoth();
    });
    return state.opened;
}

}  // namespace

void MediaLibraries::OpenInBackground(std::function<void()> first) {
#ifdef PLENKOR_WEB
    // The page runs on one thread, with the libraries linked in.
    if (first) {
        first();
    }
#else
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // `waited` is needed beside valid(): the wait moves the future out, which leaves valid()
    // false, and without the flag a later call would open both again.
    if (!state.waited && !state.opening.valid()) {
        state.opening = std::async(std::launch::async, [first = std::move(first)] {
            if (first) {
                first();
            }
            return OpenBoth();
        });
    } else if (first) {
        std::thread(std::move(first)).detach();
    }
#endif
}

const ImageLibrary* MediaLibraries::Image() {
    return Wait().image.library.get();
}

const TextLibrary* MediaLibraries::Text() {
    return Wait().text.library.get();
}

std::string MediaLibraries::Failure() {
    const Opened& opened = Wait();
    std::string failure = opened.image.failure;
    if (!opened.text.failure.empty()) {
        failure += (failure.empty() ? "" : "; ") + opened.text.failure;
    }
    return failure;
}

}  // namespace engine::sdl
