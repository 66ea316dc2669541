/*
 * Checks that stored values survive reopening, a killed process and a damaged file, and that they
 * still serve when nothing can be written. The store is static, so each test opens it on a path
 * and the fixture closes it.
 */
#include "engine/store/Prefs.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/base/Files.h"
#include "support/BaseTest.h"

namespace tuppo {
namespace {

class PrefsTest : public BaseTest {
protected:
    ~PrefsTest() override { Prefs::Close(); }

    const std::filesystem::path file = folder / "prefs.sqlite";
};

TEST_F(PrefsTest, ValuesKeepTheirKindAndBytesAcrossRuns) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string awkward("a\0'); DROP TABLE prefs;--\xFF", 26);
    Prefs::Open(file);
    Prefs::SetInt("number", -5);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("gone", "");
    Prefs::Save();
    Prefs::DeleteKey("gone");
    // No save follows the deletion, so reopening must itself keep the pending change.
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("number"), -5);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    // A string is not read as a number, even when it consists of digits, so the fallback comes
    // back.
    EXPECT_EQ(Prefs::GetInt("digits", 9), 9);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, AKilledProcessLeavesEverySaveWhole) {
    for (int round = 1; round <= 10; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs::Open(file);
            for (int n = Prefs::GetInt("a") + 1;; ++n) {
                Prefs::SetInt("a", n);
                Prefs::SetString("b", std::to_string(n));
                // The number is sent only after the save, so whatever the parent reads is already
                // stored.
                Prefs::Save();
                if (write(saved[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        int confirmed = 0;
        for (int i = 0; i < round * 7; ++i)
            EXPECT_EQ(read(saved[0], &confirmed, sizeof confirmed), sizeof confirmed);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        for (const int end : saved) close(end);

        Prefs::Open(file);
        // The writer may have saved again before the signal came, so the stored number can be
        // ahead of the confirmed one, but both keys must come from the same save.
        EXPECT_GE(Prefs::GetInt("a"), confirmed);
        EXPECT_EQ(Prefs::GetString("b"), std::to_string(Prefs::GetInt("a")));
        // Closed before the next fork, so that the child does not inherit an open database.
        Prefs::Close();
    }
}

TEST_F(PrefsTest, ACorruptFileIsSetAsideAndANewOneServes) {
    const std::string rubbish(5000, 'x');
    std::ofstream(file) << rubbish;
    ExpectError("damaged");
    Prefs::Open(file);
    Prefs::SetInt("fresh", 1);
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), rubbish);
}

TEST_F(PrefsTest, WithoutAWritableFolderValuesLastForTheRun) {
    ExpectError("Progress will not be kept");
    // A device cannot hold files, so opening this path fails whatever the user's rights.
    Prefs::Open("/dev/null/prefs.sqlite");
    Prefs::SetInt("kept", 1);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

}  // namespace
}  // namespace tuppo
