// The string table and its placeholders: any text is refused or read, and
// every text it holds formats without throwing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto table = engine::StringTable::Parse(text, error);
    if (!table) {
        fuzz::Require(error.starts_with("line "), "a refusal names the line");
        return 0;
    }
    const std::vector<std::string> arguments = {"1", "two", "{0}"};
    const auto records = engine::StringTable::ParseCsv(text, error);
    for (const auto& record : *records) {
        for (const std::string& field : record) {
            engine::LocalizeStringEvent::Format(field, arguments);
        }
    }
    // The text as one pattern too: placeholders anywhere in it.
    engine::LocalizeStringEvent::Format(std::string(text), arguments);
    return 0;
}
