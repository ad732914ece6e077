#pragma once

#include <memory>

#include "progress/SavedData/ISaveDataWriter.h"

namespace scenes {

// Passes every save on to the real writer and remembers whether the latest one
// failed, so that a run can end with a failure code instead of a warning that
// scrolled past.
class WatchedSaveWriter : public Assets::Scripts::SavedData::ISaveDataWriter {
public:
    WatchedSaveWriter(std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter> writer,
                      bool& lastSaveFailed)
        : writer_(std::move(writer)), lastSaveFailed_(lastSaveFailed) {}

    bool Save() override;

private:
    std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter> writer_;
    bool& lastSaveFailed_;
};

}  // namespace scenes
