/*
 * Fills a table of picture library functions by expanding one macro list: the web build takes the
 * addresses of linked functions, other builds look each name up in the opened library. The
 * desktop's failure is checked once, after the last lookup.
 */
#include "engine/backends/sdl/ImageLibrary.h"

namespace engine::sdl {

OpenedLibrary<ImageLibrary> ImageLibrary::Open(const std::string& fileName) {
    auto library = std::make_shared<ImageLibrary>();
    ImageLibrary& table = *library;
#ifdef PLENKOR_WEB
    (void)fileName;
#define PLENKOR_IMAGE_LINKED(member, function) table.member = &function;
    PLENKOR_IMAGE_FUNCTIONS(PLENKOR_IMAGE_LINKED)
#undef PLENKOR_IMAGE_LINKED
#else
    SharedLibrary shared("picture", fileName);
#define PLENKOR_IMAGE_LOOKUP(member, function) shared.Find(#function, table.member);
    PLENKOR_IMAGE_FUNCTIONS(PLENKOR_IMAGE_LOOKUP)
#undef PLENKOR_IMAGE_LOOKUP
    if (!shared.Failure().empty()) {
        return {nullptr, shared.Failure()};
    }
#endif
    return {std::move(library), ""};
}

}  // namespace engine::sdl
