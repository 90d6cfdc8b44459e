/*
 * Keeps the pending reminders in memory and mirrors them in a text file, a header followed by one
 * tab-separated line for each. The constructor loads the file; schedule(), cancelAll() and a
 * deliverDue() that finds something due change the list and then rewrite the file whole. There is
 * no timer here: reminders are shown only when deliverDue() is called.
 */
#include "platform/services/desktop_notification_center.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/store/data_folder.h"
#include "platform/system/private_file.h"

namespace pelmira {
namespace {

// load() compares the whole first line with this, so a changed text makes files already written
// count as unreadable.
constexpr const char* kHeader = "pelmira notifications 1";

// Keeps tabs and line breaks out of a field, since they separate fields and lines in the file. The
// backslash is doubled so that unescapeField() can tell a real one from an escape.
std::string escapeField(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> unescapeField(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A lone backslash at the end, like an unknown escape below, is something escapeField() never
    // writes, so the field is refused.
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Empty fields are kept: two tabs in a row give an empty string between them, and a line without
// tabs gives one field.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The order of the fields must match save(): fire date, badge number, time zone, sound, body.
std::optional<LocalNotification> parseLine(const std::string& line) {
  auto fields = splitTabs(line);
  if (fields.size() != 5) return std::nullopt;
  char* end = nullptr;
  LocalNotification n;
  n.fireDate = std::strtod(fields[0].c_str(), &end);
  // strtod stops at the first character it cannot use, so anything but the terminator there means
  // trailing junk. An empty field would pass that test and is checked by itself.
  if (fields[0].empty() || *end != '\0') return std::nullopt;
  n.badgeNumber = std::strtoll(fields[1].c_str(), &end, 10);
  if (fields[1].empty() || *end != '\0') return std::nullopt;
  auto zone = unescapeField(fields[2]);
  auto sound = unescapeField(fields[3]);
  auto body = unescapeField(fields[4]);
  if (!zone || !sound || !body) return std::nullopt;
  n.timeZone = *zone;
  n.soundName = *sound;
  n.alertBody = *body;
  return n;
}

// Renames the file with the first free number, so that files set aside by earlier runs are kept as
// well.
void moveAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int i = 1;; ++i) {
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(i);
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      std::fprintf(stderr, "pelmira: %s is not a reminder file and could not be moved aside (%s)\n",
                   file.c_str(), ec.message().c_str());
    } else {
      std::fprintf(stderr, "pelmira: %s is not a reminder file; moved it to %s\n", file.c_str(),
                   aside.c_str());
    }
    return;
  }
}

}  // namespace

DesktopNotificationCenter::DesktopNotificationCenter(std::filesystem::path dataDir, Clock now, Show show)
    : dataDir_(std::move(dataDir)), now_(std::move(now)), show_(std::move(show)) {
  load();
}

void DesktopNotificationCenter::load() {
  std::ifstream in(file());
  if (!in) return;  // none scheduled yet
  std::string line;
  std::vector<LocalNotification> loaded;
  // An empty file fails here too, as there is no header to read, and is moved aside.
  bool ok = static_cast<bool>(std::getline(in, line)) && line == kHeader;
  while (ok && std::getline(in, line)) {
    auto n = parseLine(line);
    if (!n)
      ok = false;
    else
      loaded.push_back(std::move(*n));
  }
  // Closed before the rename below, which some systems refuse for an open file.
  in.close();
  if (!ok) {
    // One bad line rejects the whole file; the lines read so far are dropped and pending_ stays
    // empty.
    moveAside(file());
    return;
  }
  pending_ = std::move(loaded);
}

void DesktopNotificationCenter::save() const {
  std::string text = std::string(kHeader) + '\n';
  char date[40];
  for (const auto& n : pending_) {
    // 17 significant digits are enough for a double to read back as exactly the same value.
    std::snprintf(date, sizeof date, "%.17g", n.fireDate);
    text += std::string(date) + '\t' + std::to_string(n.badgeNumber) + '\t' + escapeField(n.timeZone) + '\t' +
            escapeField(n.soundName) + '\t' + escapeField(n.alertBody) + '\n';
  }
  std::string problem = createDataFolder(dataDir_);
  if (problem.empty()) problem = writePrivateFile(file(), text, FileWriteMode::Replace).error;
  // A failed write is only reported; pending_ still holds the reminders for this run.
  if (!problem.empty()) std::fprintf(stderr, "pelmira: could not write the reminders: %s\n", problem.c_str());
}

void DesktopNotificationCenter::schedule(const LocalNotification& notification) {
  pending_.push_back(notification);
  save();
}

void DesktopNotificationCenter::cancelAll() {
  pending_.clear();
  save();
}

void DesktopNotificationCenter::deliverDue() {
  if (pending_.empty()) return;
  const double now = now_();
  std::vector<LocalNotification> due;
  // Moves the due reminders to the back, keeping the order within both groups. At time 100, dates
  // 90, 120, 100 become 120, 90, 100, with firstDue at the 90.
  auto firstDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [&](const LocalNotification& n) { return n.fireDate > now; });
  if (firstDue == pending_.end()) return;
  due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
  pending_.erase(firstDue, pending_.end());
  // Out of the file first, so that nothing is shown twice even if showing fails.
  save();
  // Stable, so reminders with the same fire date are shown in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
    return a.fireDate < b.fireDate;
  });
  if (show_) {
    // due is separate from pending_, so show_ may schedule or cancel reminders without disturbing
    // this loop.
    for (const auto& n : due) show_(n);
  }
}

}  // namespace pelmira
