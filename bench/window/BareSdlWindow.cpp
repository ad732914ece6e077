// The yardstick for what a window costs on this machine: an SDL window with
// the software renderer that clears and presents every 16 ms and does
// nothing else. bench/window_cost.sh runs it beside the game.
//
//     bare_sdl_window [frames] [width] [height]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 600;
    const int width = argc > 2 ? std::atoi(argv[2]) : 1280;
    const int height = argc > 3 ? std::atoi(argv[3]) : 720;
    const auto start = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    auto next = std::chrono::steady_clock::now();
    bool quit = false;
    for (long frame = 0; frame < frames && !quit; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            quit = quit || event.type == SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 40, 60, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            const std::chrono::duration<double, std::milli> first =
                std::chrono::steady_clock::now() - start;
            const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
            std::printf("first frame after %.1f ms\n", first.count());
            // The same line as the game's --frame-stats, for bench/start_time.sh.
            std::printf("first frame at %lld.%06lld\n", static_cast<long long>(micro / 1000000),
                        static_cast<long long>(micro % 1000000));
            std::fflush(stdout);
        }
        next += std::chrono::milliseconds(16);
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
