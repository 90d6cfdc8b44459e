// The user-defaults store: typed values under string keys, kept in memory and written to
// "defaults.sqlite3" in the player's data folder by synchronize(). Main thread only.
//
// - Writes change memory at once; synchronize() writes every change since the last successful
//   one in one transaction, so a crash keeps either the whole previous save or the whole new one.
//   Changes not yet synchronized are lost when the process dies or the instance is destroyed.
// - An absent key reads as 0, 0.0 or no date. Reading another type converts (see StoreValue).
// - A value that does not fit its type is refused by throwing, naming the key; nothing is stored.
// - Problems with the file are told on stderr, one line each, starting with "pelmira: ". A file
//   that is not a readable store is moved aside (never overwritten) and a fresh store starts. In
//   a readable store, a row whose value does not fit its type (a number beyond 32 bits, a text...)
//   reads as absent and is named on stderr; the file is first copied aside, and the next
//   synchronize() drops such rows unless they were written meanwhile.
//   When the file cannot be written, synchronize() returns false and keeps the changes, so that
//   a later synchronize() can still write them.
// - The owner of the values may name values it cannot use (a ValueCheck): such a row is a bad row
//   like one whose value does not fit its type.
// - The file and its companions are private to the player (0600), in a folder made 0700.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.h"

namespace pelmira {

class StoreFile;

class UserDefaults {
 public:
  static constexpr const char* kFileName = "defaults.sqlite3";
  // How long a save waits for another process that holds the file's lock.
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

  // The shared store (the game's `defaults`), opened in standardFolder() on first use. Throws
  // std::runtime_error only when there is no folder to use at all (no XDG_DATA_HOME, no home).
  static UserDefaults& standard();
  // The shared store's folder: defaultDataFolder() (data_folder.h) unless set here; no folder
  // goes back to that default. Setting it drops an open shared store as resetStandard() does.
  static void setStandardFolder(std::optional<std::filesystem::path> folder);
  static std::filesystem::path standardFolder();
  // The check the shared store applies to the rows it reads; from its next opening on.
  static void setStandardValueCheck(ValueCheck check);
  // The shared store when it is open; never opens it.
  static UserDefaults* existingStandard();
  // Drops the shared store as a killed process would: changes not synchronized are lost, and
  // references to it dangle. The next standard() opens the folder again.
  static void resetStandard();

  // Opens (creating when absent) the store in `folder`. Never throws for a bad or missing file:
  // the problem is told on stderr and the store works in memory.
  explicit UserDefaults(std::filesystem::path folder,
                        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout, ValueCheck check = {});
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  // Throws std::out_of_range, naming the key, when `value` does not fit in 32 bits.
  void setInteger(int64_t value, std::string_view key);
  // Throws std::invalid_argument, naming the key, for NaN (SQLite cannot store it).
  void setFloat(float value, std::string_view key);
  // Seconds since the Unix epoch; no date removes the key. Throws std::invalid_argument, naming
  // the key, for a NaN or infinite date.
  void setDate(std::optional<double> secondsSinceEpoch, std::string_view key);
  void removeObjectForKey(std::string_view key);

  int32_t integerForKey(std::string_view key) const;
  float floatForKey(std::string_view key) const;
  std::optional<double> dateForKey(std::string_view key) const;
  // The stored value itself, when the key is present.
  std::optional<StoreValue> valueForKey(std::string_view key) const;

  // Writes every change since the last successful synchronize. Returns false, after one line on
  // stderr, when they could not be written; they are then kept for the next call.
  bool synchronize();
  // True while changes are not reaching the disk: from a store that could not be opened, or from a
  // synchronize() that failed, until a synchronize() succeeds.
  bool savesFail() const { return savesFail_; }

  // Every key with its value, in byte order of the keys.
  std::vector<StoreEntry> entries() const;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path filePath() const { return folder_ / kFileName; }

 private:
  void open();
  bool reopen();
  void put(std::string_view key, StoreValue value);

  std::filesystem::path folder_;
  std::chrono::milliseconds busyTimeout_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;  // keys written or removed since the last save
  std::unique_ptr<StoreFile> file_;
  std::string unavailable_;  // why there is no file, when there is none
  bool mayCreateLater_ = false;
  bool savesFail_ = false;
  ValueCheck check_;
};

}  // namespace pelmira
