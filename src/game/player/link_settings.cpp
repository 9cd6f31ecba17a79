/*
 * Loads the link parts from a resource, builds the store and bug-report addresses from them and
 * opens an address through the current world's device.
 */
#include "game/player/link_settings.hpp"

#include <fmt/format.h>

#include "engine/core/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"

namespace Palvenor::Game {
namespace {

constexpr const char* kLinkSettingsResource = "link_settings";

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

LUMI_JSON_FIELDS(LinkSettings, storeAddress, packageId, helpHost)

LinkSettings LinkSettings::Load() {
  const auto& assets = Engine::Assets();
  // Without the resource the settings keep their defaults instead of failing the load.
  if (!assets.Exists(kLinkSettingsResource)) return {};
  return assets.LoadJsonResource<LinkSettings>(kLinkSettingsResource);
}

std::string LinkSettings::StorePageUrl() const {
  // Only the query value is encoded; the store address goes in as it stands, so it must not
  // already hold a query.
  return fmt::format("{}?id={}", storeAddress, EncodeQueryValue(packageId));
}

std::string LinkSettings::BugReportUrl(const std::string& bundleVersion) const {
  return fmt::format("{}/BugReport.html?game={}", helpHost,
                     EncodeQueryValue("Lumiradel" + bundleVersion));
}

std::string EncodeQueryValue(const std::string& text) {
  std::string encoded;
  // Works byte by byte, so a multi-byte character becomes several escapes: a space gives %20, a
  // UTF-8 é gives %C3%A9. The unsigned type keeps bytes above 127 from formatting as negative
  // numbers.
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

void OpenUrl(const std::string& url) {
  auto* device = Engine::World::Current().Services().device;
  if (!device) {
    Engine::Log::Warning("this device cannot open {}", url);
    return;
  }
  device->OpenUrl(url);
}

}  // namespace Palvenor::Game
