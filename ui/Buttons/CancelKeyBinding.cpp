/*
 * Forwards the navigator's cancel event to a callback tested at each press, so an unset one does
 * nothing.
 */
#include "ui/Buttons/CancelKeyBinding.h"

#include "engine/ui/FocusNavigator.h"

namespace Assets::Scripts::Buttons {

void CancelKeyBinding::OnEnable() {
    cancel_ = navigator->OnCancel().Subscribe([this] {
        if (onCancel) {
            onCancel();
        }
    });
}

void CancelKeyBinding::OnDisable() {
    cancel_.Reset();
}

}  // namespace Assets::Scripts::Buttons
