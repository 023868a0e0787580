#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

// The base of everything that a Ref can point at: nodes, components and the actions of behaviour graphs.
class Object {
public:
    // Outlives its object and is then reused with the next generation, which is how an old Ref knows.
    struct Anchor {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    // Empties every Ref to this object ahead of its destructor.
    void DropRefs();

private:
    template <class T>
    friend class Ref;

    Anchor* anchor;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

// A weak handle that reads as empty once its object is destroyed; using an empty one throws. It is as cheap to copy as
// a pointer, and a header that only holds or tests one needs no more than `class T;`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (const Object* base = object; base && base->anchor) {
            anchor = base->anchor;
            generation = anchor->generation;
        }
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : anchor(other.anchor), generation(other.generation) {}

    explicit operator bool() const { return Address() != nullptr; }
    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(Ref));
        return *Get();
    }

    // Empty when the object is no such thing.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Address());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Address() == other.Address();
    }
    bool operator==(const Object* object) const { return Address() == object; }

private:
    template <class Other>
    friend class Ref;

    Object* Address() const { return anchor && anchor->generation == generation ? anchor->object : nullptr; }

    Object::Anchor* anchor = nullptr;
    std::uint32_t generation = 0;
};
