/*
 * Holds the single `Settings` object, built on the first call.
 */
#include "platform/Settings.h"

namespace tuppo {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

}  // namespace tuppo
