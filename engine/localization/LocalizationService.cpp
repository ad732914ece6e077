#include "engine/localization/LocalizationService.h"

#include "engine/core/Time.h"

namespace engine {

struct LocalizationService::Pending {};

LocalizationService::LocalizationService(const Time& time) : time_(time) {}
LocalizationService::~LocalizationService() = default;

}  // namespace engine
