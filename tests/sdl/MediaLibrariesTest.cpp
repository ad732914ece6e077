/*
 * Checks that the picture and text libraries open with their default files, and that a file which
 * cannot serve is refused with a message naming it and the reason. ImageLibrary and TextLibrary
 * are opened directly in both tests; the first also asks MediaLibraries, which must report no
 * failure and hand out both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/ImageLibrary.h"
#include "engine/backends/sdl/MediaLibraries.h"
#include "engine/backends/sdl/TextLibrary.h"

namespace sdltest {
namespace {

using engine::sdl::ImageLibrary;
using engine::sdl::MediaLibraries;
using engine::sdl::TextLibrary;

struct Outcome {
    bool opened;
    std::string failure;
};

// The two Open calls give different types, so each result is reduced to an Outcome; the
// conditional expression below needs one type for both branches.
template <typename Table>
Outcome Of(const engine::sdl::OpenedLibrary<Table>& opened) {
    return {opened.library != nullptr, opened.failure};
}

TEST(MediaLibraries, TheSystemsPictureAndTextLibrariesHaveEveryFunctionTheGameCalls) {
    const auto image = ImageLibrary::Open();
    EXPECT_NE(image.library, nullptr) << image.failure;
    const auto text = TextLibrary::Open();
    EXPECT_NE(text.library, nullptr) << text.failure;
    EXPECT_EQ(MediaLibraries::Failure(), "");
    EXPECT_NE(MediaLibraries::Image(), nullptr);
    EXPECT_NE(MediaLibraries::Text(), nullptr);
}

// A window refuses to start without them: what it says must name the library
// and why.
TEST(MediaLibraries, AnUnusableLibraryIsRefusedWithItsReason) {
    struct Case {
        bool pictures;  // else text
        const char* file;
        const char* reason;
    };
    // Each library is refused in two ways: a file that is not there, and libm, which does open but
    // has none of the functions wanted. The reason names the function found missing, IMG_Load or
    // TTF_Init.
    const Case cases[] = {
        {true, "libplenkor-no-such-picture-library.so.0", "could not be opened"},
        {true, "libm.so.6", "no function IMG_Load"},
        {false, "libplenkor-no-such-text-library.so.0", "could not be opened"},
        {false, "libm.so.6", "no function TTF_Init"},
    };
    for (const Case& c : cases) {
        const Outcome outcome =
            c.pictures ? Of(ImageLibrary::Open(c.file)) : Of(TextLibrary::Open(c.file));
        EXPECT_FALSE(outcome.opened) << c.file;
        EXPECT_NE(outcome.failure.find(c.file), std::string::npos) << outcome.failure;
        EXPECT_NE(outcome.failure.find(c.reason), std::string::npos) << outcome.failure;
    }
}

}  // namespace
}  // namespace sdltest
