#pragma once
// The light side of reading game data from JSON, safe to include from any header: the error
// type, the declaration of a record's reader and the small integer lists kept in the store.
// Readers are defined with json_reader.hpp, which a record's .cpp file includes.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Palvenor::Engine {

// A resource that is missing, is not JSON, or does not fit its record. The message names the
// resource and the place inside it: "Levels/7: tiles[12].elementType: 99 is not a value of
// ElementType".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value inside a parsed resource, with the way to it; defined in json_reader.hpp.
class JsonCursor;

// Declares the reader of a record, next to the record, so that other files can load it:
//   LUMI_JSON_DECLARE(Level);
// The matching LUMI_JSON_FIELDS in the record's .cpp file defines it.
// Type names a type, which takes no parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define LUMI_JSON_DECLARE(Type) void ReadJson(const ::Palvenor::Engine::JsonCursor& json, Type& out)

using JsonReadFunction = void (*)(const JsonCursor& json, void* out);

// Parses text and hands the root value to read; every failure is a JsonError naming resource.
void ReadJsonText(std::string_view resource, std::string_view text, JsonReadFunction read,
                  void* out);

// A record of type T read from JSON text; T's reader must be declared (LUMI_JSON_DECLARE).
template <class T>
T ReadJsonText(std::string_view resource, std::string_view text) {
  T out{};
  ReadJsonText(
      resource, text,
      [](const JsonCursor& json, void* target) { ReadJson(json, *static_cast<T*>(target)); }, &out);
  return out;
}

// "[1,2,3]": how lists of small numbers (claimed steps, shown tutorials) are stored as text.
std::string WriteIntList(std::span<const int> values);
// The list back; nothing when the text is not a JSON list of integers that fit an int.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

}  // namespace Palvenor::Engine
