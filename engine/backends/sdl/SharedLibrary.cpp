/*
 * Opens a library at run time and hands out its functions by name, keeping the first thing that
 * went wrong as a readable message instead of throwing.
 */
#include "engine/backends/sdl/SharedLibrary.h"

#include <dlfcn.h>

namespace engine::sdl {

SharedLibrary::SharedLibrary(const std::string& what, const std::string& fileName)
    : what_(what), fileName_(fileName) {
    // RTLD_NOW resolves every function the library itself needs at once, so a missing one fails
    // here and not at a later call.
    handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        failure_ = "the " + what + " library " + fileName + " could not be opened (" +
                   (reason != nullptr ? reason : "no reason given") + ")";
    }
}

// The library stays loaded (RTLD_NODELETE): only the handle goes.
SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (handle_ == nullptr) {
        return nullptr;
    }
    void* symbol = dlsym(handle_, name);
    // Later misses leave the first message standing.
    if (symbol == nullptr && failure_.empty()) {
        failure_ = "the " + what_ + " library " + fileName_ +
                   " is not one the game can use: it has no function " + name;
    }
    return symbol;
}

}  // namespace engine::sdl
