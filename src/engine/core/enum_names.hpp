#pragma once
// Names of enumeration values, read from the enumeration itself at compile time, so that data
// files, logs and sound names can spell values without a second hand-written list.
//
// clang spells a template argument in __PRETTY_FUNCTION__: a named value as "Space::Enum::Name",
// any other number as "(Space::Enum)17". Every number of the range EnumRange<E> is tried once.
// Enumerations need a fixed underlying type (enum class, or `enum E : int`), since casting an
// unnamed number to any other enumeration is not a constant expression.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#if !defined(__clang__)
#error "enum_names.hpp reads clang's spelling of __PRETTY_FUNCTION__"
#endif

namespace Palvenor::Engine {

// The numbers tried for names. Specialise it for an enumeration with values outside 0..127:
//   template <> struct EnumRange<Game::Offset> { static constexpr int min = -8, max = 8; };
template <class E>
struct EnumRange {
  static constexpr int min = 0;
  static constexpr int max = 127;
};

namespace EnumNamesDetail {

// "[T = Space::Type<Args>]" -> "Type<Args>": drops the scope, but not scopes inside arguments.
template <class T>
constexpr std::string_view TypeNameOf() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.find(" = ") + 3);
  name.remove_suffix(1);
  const auto scopeEnd = name.substr(0, name.find('<')).rfind("::");
  return scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2);
}

// Reads the name back from the end of "[V = Space::Enum::Name]" or "[V = (Space::Enum)17]": a
// plain loop, since this runs for every number of every range and string searches in constant
// evaluation are slow.
template <auto V>
constexpr std::string_view ValueName() {
  const std::string_view pretty{__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1};
  const std::size_t end = pretty.size() - 1;
  std::size_t start = end;
  while (pretty[start - 1] != ':' && pretty[start - 1] != ' ' && pretty[start - 1] != ')') --start;
  if (pretty[start - 1] == ')') return {};
  return pretty.substr(start, end - start);
}

template <class E>
inline constexpr std::size_t kRangeSize = EnumRange<E>::max - EnumRange<E>::min + 1;

template <class E>
constexpr E FromIndex(std::size_t index) {
  return static_cast<E>(EnumRange<E>::min + static_cast<int>(index));
}

// One name per number of the range; empty where the number is not a named value.
template <class E, std::size_t... I>
constexpr auto AllNames(std::index_sequence<I...>) {
  return std::array<std::string_view, sizeof...(I)>{ValueName<FromIndex<E>(I)>()...};
}

template <class E>
inline constexpr auto kAllNames = AllNames<E>(std::make_index_sequence<kRangeSize<E>>());

template <class E>
constexpr auto NamedValues() {
  constexpr auto count = static_cast<std::size_t>(
      std::ranges::count_if(kAllNames<E>, [](std::string_view n) { return !n.empty(); }));
  std::array<E, count> values{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kAllNames<E>.size(); ++i) {
    if (!kAllNames<E>[i].empty()) values[next++] = FromIndex<E>(i);
  }
  return values;
}

template <class E>
inline constexpr auto kValues = NamedValues<E>();

template <class E>
constexpr std::string_view NameOfNumber(long long number) {
  if (number < EnumRange<E>::min || number > EnumRange<E>::max) return {};
  return kAllNames<E>[static_cast<std::size_t>(number - EnumRange<E>::min)];
}

}  // namespace EnumNamesDetail

// The unqualified name of a type, such as "ElementType".
template <class T>
constexpr std::string_view TypeName() {
  return EnumNamesDetail::TypeNameOf<T>();
}

// The named values of E, ascending.
template <class E>
  requires std::is_enum_v<E>
constexpr std::span<const E> EnumValues() {
  return EnumNamesDetail::kValues<E>;
}

// True when the number is a named value of E (and inside its EnumRange).
template <class E>
  requires std::is_enum_v<E>
constexpr bool IsNamedValue(long long number) {
  return !EnumNamesDetail::NameOfNumber<E>(number).empty();
}

// The value's name; empty when the value has none.
template <class E>
  requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
  return EnumNamesDetail::NameOfNumber<E>(static_cast<std::underlying_type_t<E>>(value));
}

// The value of that exact name, if any.
template <class E>
  requires std::is_enum_v<E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const auto& names = EnumNamesDetail::kAllNames<E>;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return EnumNamesDetail::FromIndex<E>(static_cast<std::size_t>(found - names.begin()));
}

}  // namespace Palvenor::Engine
