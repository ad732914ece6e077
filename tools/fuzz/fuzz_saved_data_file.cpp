// The whole file loader over a real file: whatever bytes the save file holds,
// the load leaves a tree that keeps every invariant, never crashes, and an
// unusable file ends up kept aside byte for byte.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "TreeInvariants.h"
#include "engine/core/Log.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plenkor-fuzz-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
    static const ScratchFolder folder;
    return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);  // the loader's warnings would flood the output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Assets::Scripts::SavedData;
    const std::filesystem::path& folder = Folder();
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(folder));
    const std::filesystem::path file = holder.Constants().SavedDataPath;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SavedDataWriter writer(holder);
    const bool nothingLoaded = SavedDataLoader(holder, writer).LoadSavedDataFile();
    fuzz::CheckTree(holder);
    fuzz::Require(nothingLoaded || std::filesystem::exists(file), "a loaded file stays in place");
    size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file) {
            fuzz::Require(std::filesystem::file_size(entry.path()) == size, "kept copy is whole");
            std::filesystem::remove(entry.path());
            ++kept;
        }
    }
    fuzz::Require(!nothingLoaded || kept == 1, "an unusable file is kept aside");
    std::filesystem::remove(file);
    return 0;
}
