#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 text label drawn in its rectangle with a font asset, size, colour,
// alignment and optional word wrap at the rectangle's width.
class Text : public Graphic {
public:
    enum class Alignment : int32_t {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const FontAsset& Font() const { return font_; }
    void SetFont(FontAsset font);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);

private:
    std::string text_;
    FontAsset font_;
    float fontSize_ = 24.0f;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool wrap_ = true;
};

}  // namespace engine
