/*
 * Implements what components share: access to the scene and its services through the owning game
 * object, the enabled switch, routines, required links and guarded trigger delivery. The accessors
 * go from component to game object to scene to context, so they work only once gameObject_ is set.
 * Changes of the enabled flag are handed to the scene, which refreshes the object.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

// The owner stores this link's address, so the link must stay at that address for as long as the
// owner may read its list.
RequiredLink::RequiredLink(Component& owner, const char* field) : field_(field) {
    owner.requiredLinks_.push_back(this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "game::WinGameState" becomes "WinGameState".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<std::string> Component::MissingRequiredLinks() const {
    std::vector<std::string> missing;
    for (const RequiredLink* link : requiredLinks_) {
        if (!link->IsSet()) {
            missing.push_back(TypeName() + " on '" + gameObject_->Name() + "': required link '" +
                              link->Field() + "' is not set");
        }
    }
    return missing;
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
Scene& Component::GetScene() const {
    return gameObject_->GetScene();
}
Context& Component::GetContext() const {
    return GetScene().GetContext();
}
Time& Component::GetTime() const {
    return GetContext().time;
}
Random& Component::GetRandom() const {
    return GetContext().random;
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns early and triggers no refresh.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    GetScene().RefreshSelf(*gameObject_);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + gameObject_->Name() +
                   "' is inactive!");
        return {};
    }
    return GetScene().StartRoutine(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    // The handles are gathered and routines_ is emptied before the first Stop, so nothing a stop
    // sets off can alter the list while it is being walked.
    std::vector<RoutineHandle> mine;
    for (const auto& runner : routines_) {
        mine.emplace_back(runner);
    }
    routines_.clear();
    for (RoutineHandle& handle : mine) {
        handle.Stop();
    }
}

void Component::SendTriggerEnter2D(Collider2D& other) {
    // Contacts that arrive while the component isn't live are dropped, not kept for later.
    if (!live_) {
        return;
    }
    // A std::exception from the handler is logged and ends here, so the caller can go on to its
    // next contact.
    try {
        OnTriggerEnter2D(other);
    } catch (const std::exception& error) {
        Log::Error("Exception in OnTriggerEnter2D of '" + gameObject_->Name() +
                   "': " + error.what());
    }
}

}  // namespace engine
