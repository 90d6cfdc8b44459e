/*
 * Serves reads from a map in memory and delays disk writes until synchronize(). Setters and
 * removals update values_ and add the key to changed_; synchronize() looks those keys up again, so
 * a save carries the latest value of each key, not its history. Opening fills the map from the
 * file, and a failed opening leaves file_ empty while the map keeps working. In that state each
 * save with pending changes first goes through reopen(), which mayCreateLater_ can forbid.
 */
#include "platform/store/user_defaults.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/store/data_folder.h"
#include "platform/store/store_file.h"

namespace pelmira {

namespace {

void tell(const std::string& message) {
  const std::string line = "pelmira: " + message + "\n";
  std::fputs(line.c_str(), stderr);
}

// The shared store and its folder; platform singleton, main thread only.
struct SharedStore {
  std::optional<std::filesystem::path> folder;
  ValueCheck check;
  std::unique_ptr<UserDefaults> instance;
};

SharedStore& shared() {
  static SharedStore store;
  return store;
}

std::string quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

// The keys changed since the last save, each with its value or none when it was removed.
std::vector<StoreFile::Change> changesOf(const std::map<std::string, StoreValue, std::less<>>& values,
                                         const std::set<std::string, std::less<>>& changed) {
  // The result points into both containers, so neither may change until the write has returned.
  std::vector<StoreFile::Change> changes;
  changes.reserve(changed.size());
  for (const std::string& key : changed) {
    auto found = values.find(key);
    // No value means delete. Bad rows rely on this: open() puts their keys in changed_ but not in
    // values_, so the next save deletes them unless a setter has supplied a value.
    changes.push_back({&key, found == values.end() ? nullptr : &found->second});
  }
  return changes;
}

}  // namespace

UserDefaults& UserDefaults::standard() {
  SharedStore& store = shared();
  if (!store.instance) {
    // The instance gets its own copy of the check. If standardFolder() throws, instance stays
    // empty and the next call tries again.
    store.instance = std::make_unique<UserDefaults>(standardFolder(), kDefaultBusyTimeout, store.check);
  }
  return *store.instance;
}

void UserDefaults::setStandardFolder(std::optional<std::filesystem::path> folder) {
  resetStandard();
  shared().folder = std::move(folder);
}

std::filesystem::path UserDefaults::standardFolder() {
  const SharedStore& store = shared();
  return store.folder ? *store.folder : defaultDataFolder();
}

void UserDefaults::setStandardValueCheck(ValueCheck check) {
  shared().check = std::move(check);
}

UserDefaults* UserDefaults::existingStandard() {
  return shared().instance.get();
}

void UserDefaults::resetStandard() {
  shared().instance.reset();
}

UserDefaults::UserDefaults(std::filesystem::path folder, std::chrono::milliseconds busyTimeout,
                           ValueCheck check)
    : folder_(std::move(folder)), busyTimeout_(busyTimeout), check_(std::move(check)) {
  open();
}

// Defined here because the header only forward-declares StoreFile, and destroying the unique_ptr
// needs the complete type.
UserDefaults::~UserDefaults() = default;

void UserDefaults::open() {
  if (const std::string error = createDataFolder(folder_); !error.empty()) {
    unavailable_ = error;
    // Allowed without looking at the disk, because reopen() looks before it opens anything.
    mayCreateLater_ = true;
    savesFail_ = true;
    tell("the saved data cannot be kept: " + error + "; changes stay in memory until it can be created");
    return;
  }
  StoreFile::OpenResult opened = StoreFile::open(filePath(), busyTimeout_, check_);
  if (!opened.notice.empty()) tell(opened.notice);
  if (!opened.file) {
    unavailable_ = opened.error;
    savesFail_ = true;
    // Bytes on disk mean saved values that this run has not read, so later saves are refused; with
    // nothing there, a retry can lose nothing.
    mayCreateLater_ = StoreFile::nothingOnDisk(filePath());
    tell(opened.error + (mayCreateLater_ ? "; changes stay in memory until the store can be created"
                                         : "; nothing will be saved in this run, so as not to overwrite it"));
    return;
  }
  file_ = std::move(opened.file);
  for (auto& entry : opened.entries) values_.insert_or_assign(std::move(entry.key), entry.value);
  // A row that does not fit its type reads as absent, and the next save makes the file agree.
  for (auto& key : opened.badKeys) changed_.insert(std::move(key));
}

// Tries again to create the store that could not be created at first. A store that appeared
// meanwhile is left alone: this run never read it, so writing over it could lose its values.
bool UserDefaults::reopen() {
  if (!mayCreateLater_) return false;
  if (const std::string error = createDataFolder(folder_); !error.empty()) {
    unavailable_ = error;
    return false;
  }
  // This has to precede StoreFile::open(), which would also accept an existing store.
  if (!StoreFile::nothingOnDisk(filePath())) {
    mayCreateLater_ = false;
    unavailable_ = filePath().string() + " was created by another process meanwhile; not writing over it";
    return false;
  }
  StoreFile::OpenResult opened = StoreFile::open(filePath(), busyTimeout_, check_);
  if (!opened.notice.empty()) tell(opened.notice);
  // mayCreateLater_ stays true here, so the next save with changes tries again.
  if (!opened.file) {
    unavailable_ = opened.error;
    return false;
  }
  // Nothing needs merging: without a file, values_ was filled only by setters, so its keys are all
  // still in changed_ and the save that called this writes them.
  file_ = std::move(opened.file);
  unavailable_.clear();
  mayCreateLater_ = false;
  return true;
}

// StoreValue has no default constructor, so operator[] is not usable here. The key is marked even
// when the value is unchanged, and repeated writes before a save leave one entry.
void UserDefaults::put(std::string_view key, StoreValue value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    found->second = value;
  }
  changed_.emplace(key);
}

void UserDefaults::setInteger(int64_t value, std::string_view key) {
  // Checked in 64 bits, before narrowing: -2147483648 is accepted and 2147483648 throws. The throw
  // comes before put(), so memory and changed_ stay as they were.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw std::out_of_range("UserDefaults: " + std::to_string(value) + " for the key " + quoted(key) +
                            " does not fit in a 32-bit integer; nothing was written");
  }
  put(key, StoreValue::ofInteger(static_cast<int32_t>(value)));
}

void UserDefaults::setFloat(float value, std::string_view key) {
  // Infinities pass, and integerForKey() later reads them as the nearest 32-bit limit.
  if (std::isnan(value)) {
    throw std::invalid_argument("UserDefaults: NaN for the key " + quoted(key) +
                                " cannot be stored; nothing was written");
  }
  put(key, StoreValue::ofFloat(value));
}

void UserDefaults::setDate(std::optional<double> secondsSinceEpoch, std::string_view key) {
  if (!secondsSinceEpoch) {
    removeObjectForKey(key);
    return;
  }
  if (!std::isfinite(*secondsSinceEpoch)) {
    throw std::invalid_argument("UserDefaults: the date " + std::to_string(*secondsSinceEpoch) +
                                " for the key " + quoted(key) + " is not a time; nothing was written");
  }
  put(key, StoreValue::ofDate(*secondsSinceEpoch));
}

// An absent key is marked as well, so the next save sends a delete for it.
void UserDefaults::removeObjectForKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
  changed_.emplace(key);
}

std::optional<StoreValue> UserDefaults::valueForKey(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

// A result of 0 can mean a stored 0, an absent key or a date; valueForKey() tells them apart.
int32_t UserDefaults::integerForKey(std::string_view key) const {
  auto value = valueForKey(key);
  return value ? value->toInteger() : 0;
}

float UserDefaults::floatForKey(std::string_view key) const {
  auto value = valueForKey(key);
  return value ? value->toFloat() : 0.0f;
}

std::optional<double> UserDefaults::dateForKey(std::string_view key) const {
  auto value = valueForKey(key);
  return value ? value->toDate() : std::nullopt;
}

bool UserDefaults::synchronize() {
  // With nothing changed, this succeeds without trying to open or write a file.
  if (changed_.empty()) return true;
  if (!file_ && !reopen()) {
    tell("could not save " + std::to_string(changed_.size()) + " changed keys: " + unavailable_);
    savesFail_ = true;
    return false;
  }
  if (const std::string error = file_->write(changesOf(values_, changed_)); !error.empty()) {
    tell("could not save to " + file_->path().string() + ": " + error +
         "; the changes are kept and will be written at the next save");
    savesFail_ = true;
    return false;
  }
  // Cleared only after the write succeeded, so a failed save leaves removals as well as new values
  // pending.
  changed_.clear();
  savesFail_ = false;
  return true;
}

// Lists memory, not the file: unsaved changes are included and bad rows are absent.
std::vector<StoreEntry> UserDefaults::entries() const {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace pelmira
