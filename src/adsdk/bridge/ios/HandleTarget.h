#pragma once

#include <cstdint>
#include <memory>

namespace tuppo::ZubSDK::iOS {

/// An object that the native side knows by a number. Numbers are never reused, so a late callback cannot
/// reach the wrong object. A shared_ptr must own it.
class HandleTarget : public std::enable_shared_from_this<HandleTarget> {
public:
    HandleTarget();
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;
    virtual ~HandleTarget() { FreeHandle(); }

    std::int64_t NativeHandle() const { return client; }

protected:
    void FreeHandle();

    /// Null when the handle refers to nothing, or to an object of another kind. Any thread.
    template <class T>
    static std::shared_ptr<T> Resolve(std::int64_t handle) {
        return std::dynamic_pointer_cast<T>(Find(handle));
    }

    /// Raises one of the object's events, if there is an object.
    template <class T, class Event, class... Arguments>
    static void Raise(const std::shared_ptr<T>& target, Event event, const Arguments&... arguments) {
        if (target) (*target.*event).Raise(arguments...);
    }

private:
    static std::shared_ptr<HandleTarget> Find(std::int64_t handle);

    std::int64_t client;
};

}  // namespace tuppo::ZubSDK::iOS
