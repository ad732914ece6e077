#pragma once

#include <cstdint>

namespace Assets::Scripts::Items {

// The kind of item a placeholder asks for; each item pack has one item per kind.
enum class ItemId : int32_t {
    A = 0,
    B = 1,
    C = 2,
};

}  // namespace Assets::Scripts::Items
