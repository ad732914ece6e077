#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

// The outcome of opening a library as a table of its functions: the table,
// or why there is none.
template <typename Table>
struct OpenedLibrary {
    std::shared_ptr<const Table> library;
    std::string failure;
};

// A library the game opens while it runs instead of linking it: binding a
// linked library and everything it brings happens before `main`, on the way
// to the first frame, whether or not that frame needs it. What is opened
// stays loaded for the rest of the run (the libraries' own dependencies are
// not made to be unloaded), so the functions found outlive this handle.
class SharedLibrary {
public:
    // `what` names the library for people ("picture", "sound").
    SharedLibrary(const std::string& what, const std::string& fileName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Empty while the library is open and has every function looked up so
    // far; else why it cannot serve, naming the library's file.
    const std::string& Failure() const { return failure_; }

    // Looks up one function; on failure the function stays null and the
    // failure names it (the first one missing).
    template <typename Function>
    void Find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    std::string what_;
    std::string fileName_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace engine::sdl
