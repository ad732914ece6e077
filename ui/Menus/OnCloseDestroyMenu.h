#pragma once

#include "engine/core/Scene.h"
#include "ui/Menus/Menu.h"

namespace Assets::Scripts::Menus {

// A throw-away menu: made from a template when needed, handed to the manager
// as an object, and destroyed when it closes.
template <class T>
class OnCloseDestroyMenu : public Menu<T> {
public:
    void Close() override { this->GetScene().Destroy(this->GetGameObject()); }
};

}  // namespace Assets::Scripts::Menus
