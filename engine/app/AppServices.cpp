#include "engine/app/AppServices.h"

namespace engine {

AppServices::AppServices() : platform_(RuntimePlatform::LinuxPlayer) {}

}  // namespace engine
