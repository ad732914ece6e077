#pragma once

#include <stdexcept>

namespace engine {

// A map or tileset that cannot be read. The message names the file and what is
// wrong ("levels/A.tmj: layer 'Walls': missing \"data\"").
class TiledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
