#pragma once
// Fills plain records from parsed JSON by field name. Include it only in .cpp files: it brings
// in the whole JSON library.
//
//   // level.cpp, in the namespace of the records
//   LUMI_JSON_FIELDS(LevelTile, elementType)
//   LUMI_JSON_DERIVED_FIELDS(CandyTile, LevelTile, type)
//   LUMI_JSON_FIELDS(Level, id, width, height, tiles, goals)
//   const JsonTypeRegistry<LevelTile>& JsonTypesOf(const LevelTile*) {
//     static const auto types = JsonTypeRegistry<LevelTile>()
//                                   .Default<LevelTile>()
//                                   .Add<CandyTile>("Palvenor.Game.Common.CandyTile");
//     return types;
//   }
//
// A missing key leaves the field's default; a key the record lacks is ignored; a value of the
// wrong kind is a JsonError. Fields may be bool, integers, floats, std::string, enumerations
// (a value name or a number), std::vector, std::array (exactly its size), std::map keyed by
// std::string or an enumeration (value names as keys), records with a reader, and
// std::unique_ptr<Base> of a class with a JsonTypeRegistry: such an entry names its class in
// "$type", and JSON null reads as no entry.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.hpp"
#include "engine/core/json.hpp"

namespace Palvenor::Engine {

class JsonCursor {
 public:
  JsonCursor(std::string_view resource, const nlohmann::json& value)
      : resource_(resource), value_(value) {}

  const nlohmann::json& Value() const { return value_; }
  JsonCursor Member(std::string_view key, const nlohmann::json& value) const {
    return JsonCursor(*this, key, 0, value);
  }
  JsonCursor Element(std::size_t index, const nlohmann::json& value) const {
    return JsonCursor(*this, {}, index, value);
  }

  // "tiles[12].elementType"; empty at the root.
  std::string Path() const;
  // Throws a JsonError: "<resource>: <path>: <problem>".
  [[noreturn]] void Fail(std::string_view problem) const;
  // Throws unless the value is of the kind named ("an integer", "a list", ...).
  void Expect(bool holds, std::string_view expected) const;

 private:
  JsonCursor(const JsonCursor& parent, std::string_view key, std::size_t index,
             const nlohmann::json& value)
      : resource_(parent.resource_), value_(value), parent_(&parent), key_(key), index_(index) {}

  std::string_view resource_;
  const nlohmann::json& value_;
  const JsonCursor* parent_ = nullptr;  // the cursors of one read live on the stack, nested
  std::string_view key_;                // empty for a list element
  std::size_t index_ = 0;
};

// Maps the "$type" names of a base class's entries to the classes that read them.
template <class Base>
class JsonTypeRegistry {
 public:
  template <std::derived_from<Base> Derived>
  JsonTypeRegistry& Add(std::string typeName) {
    types_.emplace(std::move(typeName), &Make<Derived>);
    return *this;
  }
  // The class of an entry without "$type"; without it such an entry is an error.
  template <std::derived_from<Base> Derived>
  JsonTypeRegistry& Default() {
    untyped_ = &Make<Derived>;
    return *this;
  }

  std::unique_ptr<Base> Read(const JsonCursor& json) const {
    json.Expect(json.Value().is_object(), "an object");
    const auto typeKey = json.Value().find(kTypeKey);
    if (typeKey == json.Value().end()) {
      if (!untyped_) json.Fail(fmt::format("no \"{}\" for a {}", kTypeKey, TypeName<Base>()));
      return untyped_(json);
    }
    const auto typeJson = json.Member(kTypeKey, *typeKey);
    typeJson.Expect(typeKey->is_string(), "a string");
    const auto& name = typeKey->template get_ref<const std::string&>();
    const auto found = types_.find(name);
    if (found == types_.end()) {
      typeJson.Fail(fmt::format("\"{}\" is not a kind of {}", name, TypeName<Base>()));
    }
    return found->second(json);
  }

 private:
  static constexpr const char* kTypeKey = "$type";
  using Factory = std::unique_ptr<Base> (*)(const JsonCursor&);

  template <class Derived>
  static std::unique_ptr<Base> Make(const JsonCursor& json) {
    auto entry = std::make_unique<Derived>();
    ReadJson(json, *entry);
    return entry;
  }

  std::map<std::string, Factory, std::less<>> types_;
  Factory untyped_ = nullptr;
};

namespace JsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class Base>
concept HasJsonTypes = requires(const Base* tag) {
  { JsonTypesOf(tag) } -> std::same_as<const JsonTypeRegistry<Base>&>;
};

template <class E>
E EnumFromNumber(const JsonCursor& json, long long number) {
  if (!IsNamedValue<E>(number)) {
    json.Fail(fmt::format("{} is not a value of {}", number, TypeName<E>()));
  }
  return static_cast<E>(number);
}

template <class E>
E EnumFromText(const JsonCursor& json, std::string_view text, bool numbersToo) {
  if (const auto value = EnumFromName<E>(text)) return *value;
  long long number = 0;
  const auto* end = text.data() + text.size();
  if (numbersToo && !text.empty() && std::from_chars(text.data(), end, number).ptr == end) {
    return EnumFromNumber<E>(json, number);
  }
  json.Fail(fmt::format("\"{}\" is not a value of {}", text, TypeName<E>()));
}

template <class E>
E EnumFromJson(const JsonCursor& json) {
  const auto& value = json.Value();
  json.Expect(value.is_string() || value.is_number_integer(), "a name or a number");
  if (value.is_string()) return EnumFromText<E>(json, value.get_ref<const std::string&>(), false);
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    json.Fail(fmt::format("{} is not a value of {}", value.dump(), TypeName<E>()));
  }
  return EnumFromNumber<E>(json, value.get<long long>());
}

template <class T>
void ReadInteger(const JsonCursor& json, T& out) {
  const auto& value = json.Value();
  json.Expect(value.is_number_integer(), "an integer");
  const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                               : std::in_range<T>(value.get<std::int64_t>());
  if (!fits) json.Fail(fmt::format("{} does not fit in {}", value.dump(), TypeName<T>()));
  out = value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                   : static_cast<T>(value.get<std::int64_t>());
}

template <class T>
void ReadValue(const JsonCursor& json, T& out);

template <class T>
void ReadList(const JsonCursor& json, T& out) {
  json.Expect(json.Value().is_array(), "a list");
  const auto& list = json.Value();
  if constexpr (IsArray<T>::value) {
    if (list.size() != out.size()) {
      json.Fail(fmt::format("expected {} entries, found {}", out.size(), list.size()));
    }
  } else {
    out.clear();
    out.resize(list.size());
  }
  for (std::size_t i = 0; i < list.size(); ++i) ReadValue(json.Element(i, list[i]), out[i]);
}

template <class T>
void ReadMap(const JsonCursor& json, T& out) {
  using Key = typename T::key_type;
  json.Expect(json.Value().is_object(), "an object");
  out.clear();
  const auto& object = json.Value();
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const auto member = json.Member(entry.key(), entry.value());
    if constexpr (std::is_enum_v<Key>) {
      ReadValue(member, out[EnumFromText<Key>(member, entry.key(), true)]);
    } else {
      static_assert(std::is_same_v<Key, std::string>, "map keys are strings or enumerations");
      ReadValue(member, out[entry.key()]);
    }
  }
}

template <class T>
void ReadValue(const JsonCursor& json, T& out) {
  const auto& value = json.Value();
  if constexpr (std::is_same_v<T, bool>) {
    json.Expect(value.is_boolean(), "true or false");
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(json, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    json.Expect(value.is_number(), "a number");
    out = static_cast<T>(value.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    json.Expect(value.is_string(), "a string");
    out = value.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    out = EnumFromJson<T>(json);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    ReadList(json, out);
  } else if constexpr (IsMap<T>::value) {
    ReadMap(json, out);
  } else if constexpr (IsUniquePtr<T>::value) {
    using Base = typename T::element_type;
    static_assert(HasJsonTypes<Base>,
                  "declare JsonTypesOf(const Base*) to read entries of a base class");
    out = value.is_null() ? nullptr : JsonTypesOf(static_cast<const Base*>(nullptr)).Read(json);
  } else {
    ReadJson(json, out);
  }
}

}  // namespace JsonDetail

// Reads one field of a record; a missing key leaves the field as it is.
template <class T>
void ReadJsonField(const JsonCursor& json, std::string_view key, T& field) {
  const auto found = json.Value().find(key);
  if (found != json.Value().end()) JsonDetail::ReadValue(json.Member(key, *found), field);
}

// The C++20 way to apply a macro to each of its arguments: every rescan of the nested expansions
// (341 of them) takes one more argument, so a record may have up to 341 fields.
#define LUMI_JSON_PARENS ()
#define LUMI_JSON_EXPAND(...) \
  LUMI_JSON_EXPAND4(LUMI_JSON_EXPAND4(LUMI_JSON_EXPAND4(LUMI_JSON_EXPAND4(__VA_ARGS__))))
#define LUMI_JSON_EXPAND4(...) \
  LUMI_JSON_EXPAND3(LUMI_JSON_EXPAND3(LUMI_JSON_EXPAND3(LUMI_JSON_EXPAND3(__VA_ARGS__))))
#define LUMI_JSON_EXPAND3(...) \
  LUMI_JSON_EXPAND2(LUMI_JSON_EXPAND2(LUMI_JSON_EXPAND2(LUMI_JSON_EXPAND2(__VA_ARGS__))))
#define LUMI_JSON_EXPAND2(...) \
  LUMI_JSON_EXPAND1(LUMI_JSON_EXPAND1(LUMI_JSON_EXPAND1(LUMI_JSON_EXPAND1(__VA_ARGS__))))
#define LUMI_JSON_EXPAND1(...) __VA_ARGS__
#define LUMI_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(LUMI_JSON_EXPAND(LUMI_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LUMI_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(LUMI_JSON_FOR_EACH_AGAIN LUMI_JSON_PARENS(macro, __VA_ARGS__))
#define LUMI_JSON_FOR_EACH_AGAIN() LUMI_JSON_FOR_EACH_STEP

#define LUMI_JSON_READ_FIELD(field) ::Palvenor::Engine::ReadJsonField(json, #field, out.field);

// Defines the reader of a record from its fields; the JSON keys are the field names. Write it in
// the record's namespace.
#define LUMI_JSON_FIELDS(Type, ...)                                      \
  void ReadJson(const ::Palvenor::Engine::JsonCursor& json, Type& out) { \
    json.Expect(json.Value().is_object(), "an object");                  \
    LUMI_JSON_FOR_EACH(LUMI_JSON_READ_FIELD, __VA_ARGS__)                \
  }

// The same for a record that adds fields to a base record with a reader of its own.
#define LUMI_JSON_DERIVED_FIELDS(Type, Base, ...)                        \
  void ReadJson(const ::Palvenor::Engine::JsonCursor& json, Type& out) { \
    ReadJson(json, static_cast<Base&>(out));                             \
    LUMI_JSON_FOR_EACH(LUMI_JSON_READ_FIELD, __VA_ARGS__)                \
  }

}  // namespace Palvenor::Engine
