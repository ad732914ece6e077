// Support tool for the save file.
//   savetool [--data-dir DIR] print          the tree the game would load, as JSON
//   savetool [--data-dir DIR] decrypt FILE   the JSON text inside any save file (a kept-aside one
//   too) savetool [--data-dir DIR] import FILE    makes the save file from a JSON document
// The key and IV are the game's configuration for that data folder.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "progress/SavedData/PrintProgress.h"
#include "progress/SavedData/SavedDataJson.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace {

using namespace Assets::Scripts::SavedData;

int Usage() {
    std::cerr << "usage: savetool [--data-dir DIR] print | decrypt FILE | import FILE\n";
    return 2;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::error_code error;
    const auto bytes = engine::Files::ReadAll(file, error);
    if (!bytes) {
        std::cerr << file << ": " << error.message() << '\n';
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

int Decrypt(const std::filesystem::path& dataFolder, const std::string& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        return 1;
    }
    const auto text = SavedDataLoader::DecryptStringFromBytes(
        {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()},
        SavedDataConstants::ForDataFolder(dataFolder));
    if (!text) {
        std::cerr << file << ": cannot be decrypted with this folder's key and IV\n";
        return 1;
    }
    std::cout << *text << '\n';
    return 0;
}

int Import(const std::filesystem::path& dataFolder, const std::string& file) {
    const auto text = ReadFile(file);
    if (!text) {
        return 1;
    }
    int ignored = 0;
    auto model = SavedDataJson::Read(*text, &ignored);
    if (!model) {
        std::cerr << file << ": not a JSON object\n";
        return 1;
    }
    if (ignored > 0) {
        std::cerr << file << ": " << ignored << " unusable values keep their defaults\n";
    }
    SavedDataScriptableObject holder(SavedDataConstants::ForDataFolder(dataFolder));
    holder.SetRuntimeValue(std::move(*model));
    if (SavedDataWriter(holder).Save()) {
        std::cerr << "the save file could not be written\n";
        return 1;
    }
    std::cout << holder.Constants().SavedDataPath.string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::filesystem::path> folderOption;
    if (args.size() >= 2 && args[0] == "--data-dir") {
        folderOption = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const std::filesystem::path dataFolder = engine::DataFolder::Resolve(folderOption);
    if (args.size() == 1 && args[0] == "print") {
        return PrintProgress(dataFolder, std::cout);
    }
    if (args.size() == 2 && args[0] == "decrypt") {
        return Decrypt(dataFolder, args[1]);
    }
    if (args.size() == 2 && args[0] == "import") {
        return Import(dataFolder, args[1]);
    }
    return Usage();
}
