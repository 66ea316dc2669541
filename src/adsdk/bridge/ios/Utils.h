#pragma once

#include <string>

/// What crosses between our code and the native iOS SDK.
namespace tuppo::ZubSDK::iOS::Utils {

/// A callback without captures as the plain function pointer `Pointer`, one of the types of Externs.
template <class Pointer, class Callback>
Pointer DelegateToPtr(Callback callback) {
    return callback;
}

/// A native text, which may be null.
inline std::string TextOf(const char* text) {
    return text ? text : "";
}

}  // namespace tuppo::ZubSDK::iOS::Utils
