/*
 * Checks the conversions between enumerators, their names and their numbers. The enums differ in
 * shape: one with gaps, one with negative values, one unscoped and one nested in a struct, so that
 * names come out bare whatever the scope.
 */
#include "engine/core/enum_names.hpp"

#include <gtest/gtest.h>

namespace Palvenor::Engine {
namespace {

// Shaped like the game's prize kinds: a gap of reserved numbers in the middle.
enum class Prize { Coins = 0, Lives = 6, ColorBomb = 10, Cross = 25, Last = 127 };
enum class Offset : signed char { Down = -1, Level = 0, Up = 1, Far = -100 };
enum Unscoped : int { First = 3, Second };

struct Outer {
  enum class Nested { Only };
};

}  // namespace

// The unnamed namespace is closed around this because a specialisation must stand in a namespace
// enclosing its template, and it must come before the first use for Offset. Both bounds are
// inclusive: Far at -100 and Up at 1 are found.
template <>
struct EnumRange<Offset> {
  static constexpr int min = -100;
  static constexpr int max = 1;
};

namespace {

TEST(EnumNames, NamesAndNumbersRoundTrip) {
  for (const auto value : EnumValues<Prize>()) {
    EXPECT_EQ(EnumFromName<Prize>(EnumName(value)), value) << EnumName(value);
  }
  EXPECT_EQ(EnumName(Prize::Cross), "Cross");
  EXPECT_EQ(EnumName(Unscoped::Second), "Second");
  EXPECT_EQ(EnumName(Outer::Nested::Only), "Only");
}

TEST(EnumNames, ValuesAreSortedAndSkipGaps) {
  const auto values = EnumValues<Prize>();
  EXPECT_EQ(std::vector(values.begin(), values.end()),
            (std::vector{Prize::Coins, Prize::Lives, Prize::ColorBomb, Prize::Cross, Prize::Last}));
  EXPECT_EQ(EnumValues<Offset>().front(), Offset::Far);
  EXPECT_EQ(EnumValues<Offset>().size(), 4u);
}

TEST(EnumNames, NumbersThatAreNotValues) {
  struct Case {
    long long number;
    bool named;
  };
  // 128 and -1 lie just past the ends. 1 << 40 becomes 0 when cut to 32 bits and would pass for
  // Coins, so the range must be tested on the wide number.
  for (const auto& [number, named] :
       {Case{0, true}, Case{6, true}, Case{11, false}, Case{24, false}, Case{127, true},
        Case{128, false}, Case{-1, false}, Case{1LL << 40, false}}) {
    EXPECT_EQ(IsNamedValue<Prize>(number), named) << number;
  }
  EXPECT_TRUE(IsNamedValue<Offset>(-100));
  EXPECT_FALSE(IsNamedValue<Offset>(2));  // outside the declared range
  EXPECT_EQ(EnumName(static_cast<Prize>(11)), "");
}

TEST(EnumNames, NamesAreExact) {
  // The empty text matches nothing, although it is also what EnumName gives for an unnamed value;
  // digits are not read as a number either.
  for (const auto* name : {"", "cross", "Cross ", "Prize::Cross", "11"}) {
    EXPECT_EQ(EnumFromName<Prize>(name), std::nullopt) << name;
  }
  EXPECT_EQ(EnumFromName<Offset>("Down"), Offset::Down);
}

TEST(EnumNames, TypeNamesDropTheScope) {
  EXPECT_EQ(TypeName<Prize>(), "Prize");
  EXPECT_EQ(TypeName<Outer::Nested>(), "Nested");
}

static_assert(EnumName(Prize::Lives) == "Lives", "names are usable at compile time");

}  // namespace
}  // namespace Palvenor::Engine
