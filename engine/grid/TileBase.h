#pragma once

#include <memory>
#include <string>

namespace engine {

struct Sprite;

// A tile asset: one piece of scenery that tilemaps place in cells. Tiles are
// shared (tilemaps hold pointers to them) and compared by identity, so the
// owner of a set of tiles (a tileset, a theme) must outlive the tilemaps that
// use it. "slot" names the piece of scenery the tile stands for, the same in
// every look of the supermarket.
class TileBase {
public:
    TileBase() = default;
    TileBase(std::string name, std::string slot, std::shared_ptr<const Sprite> sprite)
        : name_(std::move(name)), slot_(std::move(slot)), sprite_(std::move(sprite)) {}
    virtual ~TileBase() = default;
    TileBase(const TileBase&) = delete;
    TileBase& operator=(const TileBase&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Slot() const { return slot_; }
    void SetSlot(std::string slot) { slot_ = std::move(slot); }
    // May be empty: a tile without a picture (the walkable layer) draws nothing.
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::string name_;
    std::string slot_;
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
