#pragma once

#include "engine/base/Singleton.h"

namespace tuppo {

/// The base of the promotions' process-wide objects that are no scene components. Main thread.
template <class T>
class PlainSingletonBase : public Singleton<T> {};

}  // namespace tuppo
