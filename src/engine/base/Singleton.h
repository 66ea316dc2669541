#pragma once

namespace tuppo {

/// The base of a controller that is made on first use and lives for the process. Main thread.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        // Never destroyed, so that no order of destruction at exit can leave a caller with a dead one.
        static T& instance = *new T;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace tuppo
