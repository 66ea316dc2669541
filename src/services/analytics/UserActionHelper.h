#pragma once

namespace tuppo {

/// Reports how a new player takes to the game: minutes online on the first day, and a return on the second.
class UserActionHelper {
public:
    /// Starts counting minutes, unless the first day or the first hour is over. The count goes on for the
    /// rest of the run, also when this object is gone.
    void Init() { StartOnLineLoop(); }

    /// Remembers the day of the first visit, and reports every visit on the day after it.
    static void CheckTrackD2RR();

private:
    void StartOnLineLoop();

    int _onLineTime = 0;
};

}  // namespace tuppo
