#include "engine/audio/SilentAudioBackend.h"

namespace engine {}  // namespace engine
