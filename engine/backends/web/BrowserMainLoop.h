#pragma once

#include <functional>

namespace engine::web {

// Runs frames from the browser's own animation loop: each frame is one call
// back from the page, so the page stays responsive without a blocking loop.
// Run never returns to its caller: the browser owns the loop from then on,
// and whatever the caller keeps on its stack stays alive for the page's life.
//
//     engine::web::BrowserMainLoop loop([&](float seconds) { return app.Step(seconds); });
//     loop.Run();
class BrowserMainLoop {
public:
    // Gets the real seconds since the previous frame (0 for the first); false
    // stops the loop.
    using Step = std::function<bool(float realSeconds)>;

    explicit BrowserMainLoop(Step step);
    BrowserMainLoop(const BrowserMainLoop&) = delete;
    BrowserMainLoop& operator=(const BrowserMainLoop&) = delete;

    [[noreturn]] void Run();

private:
    static void Tick(void* self);
    void Frame();

    Step step_;
    double previousMilliseconds_ = -1.0;
};

}  // namespace engine::web
