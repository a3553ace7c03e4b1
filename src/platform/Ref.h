#pragma once
// A weak handle to a scene object or component. It reads as none once its target has been destroyed
// (at the end of the frame of the destroy call), so "if the remembered transform has gone" is `if (!ref)`.
#include <memory>

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object; T must derive from a class with enable_shared_from_this.
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
    }
    template <typename U>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    T* get() const {
        auto locked = ptr_.lock();
        return locked ? locked.get() : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

  private:
    std::weak_ptr<T> ptr_;
};
