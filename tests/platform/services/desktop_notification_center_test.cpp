/*
 * Schedules reminders on a DesktopNotificationCenter under a hand-set clock and records the bodies
 * it shows. A reminder is shown when deliverDue runs at or after its fire date, and it then leaves
 * the pending list. Pending reminders are kept in a file, so a new center on the same folder
 * carries on where the last one stopped. The later tests look at that file itself: content that
 * cannot be read, permission bits and symbolic links.
 */
#include "platform/services/desktop_notification_center.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pelmira {
namespace {

class DesktopNotificationTest : public ::testing::Test {
 protected:
  // Each call opens a new center on the same folder, which plays the part of a restarted program.
  // The callbacks reach `now` and `shown` through `this`, so a test moves time on by assigning
  // `now`.
  std::unique_ptr<DesktopNotificationCenter> makeCenter() {
    return std::make_unique<DesktopNotificationCenter>(
        dir.path(), [this] { return now; },
        [this](const LocalNotification& n) { shown.push_back(n.alertBody); });
  }
  static LocalNotification reminder(double fireDate, std::string body) {
    LocalNotification n;
    n.fireDate = fireDate;
    n.alertBody = std::move(body);
    n.badgeNumber = 1;
    return n;
  }

  testing::TempFolder dir;
  double now = 1000;
  std::vector<std::string> shown;
};

TEST_F(DesktopNotificationTest, DueReminderIsShownOnceAndOnlyWhenDue) {
  auto center = makeCenter();
  center->schedule(reminder(1010, "later"));
  center->schedule(reminder(1005, "sooner"));
  center->deliverDue();
  EXPECT_TRUE(shown.empty());

  now = 1005;  // the fire date itself is due
  center->deliverDue();
  EXPECT_EQ(shown, (std::vector<std::string>{"sooner"}));
  center->deliverDue();
  EXPECT_EQ(shown.size(), 1u);

  now = 5000;
  center->deliverDue();
  center->deliverDue();
  EXPECT_EQ(shown, (std::vector<std::string>{"sooner", "later"}));
  EXPECT_TRUE(center->pending().empty());
}

TEST_F(DesktopNotificationTest, SeveralDueAtOnceShowInFireDateOrder) {
  auto center = makeCenter();
  center->schedule(reminder(1003, "c"));
  center->schedule(reminder(1001, "a"));
  center->schedule(reminder(1002, "b"));
  center->schedule(reminder(-50, "past"));  // a fire date already passed is due at once
  // Three fire dates have passed at 1002.5, and they are shown by date, not in the order
  // scheduled. The one for 1003 stays pending.
  now = 1002.5;
  center->deliverDue();
  EXPECT_EQ(shown, (std::vector<std::string>{"past", "a", "b"}));
  ASSERT_EQ(center->pending().size(), 1u);
  EXPECT_EQ(center->pending()[0].alertBody, "c");
}

TEST_F(DesktopNotificationTest, RemindersOutliveTheProcessAndAShownOneDoesNotComeBack) {
  // The file uses tabs and line ends as separators, so a body holding these and a backslash must
  // be encoded to come back equal. The fire date must keep its fraction as well.
  LocalNotification odd = reminder(1000.25, "tab\there\nnew line \\ 还差一击");
  odd.soundName = "";
  {
    // The inner scopes destroy one center before the next is made, so what the next one finds can
    // only have come from disk.
    auto center = makeCenter();
    center->schedule(odd);
    center->schedule(reminder(2000, "second"));
  }
  {
    auto center = makeCenter();
    ASSERT_EQ(center->pending().size(), 2u);
    EXPECT_EQ(center->pending()[0], odd);
    now = 1500;
    center->deliverDue();
    EXPECT_EQ(shown, (std::vector<std::string>{odd.alertBody}));
  }
  auto center = makeCenter();
  now = 3000;
  // Only "second" may be added here. The delivery at 1500 must have been saved too, or this third
  // center would show the first reminder again.
  center->deliverDue();
  EXPECT_EQ(shown, (std::vector<std::string>{odd.alertBody, "second"}));
}

TEST_F(DesktopNotificationTest, CancelAllEmptiesTheFile) {
  {
    auto center = makeCenter();
    center->schedule(reminder(1001, "x"));
    center->cancelAll();
  }
  auto center = makeCenter();
  EXPECT_TRUE(center->pending().empty());
  now = 5000;
  center->deliverDue();
  EXPECT_TRUE(shown.empty());
}

TEST_F(DesktopNotificationTest, AForeignFileIsMovedAsideNotOverwritten) {
  const auto file = dir.path() / DesktopNotificationCenter::kFileName;
  // The second text has the header the center accepts but a record it does not, so a good first
  // line alone is not enough to keep the file.
  for (const char* content : {"not ours\n", "pelmira notifications 1\n1000\tx\n"}) {
    { std::ofstream(file) << content; }
    auto center = makeCenter();
    EXPECT_TRUE(center->pending().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    // This save creates a new file under the normal name, which the second round replaces with its
    // own bad content. Moving that one aside needs the number 2, since 1 is already taken.
    center->schedule(reminder(1, "fresh"));
  }
  for (int i : {1, 2}) {
    auto aside = file;
    aside += ".unreadable-" + std::to_string(i);
    EXPECT_TRUE(std::filesystem::exists(aside)) << aside;
  }
}

unsigned modeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(lstat(file.c_str(), &info), 0) << file;
  return info.st_mode & 07777;
}

// The reminder file is the player's alone, in a folder made 0700 by the reminder's own save.
TEST_F(DesktopNotificationTest, TheFileAndTheFolderItMakesArePrivate) {
  const auto folder = dir / "share" / "pelmira";
  // There is no callback for showing. The clock stands at 1000 and the reminder is for 2000, so
  // nothing falls due here.
  DesktopNotificationCenter center(
      folder, [this] { return now; }, nullptr);
  center.schedule(reminder(2000, "later"));
  // Neither folder exists beforehand, and the outer one must be as private as the inner, so the
  // mode has to apply to every level that is created.
  EXPECT_EQ(modeOf(dir / "share"), 0700u);
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(folder / DesktopNotificationCenter::kFileName), 0600u);
}

// Links in the folder are never written through: not at the temporary name an earlier version
// used, not at the file's own name.
TEST_F(DesktopNotificationTest, LinksInTheFolderAreNotFollowed) {
  testing::TempFolder outside;
  const auto victim = outside / "victim";
  { std::ofstream(victim) << "keep me"; }
  const auto file = dir / DesktopNotificationCenter::kFileName;
  std::filesystem::create_symlink(victim, file.string() + ".tmp");
  std::filesystem::create_symlink(outside / "other", file);
  { std::ofstream(outside / "other") << "pelmira notifications 1\n"; }
  // The link at the file's own name leads to a valid list with no reminders. Saving must put a
  // regular file in the link's place and leave the list it pointed to unchanged.
  auto center = makeCenter();
  center->schedule(reminder(2000, "later"));
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(modeOf(file), 0600u);
  // Another center reads the reminder back, which shows that the new file is complete and not
  // merely present.
  EXPECT_EQ(makeCenter()->pending().size(), 1u);
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  std::ifstream other(outside / "other");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "pelmira notifications 1\n");
}

}  // namespace
}  // namespace pelmira
