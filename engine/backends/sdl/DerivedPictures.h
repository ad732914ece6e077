#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class RenderTargetScope;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A new picture of `width` x `height` in `source`'s pixel format, painted by
// `paint` into a transparent target, that blends (nullptr if it cannot be
// made). The renderer's target and clip are left as they were.
SDL_Texture* MakeDerivedPicture(SDL_Renderer* renderer, SDL_Texture* source, int width, int height,
                                const std::function<void(const RenderTargetScope&)>& paint);

// Pictures made once out of others (mirrored, put together, tinted), kept
// while frames draw them. Each frame asks for what it draws; a picture not
// asked for `idleFramesBeforeFree` frames is freed, and one asked for only
// since this frame waits `framesBeforeMade` frames first (a copy that would
// be drawn once is not worth making).
template <typename Key>
class DerivedPictures {
public:
    explicit DerivedPictures(int64_t idleFramesBeforeFree, int64_t framesBeforeMade = 0)
        : idleFramesBeforeFree_(idleFramesBeforeFree), framesBeforeMade_(framesBeforeMade) {}

    // The picture of `key`, made by `make` (returning an owned texture or
    // nullptr) when it is missing; nullptr while it waits or cannot be made.
    template <typename Make>
    SDL_Texture* Find(Key key, Make&& make) {
        auto [found, added] = entries_.try_emplace(std::move(key), Entry{});
        Entry& entry = found->second;
        if (added) {
            entry.firstAsked = frame_;
        }
        entry.lastUsed = frame_;
        if (!entry.texture && frame_ - entry.firstAsked >= framesBeforeMade_) {
            entry.texture.reset(std::forward<Make>(make)());
        }
        return entry.texture.get();
    }
    // The picture of `key` if it is made, kept as if drawn; nothing is made.
    SDL_Texture* Keep(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end() || !found->second.texture) {
            return nullptr;
        }
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    // Once per presented frame.
    void EndFrame() {
        ++frame_;
        std::erase_if(entries_, [this](const auto& entry) {
            return frame_ - entry.second.lastUsed > idleFramesBeforeFree_;
        });
    }
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        OwnedTexture texture;
        int64_t firstAsked = 0;
        int64_t lastUsed = 0;
    };

    int64_t idleFramesBeforeFree_;
    int64_t framesBeforeMade_;
    std::map<Key, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
