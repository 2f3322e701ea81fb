/*
 * Checks that an integer written to a settings file survives ordinary runs, damaged files,
 * unwritable places and a killed writer. A fresh SettingsStore on the same path plays the next
 * run, so what it reads has come through the file and not from the first store's memory.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/files/settings_store.h"
#include "support/recorded_log.h"
#include "support/scratch_folder.h"

namespace book {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Settings, AValueOutlivesTheRun) {
  const ScratchFolder folder;
  // Neither folder exists yet, so the write has to make both; the read before it must give 0
  // without a warning.
  const auto file = folder.path() / "not/yet/settings.json";
  RecordedLog recorded;
  EXPECT_EQ(SettingsStore(file, recorded.log).read("integer"), 0);
  SettingsStore(file, recorded.log).write("integer", 7);
  EXPECT_EQ(SettingsStore(file, recorded.log).read("integer"), 7);
  EXPECT_THAT(recorded.warnings(), IsEmpty());
}

TEST(Settings, ADamagedFileIsLoggedOnceAndMendedByTheNextWrite) {
  const ScratchFolder folder;
  const std::string tooLarge = R"({"integer":3)" + std::string(64 << 10, ' ') + "}";  // and valid
  // 4294967299 is 2^32 + 3, so cutting it to 32 bits would pass for a 3 where 0 is expected.
  const std::vector<std::string> damages{"",
                                         "\xff\xfe",
                                         R"({"integer":)",
                                         "[3]",
                                         R"({"integer":"3"})",
                                         R"({"integer":2.5})",
                                         R"({"integer":4294967299})",
                                         tooLarge};
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 30));
    const auto file = folder.write("settings.json", damage);
    RecordedLog recorded;
    SettingsStore store(file, recorded.log);
    EXPECT_EQ(store.read("integer"), 0);
    store.write("integer", 4);
    EXPECT_EQ(SettingsStore(file, recorded.log).read("integer"), 4);
    EXPECT_THAT(recorded.warnings(), ElementsAre(HasSubstr(file)));
  }
}

TEST(Settings, AnUnwritableFileIsLoggedOnceAndTheValueHoldsInMemory) {
  const ScratchFolder folder;
  const auto pipe = folder.path() / "pipe";
  // Nobody holds the other end of this pipe, so a store that opened it and waited would hang the
  // test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& file : {folder.path(), folder.write("plain", "") / "settings.json", pipe}) {
    RecordedLog recorded;
    SettingsStore store(file, recorded.log);
    store.write("integer", 4);
    store.write("integer", 5);
    EXPECT_EQ(store.read("integer"), 5);
    EXPECT_THAT(recorded.warnings(), ElementsAre(HasSubstr(file)));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(Settings, BeingKilledDuringAWriteLeavesTheOldValueOrTheNew) {
  const ScratchFolder folder;
  const auto file = folder.path() / "settings.json";
  RecordedLog recorded;
  SettingsStore store(file, recorded.log);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    store.write("integer", 3);
    const pid_t writer = fork();
    // A failed fork gives -1, and kill(-1, ...) would signal every process this user may signal.
    ASSERT_GE(writer, 0);
    // Only the child, where writer is 0, enters this loop, and nothing but the kill ends it.
    for (int turn = 0; writer == 0; turn = 1 - turn) store.write("integer", turn == 0 ? 10 : 3);
    // The wait grows from 500 to 10103 microseconds, so the kill lands at different points of a
    // write.
    usleep(500 + 97 * attempt);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_THAT(SettingsStore(file, recorded.log).read("integer"), testing::AnyOf(3, 10));
  }
  EXPECT_THAT(recorded.warnings(), IsEmpty());
}

}  // namespace
}  // namespace book
