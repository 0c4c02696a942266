// Saving the births file: killed at every step of a save, the file is the
// old one or the new one, whole; a full disk, a read-only folder and a file
// that is not ours leave it as it was and say why; two programs saving at
// once lose nothing.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "births/births.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed at its end.
class SaveTest : public testing::Test {
 protected:
  // Each test gets its own fresh folder from mkdtemp. The births file lies in a subfolder that
  // does not exist yet, so the first save must create it.
  void SetUp() override {
    char name[] = "/tmp/starcompass-births-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    path_ = folder_ + "/starcompass/births.csv";
  }
  void TearDown() override {
    // The step hook is process-wide, so it is cleared here to keep the next test from inheriting
    // it.
    SetSaveStepHook({});
    // The error_code overload keeps a failed cleanup from throwing inside TearDown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Each add reads, changes and writes the file in one UpdateBirths call on a fresh book. The
  // comma operator drops Put's result and returns true so that the change is written.
  BirthsStatus Add(const std::string& name) {
    BirthsBook book;
    return UpdateBirths(
        path_, [&](BirthsBook& b) { return b.Put(BirthNamed(name)), true; }, book);
  }
  static SavedBirth BirthNamed(const std::string& name) {
    return SavedBirth{{"3", "10.30", "4", "7", "1976", "40", "75", name, "", ""}};
  }
  // Files in the births folder other than the file and its lock.
  std::vector<std::string> Strays() const {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
      const std::string name = entry.path().filename();
      if (name != "births.csv" && name != ".births.csv.lock") strays.push_back(name);
    }
    return strays;
  }
  std::string folder_, path_;
};

// The folder is created, the file is written with its header, and only the file and its lock are
// left behind, with no temporary file.
TEST_F(SaveTest, CreatesTheFolderAndTheFileWithAHeader) {
  ASSERT_TRUE(Add("Ann").ok);
  EXPECT_EQ(FileText(),
            "zone,time,day,month,year,lat,lon,name,place,tz\n"
            "3,10.30,4,7,1976,40,75,Ann\n");
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // births are private
  EXPECT_TRUE(Strays().empty());
}

// Each step is killed in a forked child, so SIGKILL ends only that child. The hook returns 0 at
// every other step to let the save go on.
TEST_F(SaveTest, KilledAtEveryStepLeavesTheOldFileOrTheNewOneWhole) {
  ASSERT_TRUE(Add("Old").ok);
  const std::string before = FileText();
  const std::string after = before + "3,10.30,4,7,1976,40,75,New\n";
  const SaveStep steps[] = {SaveStep::locked,      SaveStep::read,    SaveStep::tempCreated,
                            SaveStep::halfWritten, SaveStep::written, SaveStep::synced,
                            SaveStep::renamed,     SaveStep::done};
  for (const SaveStep step : steps) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetSaveStepHook([step](SaveStep now) {
        if (now == step) raise(SIGKILL);
        return 0;
      });
      Add("New");
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << static_cast<int>(step);
    const std::string text = FileText();
    // This relies on the order of the steps: up to synced the old file must still be there whole,
    // and from the rename on, the new one.
    const bool renamed = step >= SaveStep::renamed;
    EXPECT_EQ(text, renamed ? after : before) << "killed at step " << static_cast<int>(step);
    // The next save is not held up by the dead one's lock, and clears what
    // it left behind.
    BirthsBook book;
    // Removing New puts the file back as it was, so every iteration starts from the same text.
    ASSERT_TRUE(UpdateBirths(
                    path_, [](BirthsBook& b) { return b.Remove("New"), true; }, book)
                    .ok);
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(Strays().empty()) << Strays().front();
  }
}

// A hook that returns an errno makes that step fail with it. ENOSPC and EDQUOT both read as a full
// disk, EIO as its system text and EROFS as read-only, and every message says the file was not
// changed.
TEST_F(SaveTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  ASSERT_TRUE(Add("Old").ok);
  const std::string before = FileText();
  struct Case {
    SaveStep step;
    int error;
    std::string said;
  };
  const Case cases[] = {
      {SaveStep::halfWritten, ENOSPC, "the disk is full"},
      {SaveStep::synced, EIO, "Input/output error"},
      {SaveStep::tempCreated, EROFS, "is read-only"},
      {SaveStep::written, EDQUOT, "the disk is full"},
  };
  for (const Case& c : cases) {
    // Each case replaces the hook of the case before, and TearDown clears the last one.
    SetSaveStepHook([c](SaveStep now) { return now == c.step ? c.error : 0; });
    const BirthsStatus status = Add("New");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find(c.said), std::string::npos) << status.message;
    EXPECT_NE(status.message.find("not changed"), std::string::npos) << status.message;
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(Strays().empty());
  }
}

TEST_F(SaveTest, RefusesToReplaceAFileThatIsNotOurs) {
  fs::create_directories(fs::path(path_).parent_path());
  {
    std::ofstream other(folder_ + "/elsewhere.csv");
    other << "precious\n";
  }
  // A symbolic link at the file's path is refused, and so is a directory there, which reading also
  // reports as a failure. The link's target must keep its text through all of it.
  fs::create_symlink(folder_ + "/elsewhere.csv", path_);
  BirthsStatus status = Add("Ann");
  EXPECT_FALSE(status.ok);
  EXPECT_NE(status.message.find("symbolic link"), std::string::npos) << status.message;
  fs::remove(path_);
  fs::create_directory(path_);
  status = Add("Ann");
  EXPECT_FALSE(status.ok);
  EXPECT_NE(status.message.find("not a regular file"), std::string::npos) << status.message;
  BirthsBook book;
  EXPECT_FALSE(ReadBirths(path_, book).ok);  // read as no births, said so
  fs::remove(path_);
  // Handing the file to another user needs root, so that case runs only as root.
  if (geteuid() == 0) {
    ASSERT_TRUE(Add("Ann").ok);
    ASSERT_EQ(chown(path_.c_str(), 12345, 12345), 0);
    status = Add("Bob");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("belongs to another user"), std::string::npos);
  }
  std::ifstream other(folder_ + "/elsewhere.csv");
  std::string line;
  std::getline(other, line);
  EXPECT_EQ(line, "precious");
}

TEST_F(SaveTest, AHundredMegabyteLineIsNamedAndKept) {
  fs::create_directories(fs::path(path_).parent_path());
  const std::string huge(100 << 20, 'x');
  const std::string before = BirthsHeader() + "\n3,10.30,4,7,1976,40,75,Ann\n" + huge + "\n";
  std::ofstream(path_, std::ios::binary) << before;
  BirthsBook book;
  ASSERT_TRUE(ReadBirths(path_, book).ok);
  ASSERT_EQ(book.Unreadable().size(), 1u);
  EXPECT_EQ(book.Unreadable()[0]->number, 3);
  EXPECT_EQ(book.Unreadable()[0]->why, "a line of 104857600 characters");
  ASSERT_TRUE(Add("Bob").ok);
  // EXPECT_TRUE is used instead of EXPECT_EQ so that a failure does not print both
  // hundred-megabyte strings.
  EXPECT_TRUE(FileText() == before + "3,10.30,4,7,1976,40,75,Bob\n");
}

// Two processes add 500 births each. The lock must keep each read, change and write whole, so the
// file ends with 2 × 500 + 1 = 1001 births, First included.
TEST_F(SaveTest, TwoProgramsAddingAtOnceLoseNothing) {
  ASSERT_TRUE(Add("First").ok);
  constexpr int kEach = 500;
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      for (int i = 0; i < kEach; ++i) {
        if (!Add("P" + std::to_string(p) + "-" + std::to_string(i)).ok) _exit(1);
      }
      _exit(0);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  BirthsBook book;
  ASSERT_TRUE(ReadBirths(path_, book).ok);
  EXPECT_EQ(book.NewestFirst().size(), 2u * kEach + 1);
  for (int p = 0; p < 2; ++p) {
    // A sample of every 99th name, from 0 to 495, stands for the rest.
    for (int i = 0; i < kEach; i += 99) {
      EXPECT_NE(book.Find("P" + std::to_string(p) + "-" + std::to_string(i)), nullptr);
    }
  }
}

// A real full disk and a real read-only folder: a small memory file system
// mounted in a mount namespace of a child process of its own.
TEST_F(SaveTest, ARealFullDiskAndARealReadOnlyFolder) {
  // The child unshares its mount namespace, with a user namespace when not root, and makes every
  // mount private so nothing it mounts reaches the rest of the system. It then mounts a 64 KiB
  // tmpfs over the test folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int flags = CLONE_NEWNS | (geteuid() == 0 ? 0 : CLONE_NEWUSER);
    if (unshare(flags) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      // Exit code 77 tells the parent that the namespace or the mount was not available, and the
      // test is then skipped.
      _exit(77);
    }
    // Failures are counted and printed by hand, since only the parent reports to the test
    // framework.
    int failures = 0;
    const auto expect = [&](bool holds, const std::string& what) {
      if (!holds) {
        std::fprintf(stderr, "%s\n", what.c_str());
        ++failures;
      }
    };
    expect(Add("Old").ok, "the first save");
    const std::string before = FileText();
    // Fill the disk.
    {
      std::ofstream filler(folder_ + "/filler", std::ios::binary);
      const std::string block(4096, 'x');
      // 64 blocks of 4096 bytes make 256 KiB, more than the 64 KiB tmpfs holds, so the loop stops
      // once the stream fails on the full disk.
      for (int i = 0; i < 64 && filler; ++i) filler << block;
    }
    // A 1000-character name makes sure the new file needs room that the full disk no longer has.
    BirthsStatus status = Add(std::string(1000, 'N'));
    expect(!status.ok, "a save on a full disk succeeded");
    expect(status.message.find("the disk is full") != std::string::npos, status.message);
    expect(FileText() == before, "the file changed on a full disk");
    expect(Strays() == std::vector<std::string>{}, "a temporary file was left");
    fs::remove(folder_ + "/filler");
    // Read-only.
    if (mount("tmpfs", folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(77);
    status = Add("New");
    expect(!status.ok, "a save in a read-only folder succeeded");
    expect(status.message.find("read-only") != std::string::npos, status.message);
    expect(FileText() == before, "the file changed in a read-only folder");
    BirthsBook book;
    expect(ReadBirths(path_, book).ok && book.Find("Old") != nullptr, "reading a read-only file");
    // _exit ends the child without running the test framework's exit handlers it inherited from
    // the parent.
    _exit(failures == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Status 77 becomes a skip, and any other nonzero status a failure.
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
