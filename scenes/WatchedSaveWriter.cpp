/*
 * Forwards the save to the wrapped writer and copies its result into the caller's flag.
 */
#include "scenes/WatchedSaveWriter.h"

namespace scenes {

bool WatchedSaveWriter::Save() {
    lastSaveFailed_ = writer_->Save();
    return lastSaveFailed_;
}

}  // namespace scenes
