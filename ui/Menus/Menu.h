#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::Menus {

// A screen of the interface that can be shown and hidden, known by its id.
template <class T>
class Menu : public engine::Component {
public:
    // Set in the scene or template; never changed by code.
    T id{};

    T GetId() const { return id; }

    // Hides the menu, so that it stays hidden until a manager opens it.
    virtual void Initialise() { GetGameObject().SetActive(false); }
    virtual void Open() { GetGameObject().SetActive(true); }
    virtual void Close() { GetGameObject().SetActive(false); }
};

}  // namespace Assets::Scripts::Menus
