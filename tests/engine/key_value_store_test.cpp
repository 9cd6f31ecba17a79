/*
 * Runs KeyValueStore against real files in a temporary folder and checks what a second store reads
 * back after the first has flushed. Setters change the values in memory, Flush writes them out,
 * and HasUnsavedChanges tells whether a write is still owed. The crash suite lays out the files an
 * interrupted write or a damaged disk could leave, then checks which of them the next start uses
 * and what happens to the others. Further tests cover failed writes, the wait before a retry and a
 * store without a file.
 */
#include "engine/store/key_value_store.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/temp_folder.hpp"

namespace Palvenor::Engine {
namespace {

using Testing::TempFolder;

// Both values differ from those in kOlder, so the progress that is read shows which of the two
// files it came from.
constexpr const char* kGood = R"({"num_coins": 250, "next_level": 7})";
constexpr const char* kOlder = R"({"num_coins": 100, "next_level": 3})";

class KeyValueStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder / "progress.json"; }
  void ExpectProgress(const KeyValueStore& store, int coins, int level) const {
    EXPECT_EQ(store.GetInt("num_coins"), coins);
    EXPECT_EQ(store.GetInt("next_level"), level);
  }

  // Each test runs on its own fixture object and so has its own folder, which outlives the stores
  // declared in the test body.
  TempFolder folder;
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
  // 9223372036854775807 has no exact double, so it survives only if the store never passes it
  // through floating point.
  constexpr auto kTicks = std::numeric_limits<std::int64_t>::max();
  {
    // The inner block ends this store before the next one opens the file, so the values checked
    // below must come from disk.
    KeyValueStore store(File());
    store.SetInt("num_coins", -5);
    store.SetInt("big", kTicks);
    store.SetString("SeasonPass_End", "638400000000000000");
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    store.Flush();
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("num_coins"), -5);
  EXPECT_EQ(store.GetInt("big"), kTicks);
  EXPECT_EQ(store.GetString("SeasonPass_End"), "638400000000000000");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("gone", 9), 9);
}

TEST_F(KeyValueStoreTest, OtherKindsOfValueReadAsMissingAndAreKept) {
  // "huge" is 2^64 - 1, a whole number that GetInt's signed 64-bit range cannot hold, so it counts
  // as another kind of value.
  folder.Write("progress.json", R"({"int": 3, "text": "3", "float": 1.5, "list": [1, 2],
      "object": {"a": 1}, "flag": true, "none": null, "huge": 18446744073709551615})");
  {
    KeyValueStore store(File());
    // No conversion between kinds: the text "3" is not an int and the int 3 is not a text, though
    // HasKey is true for both.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("int", "fallback"), "fallback");
    for (const auto* key : {"float", "list", "object", "flag", "none", "huge"}) {
      EXPECT_FALSE(store.HasKey(key)) << key;
      EXPECT_EQ(store.GetInt(key, -1), -1) << key;
      EXPECT_EQ(store.GetString(key, "fallback"), "fallback") << key;
    }
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("text"));
    store.SetInt("float", 2);  // a new value replaces one of another kind
    store.Flush();
  }
  KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("float"), 2);
  const auto text = folder.Read("progress.json");
  // Looked for in the raw file, since the getters report these values as missing. 1.5 is not in
  // the list because SetInt replaced it.
  for (const auto* kept : {"[", "\"a\"", "true", "null", "18446744073709551615"}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
  }
}

TEST_F(KeyValueStoreTest, WritesOnlyWhatChangedAndKeepsThePreviousGeneration) {
  folder.Write("progress.json", kOlder);
  KeyValueStore store(File());
  store.SetInt("num_coins", 100);  // the same value: nothing to write
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.SetInt("num_coins", 250);
  store.SetInt("next_level", 7);
  EXPECT_TRUE(store.HasUnsavedChanges());
  store.Flush();
  // The temporary file is gone after a good write, and the backup holds the text of the earlier
  // file byte for byte.
  EXPECT_EQ(folder.Files(), (std::set<std::string>{"progress.json", "progress.json.bak"}));
  EXPECT_EQ(folder.Read("progress.json.bak"), kOlder);
  ExpectProgress(KeyValueStore(File()), 250, 7);
}

// What a crash leaves on disk at each step of a write (or a damaged disk), and what the next
// start must read from it.
struct CrashCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::map<std::string, std::string> files;
  int coins;
  int level;
  // Compared right after loading and before any Flush, so it shows what opening the store does to
  // the folder by itself.
  std::set<std::string> filesAfterLoad;
};

class KeyValueStoreCrashTest : public KeyValueStoreTest,
                               public ::testing::WithParamInterface<CrashCase> {};

TEST_P(KeyValueStoreCrashTest, StartsFromTheLastWholeFile) {
  for (const auto& [name, text] : GetParam().files) folder.Write(name, text);
  {
    KeyValueStore store(File());
    ExpectProgress(store, GetParam().coins, GetParam().level);
    EXPECT_EQ(folder.Files(), GetParam().filesAfterLoad);
    for (const auto& [name, text] : GetParam().files) {
      // Skips files that still have their name, and the temporary file, whose text may be dropped
      // because its write never finished.
      if (name.find(".json.tmp") == std::string::npos && folder.Files().count(name) == 0) {
        // Set aside, not lost: some damaged-N holds the text.
        bool kept = false;
        for (const auto& file : folder.Files()) kept = kept || folder.Read(file) == text;
        EXPECT_TRUE(kept) << name;
      }
    }
    store.Flush();
  }
  // The next write leaves a whole main file with the same progress.
  ExpectProgress(KeyValueStore(File()), GetParam().coins, GetParam().level);
}

// In BetweenTheTwoRenames the temporary file is whole, yet the backup wins and progress is 100 and
// 3. In NotAnObjectAndNoBackup the main file is valid JSON of the wrong shape; damaged-1 is taken,
// so it is set aside as damaged-2 and the older damage is not overwritten.
INSTANTIATE_TEST_SUITE_P(
    Store, KeyValueStoreCrashTest,
    ::testing::Values(
        CrashCase{"WhileWritingTheTemporaryFile",
                  {{"progress.json", kGood}, {"progress.json.tmp", R"({"num_coins": 9)"}},
                  250,
                  7,
                  {"progress.json"}},
        CrashCase{"BetweenTheTwoRenames",
                  {{"progress.json.bak", kOlder}, {"progress.json.tmp", kGood}},
                  100,
                  3,
                  {"progress.json.bak"}},
        CrashCase{"TruncatedMainFile",
                  {{"progress.json", R"({"num_coins": 2)"}, {"progress.json.bak", kOlder}},
                  100,
                  3,
                  {"progress.json.bak", "progress.json.damaged-1"}},
        CrashCase{"NotAnObjectAndNoBackup",
                  {{"progress.json", "[1, 2]"}, {"progress.json.damaged-1", "older damage"}},
                  0,
                  0,
                  {"progress.json.damaged-1", "progress.json.damaged-2"}},
        CrashCase{"BothDamaged",
                  {{"progress.json", "\x01garbage"}, {"progress.json.bak", ""}},
                  0,
                  0,
                  {"progress.json.damaged-1", "progress.json.damaged-2"}},
        CrashCase{"FirstStart", {}, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AFailedWriteIsTriedAgainLaterWithTheValuesKept) {
  // A file where the save folder should be: every write fails until it is gone.
  folder.Write("saves", "in the way");
  const auto file = folder / "saves/progress.json";
  KeyValueStore store(file);
  store.SetInt("num_coins", 250);
  // The failure does not reach the caller as an exception; it shows only in HasUnsavedChanges, and
  // the values stay readable in memory.
  store.Flush();
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("num_coins"), 250);

  std::filesystem::remove(folder / "saves");
  // Each Flush counts as one frame. The first kFirstRetryFrames calls only wait, although the path
  // is free by now, and the one after them writes.
  for (int frame = 0; frame < KeyValueStore::kFirstRetryFrames; ++frame) store.Flush();
  EXPECT_FALSE(std::filesystem::exists(file)) << "waits before trying again";
  store.Flush();
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(KeyValueStore(file).GetInt("num_coins"), 250);
}

TEST_F(KeyValueStoreTest, SaveTriesAgainAtTheEndOfThisFrame) {
  folder.Write("saves", "in the way");
  const auto file = folder / "saves/progress.json";
  KeyValueStore store(file);
  store.SetString("Tutorial_Lamp", "completed");
  store.Flush();
  std::filesystem::remove(folder / "saves");
  // Cancels the wait that follows a failed write, so a single Flush is enough here where the test
  // above needs kFirstRetryFrames + 1.
  store.Save();
  store.Flush();
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(KeyValueStore(file).GetString("Tutorial_Lamp"), "completed");
}

TEST(KeyValueStore, InMemoryStoreKeepsValuesWithoutAFile) {
  KeyValueStore store;
  store.SetInt("num_coins", 5);
  store.Save();
  // Without a file there is nothing to write, but the changes must still count as saved or the
  // store would stay unsaved for good.
  store.Flush();
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("num_coins"), 5);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("num_coins"));
}

}  // namespace
}  // namespace Palvenor::Engine
