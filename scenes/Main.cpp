#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/backends/sdl/DesktopApp.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"

// Until the scenes exist: an empty window that closes on Escape (or after
// `--frames N` frames).
int main(int argc, char** argv) {
    engine::Context context;
    engine::FrameLoop loop(context);
    try {
        engine::sdl::DesktopApp::Options options;
        options.contentFolder = PLENKOR_DEFAULT_CONTENT_DIR;
        for (int i = 1; i + 1 < argc; ++i) {
            if (std::strcmp(argv[i], "--frames") == 0) {
                options.quitAfterFrames = std::atoll(argv[i + 1]);
            }
        }
        engine::sdl::DesktopApp app(context, options);
        return app.Run(loop);
    } catch (const engine::sdl::SdlError& error) {
        std::cerr << "plenkor: " << error.what() << '\n';
        return 1;
    }
}
