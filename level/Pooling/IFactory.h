#pragma once

namespace Assets::Scripts::Pooling {

// Makes new objects of type T for a Pool.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T* Create() = 0;
};

}  // namespace Assets::Scripts::Pooling
