#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// A counted object. Create one with `make` or `build` and keep it in a `Retained`; one that nobody keeps lives to the
/// end of the step. It may also live on the stack or as a member, and a copy has a count of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int referenceCount() const { return count_; }

    /// How many objects exist in the process. Tests use it to find leaks.
    static int liveCount();

private:
    template <class T>
    friend class Retained;
    template <class T>
    friend class Weak;
    friend class ReleasePool;

    void retain() const { ++count_; }
    void release() const;

    mutable int count_ = 1;
    mutable std::shared_ptr<const bool> lifeToken_;
};

/// Holds the objects that were made on this thread until it is drained or destroyed. The stage drains the engine
/// thread's pool after every step; a local pool bounds the garbage of a long loop or of another thread.
class ReleasePool {
public:
    ReleasePool();
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    /// Takes over the reference that a new object starts with.
    static void adopt(const Object* object);
    /// Keeps an existing object alive until the innermost pool is drained.
    static void hold(const Object* object);
    /// Empties the innermost pool of this thread.
    static void drain();

private:
    std::size_t outerStart_;
};

/// A new object that lives to the end of the step unless somebody keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

/// Two-phase construction, the body of a `create`: makes a T and calls its `init`. Null when that fails.
template <class T, class... Args>
T* build(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// A pointer that keeps its object alive. It converts to and from `T*`; T need be complete only where one is assigned.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* pointer) : Retained(pointer, pointer) {}
    Retained(const Retained& other) : Retained(other.pointer_, other.object_) {}
    Retained(Retained&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Retained(const Retained<U>& other)
        : Retained(other.get()) {}
    ~Retained() {
        if (object_) object_->release();
    }

    Retained& operator=(Retained other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    Retained(T* pointer, const Object* object) : pointer_(pointer), object_(object) {
        if (object_) object_->retain();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A pointer that reads as null once its object is gone: for callbacks that may arrive late.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (const Object* object = pointer) {
            if (!object->lifeToken_) object->lifeToken_ = std::make_shared<const bool>();
            life_ = object->lifeToken_;
        }
    }

    T* get() const { return life_.expired() ? nullptr : pointer_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine
