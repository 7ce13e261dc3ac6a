#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// Intrusive reference count. Objects start unowned; a Ref takes the first reference.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) delete this;
  }
  int refCount() const { return refs_; }

 protected:
  virtual ~RefCounted() = default;

 private:
  int refs_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  template <class U>
  Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
  ~Ref() {
    if (p_) p_->release();
  }

  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  operator T*() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // Hands the reference to the caller without releasing it.
  T* detach() { return std::exchange(p_, nullptr); }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

// The create() idiom of every node class: allocate, run init(), nothing on failure.
template <class T, class... Args>
Ref<T> createWith(Args&&... args) {
  Ref<T> object = make<T>();
  if (!object->init(std::forward<Args>(args)...)) return nullptr;
  return object;
}

}  // namespace eng
