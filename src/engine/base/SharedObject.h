#pragma once

#include <memory>

namespace engine {

/// The base of plain classes that scripts hold or that own callbacks: loaders, entities, records.
/// Always made with `std::make_shared`.
class SharedObject : public std::enable_shared_from_this<SharedObject> {
public:
    virtual ~SharedObject() = default;

protected:
    SharedObject() = default;
    SharedObject(const SharedObject&) = default;
    SharedObject& operator=(const SharedObject&) = default;
};

/// A further owner of an object that a `std::shared_ptr` already owns.
template <class T>
std::shared_ptr<T> Share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace engine
