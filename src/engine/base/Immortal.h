#pragma once

namespace engine {

/// The process's one `T`, made on first use and never destroyed, so that it can be used from other
/// statics' destructors and from threads that are still running at exit.
template <class T>
T& Immortal() {
    static T& s_Instance = *new T();
    return s_Instance;
}

/// A field of that one object, so that a description can offer it as a static field.
template <auto Field>
auto& ImmortalField() {
    return []<class T, class V>(V T::* field) -> V& { return Immortal<T>().*field; }(Field);
}

}  // namespace engine
