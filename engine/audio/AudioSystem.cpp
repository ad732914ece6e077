#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

}  // namespace engine
