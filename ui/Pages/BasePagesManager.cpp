/*
 * Logs outside the template, so the header that calls this needs no log include.
 */
#include "ui/Pages/BasePagesManager.h"

#include "engine/core/Log.h"

namespace Assets::Scripts::Pages {

void WarnPageIsNull() {
    engine::Log::Warning("Page is Null!");
}

}  // namespace Assets::Scripts::Pages
