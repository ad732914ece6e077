#pragma once

// Include only from .cpp files: it brings in the whole JSON library.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileLimits.h"

namespace engine {

// Parses a JSON document that may nest at most maxDepth arrays and objects.
// The parser itself does not recurse, but every reader that walks the tree
// (and the library's own copy and dump) does, so a deeper document is refused
// before anyone walks it. A fault gives a discarded value and a message that
// names the place (the byte offset or the depth limit); it never throws.
template <class Json = nlohmann::json>
Json ParseDepthLimited(std::string_view text, std::string& error,
                       int maxDepth = FileLimits::kJsonDepth) {
    bool tooDeep = false;
    const typename Json::parser_callback_t refuseDeep =
        [&tooDeep, maxDepth](int depth, typename Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start ||
                               event == Json::parse_event_t::array_start;
            if (opens && depth >= maxDepth) {
                tooDeep = true;
                return false;  // the parser skips the subtree without building it
            }
            return !tooDeep;
        };
    try {
        Json document = Json::parse(text.begin(), text.end(), refuseDeep);
        if (tooDeep) {
            error = "arrays and objects nested more than " + std::to_string(maxDepth) +
                    " deep (the limit)";
            return Json(Json::value_t::discarded);
        }
        error.clear();
        return document;
    } catch (const typename Json::exception& fault) {
        error = std::string("not valid JSON (") + fault.what() + ")";
        return Json(Json::value_t::discarded);
    }
}

// The same over the raw bytes of a file.
template <class Json = nlohmann::json>
Json ParseDepthLimited(const std::vector<uint8_t>& bytes, std::string& error,
                       int maxDepth = FileLimits::kJsonDepth) {
    return ParseDepthLimited<Json>(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error,
        maxDepth);
}

}  // namespace engine
