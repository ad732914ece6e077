/*
 * Answers two questions about an SVG by scanning its characters, without parsing the XML.
 * DeclaredSize cuts out the root tag, reads two attributes from it and accepts whole pixels only;
 * DrawsOnlyRectangles compares the name after each opening bracket with a list of other shapes.
 * Both work on views into the caller's text and copy none of it.
 */
#include "engine/backends/sdl/SvgText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace engine::sdl {

namespace {

// What draws something in SVG besides a rectangle; `use` may stand for any of them.
constexpr std::array<std::string_view, 9> kOtherShapes = {
    "path", "circle", "ellipse", "polygon", "polyline", "line", "text", "image", "use"};

// Tells a whole name from the start of a longer one: "line" followed by a space ends there, but in
// "linearGradient" an "a" follows, so it is not the shape "line".
bool EndsName(std::string_view svg, size_t at) {
    return at >= svg.size() ||
           !(std::isalnum(static_cast<unsigned char>(svg[at])) || svg[at] == '-' ||
             svg[at] == '_' || svg[at] == ':' || svg[at] == '.');
}

// The value of `name`="..." within the element text; empty when absent.
std::string_view Attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != std::string_view::npos;
         at = element.find(name, at + 1)) {
        // The space required before the name keeps "width" from matching inside "stroke-width".
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        const std::string_view rest = element.substr(at + name.size());
        if (!startsName || !rest.starts_with("=\"")) {
            continue;
        }
        const size_t end = rest.find('"', 2);
        return end == std::string_view::npos ? std::string_view() : rest.substr(2, end - 2);
    }
    return {};
}

// A length in whole pixels: digits, then "px" or nothing.
std::optional<int> WholePixels(std::string_view value) {
    if (value.ends_with("px")) {
        value.remove_suffix(2);
    }
    int pixels = 0;
    // Parsing stops at the first character that is no digit, so "64.5" and "100%" leave text over
    // and are refused below, as are zero, negative and overflowing numbers.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
        pixels <= 0) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

std::optional<std::pair<int, int>> DeclaredSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos || !EndsName(svg, open + 4)) {
        return std::nullopt;
    }
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // A root tag with width="64" and height="32px" ends up as the pair 64, 32.
    const std::string_view element = svg.substr(open, close - open);
    const std::optional<int> width = WholePixels(Attribute(element, "width"));
    const std::optional<int> height = WholePixels(Attribute(element, "height"));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair<int, int>{*width, *height};
}

bool DrawsOnlyRectangles(std::string_view svg) {
    for (size_t open = svg.find('<'); open != std::string_view::npos;
         open = svg.find('<', open + 1)) {
        // A closing tag starts with a slash here, so it matches no shape.
        const std::string_view rest = svg.substr(open + 1);
        for (const std::string_view shape : kOtherShapes) {
            if (rest.starts_with(shape) && EndsName(rest, shape.size())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::sdl
