/*
 * Fills a table of text functions from one macro list, taking linked addresses in the browser
 * build and looking each name up in the opened library elsewhere; the caller gets the table, or
 * nullptr with the reason.
 */
#include "engine/backends/sdl/TextLibrary.h"

namespace engine::sdl {

OpenedLibrary<TextLibrary> TextLibrary::Open(const std::string& fileName) {
    auto library = std::make_shared<TextLibrary>();
    TextLibrary& table = *library;
#ifdef PLENKOR_WEB
    (void)fileName;
#define PLENKOR_TEXT_LINKED(member, function) table.member = &function;
    PLENKOR_TEXT_FUNCTIONS(PLENKOR_TEXT_LINKED)
#undef PLENKOR_TEXT_LINKED
#else
    SharedLibrary shared("text", fileName);
#define PLENKOR_TEXT_LOOKUP(member, function) shared.Find(#function, table.member);
    PLENKOR_TEXT_FUNCTIONS(PLENKOR_TEXT_LOOKUP)
#undef PLENKOR_TEXT_LOOKUP
    if (!shared.Failure().empty()) {
        return {nullptr, shared.Failure()};
    }
#endif
    return {std::move(library), ""};
}

}  // namespace engine::sdl
