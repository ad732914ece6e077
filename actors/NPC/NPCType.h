#pragma once

#include <cstdint>

namespace Assets::Scripts::NPC {

// The three kinds of other people in the shop; each NPC pack has one template of each.
enum class NPCType : int32_t { Shopper = 0, Shop_Assistant = 1, Security_Guard = 2 };

}  // namespace Assets::Scripts::NPC
