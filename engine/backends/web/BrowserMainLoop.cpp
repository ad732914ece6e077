#include "engine/backends/web/BrowserMainLoop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <utility>

namespace engine::web {

namespace {

// Zero asks for the display's own rate (requestAnimationFrame), which also
// stops frames while the page is hidden.
constexpr int kBrowserFrameRate = 0;

}  // namespace

BrowserMainLoop::BrowserMainLoop(Step step) : step_(std::move(step)) {}

void BrowserMainLoop::Run() {
    // Leaving the callers hands their stack back (every caller that cleans up
    // after exceptions resets the stack pointer on the way out), although
    // their objects, the whole game, live on. The page's script moves the
    // stack pointer below them once they are left (see pre.js), so that
    // neither frames nor the browser's event callbacks overwrite them.
    EM_ASM({ Module['plenkorKeptStack'] = $0; }, emscripten_stack_get_current());
    // The last argument makes this call leave its callers without returning,
    // as an endless loop would, so that nothing after it runs.
    emscripten_set_main_loop_arg(&BrowserMainLoop::Tick, this, kBrowserFrameRate, 1);
    __builtin_unreachable();
}

void BrowserMainLoop::Tick(void* self) {
    static_cast<BrowserMainLoop*>(self)->Frame();
}

void BrowserMainLoop::Frame() {
    const double now = emscripten_get_now();
    const double seconds =
        previousMilliseconds_ < 0.0 ? 0.0 : (now - previousMilliseconds_) / 1000.0;
    previousMilliseconds_ = now;
    if (!step_(static_cast<float>(seconds))) {
        emscripten_cancel_main_loop();
    }
}

}  // namespace engine::web
