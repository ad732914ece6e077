#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text != text_) {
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
    fontSize_ = size;
    MarkChanged();
}

void Text::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    MarkChanged();
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    MarkChanged();
}

}  // namespace engine
