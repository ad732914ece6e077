#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Assets::Scripts::Pages {

// One page of a paged panel; its manager gives it its position as Id.
class Page : public engine::Component {
public:
    int32_t Id = 0;

    virtual void Initialise();
    virtual void Open();
    void Close();
};

}  // namespace Assets::Scripts::Pages
