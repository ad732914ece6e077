// The decrypted-JSON reader: any text either is refused or gives a tree that
// keeps every invariant and survives its own round trip unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TreeInvariants.h"
#include "progress/SavedData/SavedDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Assets::Scripts::SavedData;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto model = SavedDataJson::Read(text);
    if (!model) {
        return 0;
    }
    SavedDataScriptableObject holder;
    holder.SetRuntimeValue(*model);
    fuzz::CheckTree(holder);
    int ignored = -1;
    const auto again = SavedDataJson::Read(SavedDataJson::Write(*model), &ignored);
    fuzz::Require(again && *again == *model && ignored == 0, "a read tree round-trips");
    return 0;
}
