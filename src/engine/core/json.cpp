/*
 * Supplies the non-template half of JSON reading: cursors that tell where in a resource a value
 * went wrong, the parse step that hands the root to a record's reader, and the text form of
 * integer lists. Each cursor points back to its parent, so a path is put together only when it is
 * asked for, as Fail does. Records report trouble by throwing JsonError, ParseIntList by an empty
 * result.
 */
#include "engine/core/json.hpp"

#include <utility>

#include <fmt/ranges.h>

#include "engine/core/json_reader.hpp"

namespace Palvenor::Engine {
namespace {

constexpr std::size_t kLongestQuotedValue = 40;

// How a wrong value is shown in an error: scalars as written, containers by kind.
std::string Describe(const nlohmann::json& value) {
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  auto text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kLongestQuotedValue) text = text.substr(0, kLongestQuotedValue) + "...";
  return text;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionTag(std::string_view message) {
  const auto tagEnd = message.find("] ");
  return tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2);
}

}  // namespace

// Climbs to the root and builds the text on the way back: nothing, tiles, tiles[12],
// tiles[12].elementType. An object may have an empty key too, so the parent's kind decides whether
// an index is printed.
std::string JsonCursor::Path() const {
  if (!parent_) return {};
  auto path = parent_->Path();
  if (key_.empty() && parent_->value_.is_array()) return fmt::format("{}[{}]", path, index_);
  return path.empty() ? std::string(key_) : fmt::format("{}.{}", path, key_);
}

void JsonCursor::Fail(std::string_view problem) const {
  const auto path = Path();
  if (path.empty()) throw JsonError(fmt::format("{}: {}", resource_, problem));
  throw JsonError(fmt::format("{}: {}: {}", resource_, path, problem));
}

void JsonCursor::Expect(bool holds, std::string_view expected) const {
  if (!holds) Fail(fmt::format("expected {}, found {}", expected, Describe(value_)));
}

void ReadJsonText(std::string_view resource, std::string_view text, JsonReadFunction read,
                  void* out) {
  // Declared outside the try block because the cursors refer to it until read returns.
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw JsonError(
        fmt::format("{}: not valid JSON: {}", resource, WithoutExceptionTag(error.what())));
  }
  read(JsonCursor(resource, root), out);
}

std::string WriteIntList(std::span<const int> values) {
  return fmt::format("[{}]", fmt::join(values, ","));
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
  // With exceptions off, bad text yields a discarded value, which is no array either.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return std::nullopt;
  std::vector<int> values;
  values.reserve(json.size());
  for (const auto& entry : json) {
    if (!entry.is_number_integer()) return std::nullopt;
    // Non-negative numbers are stored unsigned: 18446744073709551615 taken as signed would become
    // -1 and pass.
    if (entry.is_number_unsigned() ? !std::in_range<int>(entry.get<std::uint64_t>())
                                   : !std::in_range<int>(entry.get<std::int64_t>())) {
      return std::nullopt;
    }
    values.push_back(static_cast<int>(entry.get<std::int64_t>()));
  }
  return values;
}

}  // namespace Palvenor::Engine
