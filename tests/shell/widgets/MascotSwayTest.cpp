/*
 * Follows the mascot's sway through its stretches and tilts.
 */
#include "shell/widgets/MascotSway.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using MascotSwayTest = EngineTest;

TEST_F(MascotSwayTest, StretchesAndSquashesAndTiltsTheOtherWayWithEachStretch) {
    Node& mascot = Build("<node/>");
    MascotSway::Start(&mascot);
    // One row for each 0.3 seconds. The tilt changes sign only with a stretch, so the motion
    // repeats after four rows, as the fifth shows.
    const std::pair<float, float> heightAndTilt[] = {{1.1F, 5}, {0.9F, 5}, {1.1F, -5}, {0.9F, -5}, {1.1F, 5}};
    for (const auto& [height, tilt] : heightAndTilt) {
        Wait(0.3);
        EXPECT_NEAR(mascot.Scale().y, height, 0.001);
        EXPECT_NEAR(mascot.Rotation(), tilt, 0.01);
    }
}

}  // namespace
}  // namespace tuppo
