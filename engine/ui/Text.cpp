/*
 * Holds a label's content and style; each setter compares first and calls MarkChanged only on a
 * real difference, so assigning the same value repeatedly marks nothing.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text != text_) {
        // The parameter is already a copy, so moving it avoids a second one.
        text_ = std::move(text);
        MarkChanged();
    }
}

void Text::SetFont(FontAsset font) {
    if (font != font_) {
        font_ = std::move(font);
        MarkChanged();
    }
}

void Text::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        MarkChanged();
    }
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        MarkChanged();
    }
}

void Text::SetWrap(bool wrap) {
    if (wrap != wrap_) {
        wrap_ = wrap;
        MarkChanged();
    }
}

}  // namespace engine
