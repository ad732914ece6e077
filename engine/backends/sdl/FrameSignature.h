#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/PixelRect.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawItem.h"

struct SDL_Rect;

namespace engine {
class Camera;
class Scene;
struct UiDrawItem;
}  // namespace engine

namespace engine::sdl {

class UiPainter;

// Everything a frame's picture depends on, as plain values: the whole
// frame's (the output's size, what each camera sees: its place, zoom,
// viewport, background and scenery) and, one piece per picture in painting
// order, each sprite's and interface graphic's look (picture, place, tint,
// mirroring, scale, turn; rectangle, colour, clip, the version its own state
// bumps) with the output pixels it may cover. Two frames with equal
// signatures paint the same picture, so a still scene need not be painted
// again; two that differ only in some pieces differ only where those pieces
// were and are, so only there need a frame be painted again (a bobbing item
// in a pause menu costs its own small rectangle, not the screen).
class FrameSignature {
public:
    // The interface painter lays out texts, which may reach beyond their boxes.
    // `cameras` and `interface`: the scene's cameras and interface graphics
    // in drawing order (Camera::SceneCameras, UiDrawList::Build), looked up
    // once for the frame by the caller.
    static FrameSignature Of(Scene& scene, PixelSize output, UiPainter& ui,
                             const std::vector<Camera*>& cameras,
                             const std::vector<UiDrawItem>& interface);

    bool operator==(const FrameSignature& other) const;

    // The output rectangles (SDL's pixels, y down) outside which `now` paints
    // what `before` painted; nothing when the whole output must be painted
    // again (its size, a camera or the scenery changed, or the changes cover
    // most of it). Pictures that changed places in the painting order are
    // painted again where they were and are.
    static std::optional<std::vector<PixelRect>> ChangedAreas(const FrameSignature& before,
                                                              const FrameSignature& now);

    // A frame whose one camera panned: what the output shows in its viewport
    // moves along by whole pixels, and only these areas are painted again.
    struct Scrolled {
        PixelRect viewport;  // what moves
        int dx = 0;          // this many pixels right
        int dy = 0;          // and this many down
        // Strips the pan brings in, the places of what moved otherwise than
        // the world (sprites' old and new, the interface before and after
        // being carried along), within the output.
        std::vector<PixelRect> areas;
    };
    // Nothing when the frames differ otherwise than by such a pan (see
    // ChangedAreas) or when painting the whole output would cost little more.
    static std::optional<Scrolled> ScrolledAreas(const FrameSignature& before,
                                                 const FrameSignature& now);

    // Whether the interface's pieces (everything drawn over the cameras) are
    // the same in both: a menu being built, animated or filled in changes
    // them, a camera filming a moving world does not.
    bool SameInterface(const FrameSignature& other) const;

private:
    struct Piece {
        uint64_t id = 0;
        uint64_t look = 0;
        PixelRect covers;
    };
    // Folds values into one word (for a piece's look).
    class Mix {
    public:
        void Add(uint64_t value);
        void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
        void Add(float value);
        void Add(bool value) { Add(uint64_t{value ? 1u : 0u}); }
        void Add(const void* pointer) {
            Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
        }
        void Add(std::string_view text);
        void Add(Vector3 value);
        void Add(Color value);
        void Add(const Rect& value);
        uint64_t Value() const { return value_; }

    private:
        uint64_t value_ = 0x9e3779b97f4a7c15ull;
    };

    void AddCameras(Scene& scene, PixelSize output, const std::vector<Camera*>& cameras);
    void AddSprite(const DrawItem& item, size_t cameraIndex, const PixelRect& covers);
    void AddInterfaces(const std::vector<UiDrawItem>& interface, PixelSize output, UiPainter& ui);

    // Where `before`'s pieces are on the output once moved by (dx, dy): the
    // index of each by its number; false when two share one.
    static bool IndexPieces(const FrameSignature& signature,
                            std::unordered_map<uint64_t, size_t>& index);
    // Adds to `areas` where `now` differs from `before` once `before`'s
    // pieces are moved by (dx, dy): a piece new, gone, changed or painted in
    // another order, where it was and where it is. False when the two frames
    // cannot be told apart piece by piece (a piece twice).
    static bool AddChangedPieces(const FrameSignature& before, const FrameSignature& now, int dx,
                                 int dy, std::vector<SDL_Rect>& areas);

    Mix whole_;  // the whole frame's, but where the cameras look
    // Per camera: where world (0, 0) lands (whole pixels, y up) and its
    // viewport (SDL's pixels).
    std::vector<Vector2> origins_;
    std::vector<PixelRect> viewports_;
    std::vector<Piece> pieces_;
    size_t firstInterfacePiece_ = 0;
    PixelSize output_;
};

}  // namespace engine::sdl
