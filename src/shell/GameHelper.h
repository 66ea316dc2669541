#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace tuppo {

class Node;

/// Small helpers that every screen needs: clocks, text formats, translation and toasts. Main thread.
class GameHelper {
public:
    /// The game server's clock minus the device's, in milliseconds.
    static inline std::int64_t CalibrationTime = 0;

    /// The device's Unix time, rounded to the nearest second.
    static std::int64_t GetTimeStamp();
    static std::int64_t GetMilliTimeStamp();
    /// The game server's Unix time in milliseconds.
    static std::int64_t GetCalibrationTimeStamp();
    /// Names the local day: its 00:00 in seconds since 1970, both read as plain calendar values.
    static std::int64_t GetTodaysTimeStamp();
    static DateTime UtcTicksToLocalTime(std::int64_t seconds);
    /// The whole hours of the UTC offset: "+8", "0", "-5".
    static std::string GetTimeZone();
    /// The device's region in lower case, "us" for "en-US"; empty when it has none.
    static std::string GetLocale();
    static std::string GetAppVersion();

    /// `len` distinct digits. More than 10 throws std::invalid_argument.
    static std::string GetRandomString(int len);
    /// True for the first call with this key on each local day.
    static bool CheckTodayShow(std::string_view prefsKey);

    /// "3D 5H". `timeUnit` is "Millisecond" or "Second"; another throws std::invalid_argument.
    static std::string FormatMillisToDH(std::int64_t time, std::string_view timeUnit);
    /// "2m5s"; empty for 0 or less.
    static std::string GetDurationTime(int seconds);
    /// The start of `s` that fits `width` units, where Latin-1 counts one for each character and other
    /// scripts two for each UTF-16 unit. What a reader sees as one character (a letter with its marks,
    /// a syllable, an emoji sequence, a flag) is kept whole or left out whole, unless that would keep
    /// nothing but blanks: then the cut falls between the characters of the next one, so that a name is
    /// never lost. Where even that keeps only the blanks at its start, those are left out and the cut is
    /// made of what follows them; blanks alone are kept as blanks.
    static std::string SubString(std::string_view s, int width);
    /// The id that players see and type to invite each other.
    static std::string ShortId(std::string_view unionId);

    static std::string GetTranslation(std::string_view term);
    static void ShowToast(std::string_view msg);
    static void NetworkError();

    /// Shows or hides a group of nodes together with its input, and leaves it active.
    static void ShowGameObject(Node& object);
    static void HideGameObject(Node& object);
    static bool IsObjectShow(const Node& object);
};

}  // namespace tuppo
