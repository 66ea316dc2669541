#include <cstdlib>

#include "support/IsolatedRun.h"

// Started by hand, a test program runs each of its tests in a process of its own; CTest starts it for
// one test at a time, and the processes that it starts for itself get one each as well.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    ::testing::InitGoogleMock(&argc, argv);
    if (std::getenv(tuppo::IsolatedRun::kChildMarker))
        tuppo::IsolatedRun::EndWithRun();
    else
        ::testing::UnitTest::GetInstance()->listeners().Append(new tuppo::IsolatedRun(std::move(arguments)));
    return RUN_ALL_TESTS();
}
