// score.dat is saved as a careful editor saves a file: its mode, owner and
// group stay, the player's own link leads to the file it names, another
// user's link and a table the player may not read or write are left alone,
// and where the folder refuses a temporary file the text goes into the file
// itself. Games saving at once keep every result, a game that holds the
// file for 2 s fails the other's save, and a save killed anywhere leaves
// the old table or the new one whole, its temporary file gone with the next
// save.
#include "data/ScoreFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "toolkit/text/TextLines.h"

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test builds its situation in a fresh temporary folder through the ScoreFolder helpers, then
// calls mergeIntoScoreFile or readScoreFile, mostly inside runInChild with a RunAs, and compares
// the string the child hands back. After that the parent looks at the folder itself: the text,
// mode, owner and group of the file that holds the table, and the sorted listing from entries().
// kOldText is the table before a save, kNewResult is the one result each save adds, and kNewText
// is the table expected after the save.
const std::string kOldText = "Old\r\n4\r\n400\r\n";
// Name, stage and score, in the order the file writes them; these are kNewText's first three
// lines.
const ScoreEntry kNewResult{"New", 9, 500};
// The new result beats the old one, so it comes first.
const std::string kNewText = "New\r\n9\r\n500\r\nOld\r\n4\r\n400\r\n";

// Used both as the root user id and as the root group id when a file or link is handed to another
// owner.
constexpr uid_t kRoot = 0;

// One save of the new result in a process of its own: nothing when it
// succeeded, else where and why it failed.
std::string saveAs(RunAs who, const fs::path& file) {
  // The path is captured by value for the child. An empty returned string means the save
  // succeeded; otherwise the string reads "path: reason", the same shape the table-driven test
  // builds for its expected value.
  return runInChild(
      [file] {
        ::umask(002);
        // Receives the table that was stored; these tests only look at the returned problem.
        ScoreTable written;
        const auto problem = mergeIntoScoreFile(file, {kNewResult}, written);
        return problem ? problem->path + ": " + problem->reason : std::string();
      },
      who);
}

// A fresh folder per test that the player owns and may change.
class ScoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must sit in a writable buffer
    // and the six Xs must end it.
    std::string pattern = (fs::temp_directory_path() / "corvane-scores-XXXXXX").string();
    // mkdtemp returns null on failure, and the ASSERT then ends SetUp before folder_ is set.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // Also sets the folder to mode 0755 and gives it to the player, so every test starts from the
    // same state.
    empty();
  }
  void TearDown() override {
    ::chmod(folder_.c_str(), 0755);
    fs::remove_all(folder_);
  }

  // An empty name stands for the folder itself, which lets own() change the folder's mode and
  // owner.
  fs::path at(const std::string& name) const { return name.empty() ? folder_ : folder_ / name; }

  // Resets the folder between the cases of one test. It reopens the folder to 0755 so the entries
  // can be removed, deletes every entry, then returns the folder to the player with plain 0755,
  // undoing any setgid, sticky bit or root owner a previous case set.
  void empty() const {
    ::chmod(folder_.c_str(), 0755);
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    own("", 0755, playerUid(), playerGid());
  }

  void own(const std::string& name, mode_t mode, uid_t owner, gid_t group) const {
    // lchown changes a link's own owner rather than its target's. chmod comes after it because a
    // change of owner can clear set-ID bits the mode asks for.
    ASSERT_EQ(::lchown(at(name).c_str(), owner, group), 0) << name;
    ASSERT_EQ(::chmod(at(name).c_str(), mode), 0) << name;
  }

  void file(const std::string& name, const std::string& text, mode_t mode, uid_t owner = playerUid(),
            gid_t group = playerGid()) const {
    // The stream is a temporary, so the file is written in binary, with its CRLF ends intact, and
    // closed before own() runs.
    std::ofstream(at(name), std::ios::binary) << text;
    own(name, mode, owner, group);
  }

  void folder(const std::string& name, mode_t mode, uid_t owner = playerUid(), gid_t group = playerGid()) const {
    // An existing entry of that name is left in place; own() then applies the mode and owner.
    fs::create_directory(at(name));
    own(name, mode, owner, group);
  }

  void link(const std::string& name, const std::string& target, uid_t owner, gid_t group) const {
    // The target is stored as given, so a relative target such as real/table resolves against the
    // link's folder. Only the link's owner is set, since the link has no mode of its own to
    // change.
    fs::create_symlink(target, at(name));
    ASSERT_EQ(::lchown(at(name).c_str(), owner, group), 0) << name;
  }

  std::string text(const std::string& name) const {
    // Raw bytes, so CR characters survive the comparison. A missing file reads as an empty string.
    std::ifstream in(at(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Everything in the folder, folders marked "/" and links "@".
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    // The walk goes into subfolders, so nested names appear with their folder prefix, as in
    // real/table.
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      std::string name = entry.path().lexically_relative(folder_).string();
      // The link test comes first because is_directory follows links, so a link to a folder would
      // otherwise be marked "/".
      if (entry.is_symlink()) name += "@";
      else if (entry.is_directory()) name += "/";
      names.push_back(name);
    }
    // Sorted because the order of directory iteration is unspecified.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  // Set once in SetUp and removed in TearDown; every helper resolves names against it.
  fs::path folder_;
};

// Each row is run against a freshly emptied folder. arrange builds the files, the save runs in a
// child as saver, and the parent then checks the returned problem, the holder's contents and
// metadata, and the whole listing.
TEST_F(ScoreFolder, EachSaveEndsAsACarefulEditorWould) {
  const uid_t player = playerUid();
  const gid_t group = playerGid();
  struct Fault {
    const char* what;
    bool needsRoot;  // to give a file to another user
    RunAs saver;
    // Runs in the parent before the save and reaches the fixture's helpers through the captured
    // this.
    std::function<void()> arrange;
    std::string target;  // the name saved under
    std::string reason;  // empty when the save succeeds
    std::string holder;  // the file that holds the table afterwards, if any
    // text, mode, owner and group describe the holder after the save; they are ignored when holder
    // is empty.
    std::string text;
    mode_t mode;
    uid_t owner;
    gid_t group;
    // The sorted listing after the save. Because it names every entry, it also shows that no
    // temporary file was left beside the table.
    std::vector<std::string> entries;
  };
  const std::vector<Fault> faults = {
      {"a 0644 table stays 0644", false, RunAs::Player, [&] { file("score.dat", kOldText, 0644); },
       "score.dat", "", "score.dat", kNewText, 0644, player, group, {"score.dat"}},
      {"a new table takes the mode the umask leaves", false, RunAs::Player, [] {}, "score.dat", "", "score.dat",
       "New\r\n9\r\n500\r\n", 0664, player, group, {"score.dat"}},
      {"a table in a setgid folder of another group keeps its own group", true, RunAs::Player,
       [&] {
         // The player still owns the folder, but its group becomes root and the setgid bit is on,
         // so a file newly created inside would take group root. The expected player group shows
         // that the saved table keeps its own group.
         own("", 02775, player, kRoot);
         file("score.dat", kOldText, 0664);
       },
       "score.dat", "", "score.dat", kNewText, 0664, player, group, {"score.dat"}},
      {"root saving a player's table leaves it the player's", true, RunAs::Tester,
       [&] { file("score.dat", kOldText, 0640); }, "score.dat", "", "score.dat", kNewText, 0640, player, group,
       {"score.dat"}},
      {"the player's own link leads to the table, replaced beside it", false, RunAs::Player,
       [&] {
         folder("real", 0755);
         file("real/table", kOldText, 0644);
         // The expected listing still holds score.dat@ as a link, and the new text is expected in
         // real/table, so the save writes through the link rather than replacing it.
         link("score.dat", "real/table", player, group);
       },
       "score.dat", "", "real/table", kNewText, 0644, player, group, {"real/", "real/table", "score.dat@"}},
      {"another user's link is not followed", true, RunAs::Player,
       [&] {
         folder("real", 0755);
         file("real/table", kOldText, 0644);
         // A root-owned link: the save refuses it, and the target keeps the old text.
         link("score.dat", "real/table", kRoot, kRoot);
       },
       "score.dat", "It is a symbolic link that belongs to another user", "real/table", kOldText, 0644, player,
       group, {"real/", "real/table", "score.dat@"}},
      {"a folder the player cannot change, with a table the player can", false, RunAs::Player,
       [&] {
         file("score.dat", kOldText, 0666);
         // The file is made before the folder loses write permission. Mode 0666 lets the player
         // rewrite the file in place even though no temporary file can be made beside it.
         own("", 0555, player, group);
       },
       "score.dat", "", "score.dat", kNewText, 0666, player, group, {"score.dat"}},
      {"a sticky folder with another user's table open to all", true, RunAs::Player,
       [&] {
         // Sticky, open to all and owned by root, with a root-owned 0666 table. The expectations
         // keep root as owner and group, so the result must still be root's file rather than a new
         // one owned by the player.
         own("", 01777, kRoot, kRoot);
         file("score.dat", kOldText, 0666, kRoot, kRoot);
       },
       "score.dat", "", "score.dat", kNewText, 0666, kRoot, kRoot, {"score.dat"}},
      {"a table the player may only read", false, RunAs::Player, [&] { file("score.dat", kOldText, 0444); },
       "score.dat", "Permission denied", "score.dat", kOldText, 0444, player, group, {"score.dat"}},
      {"a table the player may not read", false, RunAs::Player, [&] { file("score.dat", kOldText, 0200); },
       "score.dat", "Permission denied", "score.dat", kOldText, 0200, player, group, {"score.dat"}},
      {"a folder the player cannot change, without a table", false, RunAs::Player,
       [&] { own("", 0555, player, group); }, "score.dat", "Permission denied", "", "", 0, 0, 0, {}},
      {"a missing folder", false, RunAs::Player, [] {}, "gone/score.dat", "No such file or directory", "", "", 0,
       0, 0, {}},
      {"a folder in the table's place", false, RunAs::Player, [&] { folder("score.dat", 0777); }, "score.dat",
       "Is a directory", "", "", 0, 0, 0, {"score.dat/"}},
      {"temporary files of a killed save go, other files stay", false, RunAs::Player,
       [&] {
         file("score.dat", kOldText, 0644);
         // Only score.dat.new- followed by exactly six characters is expected to go. The
         // seven-character suffix, the .bak file and another table's temporary name all stay.
         file("score.dat.new-a1B2c3", "half", 0600);
         file("score.dat.new-a1B2c3d", "mine", 0600);
         file("score.dat.bak", "mine", 0600);
         file("other.dat.new-a1B2c3", "mine", 0600);
       },
       "score.dat", "", "score.dat", kNewText, 0644, player, group,
       {"other.dat.new-a1B2c3", "score.dat", "score.dat.bak", "score.dat.new-a1B2c3d"}},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // Cases that hand files to another user need root and are skipped otherwise.
    if (fault.needsRoot && !runningAsRoot()) continue;
    // Undoes the previous case: an empty, player-owned 0755 folder.
    empty();
    fault.arrange();
    // A failure is reported as the full target path, ": ", and the reason.
    const std::string expected = fault.reason.empty() ? "" : at(fault.target).string() + ": " + fault.reason;
    EXPECT_EQ(saveAs(fault.saver, at(fault.target)), expected);
    // Cases where no file holds the table, such as a missing folder, skip the metadata checks.
    if (!fault.holder.empty()) {
      struct stat info {};
      // A missing holder ends the test here, because its text and metadata could not be checked.
      ASSERT_EQ(::stat(at(fault.holder).c_str(), &info), 0);
      EXPECT_EQ(text(fault.holder), fault.text);
      // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
      // file-type bits.
      EXPECT_EQ(info.st_mode & 07777, fault.mode);
      EXPECT_EQ(info.st_uid, fault.owner);
      EXPECT_EQ(info.st_gid, fault.group);
    }
    EXPECT_EQ(entries(), fault.entries);
  }
}

// A child limits file size to 8 bytes so writing the new table fails part-way. The parent then
// checks that score.dat still holds the old text and that nothing else stays in the folder.
TEST_F(ScoreFolder, AWriteCutShortLeavesTheOldTableWhole) {
  file("score.dat", kOldText, 0644);
  const fs::path path = at("score.dat");
  const std::string answer = runInChild([path] {
    // A file-size limit stops the write part-way, for root too.
    ::signal(SIGXFSZ, SIG_IGN);
    // 8 bytes is well below the 26 bytes of kNewText (13 per entry), so the write cannot complete.
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ScoreTable written;
    const auto problem = mergeIntoScoreFile(path, {kNewResult}, written);
    return problem ? problem->reason : std::string();
  });
  EXPECT_EQ(answer, "File too large");
  EXPECT_EQ(text("score.dat"), kOldText);
  EXPECT_EQ(entries(), std::vector<std::string>{"score.dat"});
}

// Before every read, the table is seeded with two entries. The count then shows what happened: 2
// means a failed read left them, 0 means a missing file emptied the table, and any other number
// means the file's entries replaced them.
TEST_F(ScoreFolder, AFileThatCannotBeReadLeavesTheTableAsItWas) {
  const uid_t player = playerUid();
  const gid_t group = playerGid();
  struct Case {
    const char* what;
    bool needsRoot;
    std::function<void()> arrange;
    std::string answer;  // the reason, the bad line's message and the entries then held
  };
  const std::vector<Case> cases = {
      {"no file: an empty table", false, [] {}, "||0"},
      {"a table the player may not read", false, [&] { file("score.dat", kOldText, 0200); },
       "Permission denied||2"},
      {"a folder in its place", false, [&] { folder("score.dat", 0755); }, "Is a directory||2"},
      {"another user's link", true,
       [&] {
         file("table", kOldText, 0644);
         // The link belongs to root, so the read refuses it and the two seeded entries remain.
         link("score.dat", "table", kRoot, kRoot);
       },
       "It is a symbolic link that belongs to another user||2"},
      {"the player's own link", false,
       [&] {
         file("table", kOldText, 0644);
         // The player's own link is followed, and its single Old entry replaces the seeded two.
         link("score.dat", "table", player, group);
       },
       "||1"},
      {"a line that is not a number: the entries around it are read", false,
       [&] { file("score.dat", "Ann\r\n3\r\nlots\r\nBob\r\n2\r\n40\r\n", 0644); },
       "|'lots' is not a valid integer value|2"},
  };
  const fs::path path = at("score.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !runningAsRoot()) continue;
    empty();
    c.arrange();
    // Runs as the player so that mode 0200 denies reading even when the suite itself runs as root.
    const std::string answer = runInChild(
        [path] {
          ScoreTable table;
          insertScore(table, "Kept", 1, 1);
          insertScore(table, "Kept too", 1, 1);
          const ScoreFileReading reading = readScoreFile(path, table);
          // Joins the reason, the bad-line message and the entry count with "|" between them, so a
          // single string carries all three back. In the last case Ann keeps score 0, Bob is read
          // too, and the count is 2.
          return (reading.problem ? reading.problem->reason : "") + "|" + reading.badLine.value_or("") + "|" +
                 std::to_string(table.count);
        },
        RunAs::Player);
    EXPECT_EQ(answer, c.answer);
  }
}

// A second process takes an exclusive flock on score.dat and reports "held". A save here must then
// give up after about two seconds and leave the old text. Once that process is gone, the same save
// goes through.
TEST_F(ScoreFolder, ATableAnotherGameHoldsForTwoSecondsIsNotSaved) {
  file("score.dat", kOldText, 0644);
  const fs::path path = at("score.dat");
  // Declared outside the block so that both saves can use it.
  ScoreTable written;
  {
    int held = -1;
    ChildSteps otherGame({[&] {
                            held = ::open(path.c_str(), O_RDWR);
                            // The step reports whether the exclusive lock was taken, and the test
                            // stops unless it reads "held".
                            return std::string(::flock(held, LOCK_EX) == 0 ? "held" : "not held");
                          },
                          [] { return std::string("let go"); }});
    ASSERT_EQ(otherGame.run(), "held");
    const auto began = std::chrono::steady_clock::now();
    const auto problem = mergeIntoScoreFile(path, {kNewResult}, written);
    const auto waited = std::chrono::steady_clock::now() - began;
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, (FileProblem{path.string(), "Another running game is holding it"}));
    // The lower bound shows that the save waited the full two seconds before giving up; the upper
    // bound allows half a second of slack.
    EXPECT_GE(waited, 2s);
    EXPECT_LT(waited, 2.5s);
    EXPECT_EQ(text("score.dat"), kOldText);
  }
  // otherGame was destroyed at the end of the block, and this save is expected to succeed and
  // write kNewText.
  EXPECT_EQ(mergeIntoScoreFile(path, {kNewResult}, written), std::nullopt);
  EXPECT_EQ(text("score.dat"), kNewText);
}

TEST_F(ScoreFolder, GamesSavingAtTheSameTimeKeepEveryResult) {
  // First scores 5000 and Last 0, so every new result, from 100 to 950, falls between them.
  file("score.dat", "First\r\n1\r\n5000\r\nLast\r\n1\r\n0\r\n", 0644);
  const fs::path path = at("score.dat");
  // Nine results, one save each, scores from the first one up by 100.
  const auto nineSaves = [path](char player, std::uint32_t firstScore) -> ChildSteps::Step {
    return [=] {
      std::string problems;
      for (std::uint32_t k = 1; k <= 9; ++k) {
        ScoreTable written;
        // The name is the player letter plus k. For example, Ann's fourth save is A4 with score
        // 100 + 3 × 100 = 400.
        const ScoreEntry result{player + std::to_string(k), 1, firstScore + 100 * (k - 1)};
        // Every failure's reason is collected, so an empty string means all nine saves succeeded.
        if (auto problem = mergeIntoScoreFile(path, {result}, written)) problems += problem->reason + "\n";
      }
      return problems;
    };
  };
  // Bob starts 50 above Ann, so no two results tie: Bob's kth score is 150 + 100(k−1) and Ann's is
  // 100 + 100(k−1).
  ChildSteps ann({nineSaves('A', 100)});
  ChildSteps bob({nineSaves('B', 150)});
  // Both processes are started before either is finished, so their saves can overlap.
  ann.start();
  bob.start();
  EXPECT_EQ(ann.finish(), "");
  EXPECT_EQ(bob.finish(), "");

  ScoreTable table;
  ASSERT_FALSE(readScoreFile(path, table).problem);
  std::vector<std::string> names;
  for (int entry = 1; entry <= table.count; ++entry) names.push_back(table[entry].name);
  // Eighteen results plus First and Last fill the 20 places exactly, so a lost save would show up
  // as a missing name, not as an eviction.
  EXPECT_EQ(names, (std::vector<std::string>{"First", "B9", "A9", "B8", "A8", "B7", "A7", "B6", "A6", "B5",
                                             "A5", "B4", "A4", "B3", "A3", "B2", "A2", "B1", "A1", "Last"}));
}

TEST_F(ScoreFolder, ASaveKilledAnywhereLeavesTheOldTableOrTheNewOne) {
  // Long names make the text long enough for kills to land inside its write.
  std::string oldText;
  // 19 entries named by 20000 repeats of one letter (b to t), scored 1900 down to 100, so writing
  // the file takes long enough to be interrupted.
  for (int k = 1; k <= 19; ++k) {
    oldText += std::string(20000, static_cast<char>('a' + k)) + "\r\n1\r\n" + std::to_string(2000 - 100 * k) + "\r\n";
  }
  // Score 5000 beats every old entry, so the new text is just the new entry followed by the old
  // text.
  const std::string newText = "New\r\n9\r\n5000\r\n" + oldText;
  const fs::path path = at("score.dat");
  const auto startSave = [&path] {
    // A raw fork rather than runInChild, so the parent holds the pid and can kill the child at a
    // chosen moment.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ScoreTable written;
      ::_exit(mergeIntoScoreFile(path, {{"New", 9, 5000}}, written) ? 1 : 0);
    }
    return pid;
  };

  file("score.dat", oldText, 0644);
  // One uninterrupted save is timed first. Its length bounds the random delays, so a kill can fall
  // anywhere from the start of a save to about its end.
  const auto began = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(startSave(), &status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  // Also shows that a save left to finish produces exactly newText.
  ASSERT_EQ(text("score.dat"), newText);

  // A fixed seed gives the same delays on every run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> killAfter(0, whole.count());
  for (int round = 0; round < 40; ++round) {
    // Each round restores the old table first, so every kill interrupts the same save.
    file("score.dat", oldText, 0644);
    const pid_t pid = startSave();
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    const std::string left = text("score.dat");
    // Any other content would mean a partial table became visible. The message gives the round and
    // the number of bytes left.
    ASSERT_TRUE(left == oldText || left == newText) << "round " << round << " left " << left.size() << " bytes";
  }

  // Whatever the kills left, and a temporary file as a killed save leaves
  // it, goes with the next save.
  file("score.dat.new-Zz9Yy8", "half a table", 0600);
  ScoreTable written;
  // This save must succeed and also sweep away any .new- files the kills left, including the one
  // just made.
  ASSERT_EQ(mergeIntoScoreFile(path, {kNewResult}, written), std::nullopt);
  EXPECT_EQ(entries(), std::vector<std::string>{"score.dat"});
}

}  // namespace
}  // namespace corvane::testing

namespace corvane::testing {
namespace {

// A Cyrillic name goes into score.dat and comes back; the file then holds
// UTF-8 after a byte-order mark, the Western names with it.
TEST_F(ScoreFolder, ACyrillicNameIsSavedAndReadBack) {
  const fs::path file = at("score.dat");
  // The old table is written in the single-byte form, with ë as one byte.
  std::ofstream(file, std::ios::binary) << "Zo\xEB\r\n4\r\n400\r\n";
  ScoreTable written;
  // The expected bytes show that a name the single-byte form cannot hold turns the whole file into
  // UTF-8 after the mark, so Zoë is rewritten in UTF-8 as well.
  ASSERT_EQ(mergeIntoScoreFile(file, {{"Ярослава", 9, 500}}, written), std::nullopt);
  EXPECT_EQ(readFileBytes(file), "\xEF\xBB\xBFЯрослава\r\n9\r\n500\r\nZoë\r\n4\r\n400\r\n");
  ScoreTable read;
  ASSERT_FALSE(readScoreFile(file, read).problem);
  ASSERT_EQ(read.count, 2);
  EXPECT_EQ(read[1].name, "Ярослава");
  EXPECT_EQ(read[2].name, "Zoë");
}

}  // namespace
}  // namespace corvane::testing
