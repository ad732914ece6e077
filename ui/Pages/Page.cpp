/*
 * Shows and hides a page by switching its whole game object; Initialise leaves it hidden until
 * Open.
 */
#include "ui/Pages/Page.h"

#include "engine/core/GameObject.h"

namespace Assets::Scripts::Pages {

void Page::Initialise() {
    GetGameObject().SetActive(false);
}

void Page::Open() {
    GetGameObject().SetActive(true);
}

void Page::Close() {
    GetGameObject().SetActive(false);
}

}  // namespace Assets::Scripts::Pages
