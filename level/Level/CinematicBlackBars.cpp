#include "level/Level/CinematicBlackBars.h"

namespace Assets::Scripts::Level {

void CinematicBlackBars::Awake() {}

void CinematicBlackBars::Close() {
    Play(closeAnimation);
}

void CinematicBlackBars::CinematicMode() {
    Play(cinematicAnimation);
}

void CinematicBlackBars::Open() {
    Play(openAnimation);
}

void CinematicBlackBars::Play(const char* /*state*/) {}

}  // namespace Assets::Scripts::Level
