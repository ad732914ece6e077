#pragma once

namespace Assets::Scripts::SavedData {

class ISaveDataWriter {
public:
    virtual ~ISaveDataWriter() = default;
    // False when the file was written, true when it was not.
    virtual bool Save() = 0;
};

}  // namespace Assets::Scripts::SavedData
