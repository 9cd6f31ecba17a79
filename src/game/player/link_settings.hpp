#pragma once
// The addresses the game opens besides the configuration's terms address: the store page that
// the rate-us action opens and the help host of the bug-report page. They are settings: the
// resource "link_settings" (keys as the fields) replaces the built-in ones, which lie under the
// reserved .example domain until the game has real ones.

#include <string>

#include "engine/core/json.hpp"

namespace Palvenor::Game {

struct LinkSettings {
  std::string storeAddress = "https://store.lumiradel.example/apps/details";
  std::string packageId = "example.lumiradel";
  std::string helpHost = "https://help.lumiradel.example";

  // The built-in settings, or those of the resource when there is one.
  static LinkSettings Load();

  // The store's app-details page: storeAddress?id=packageId.
  std::string StorePageUrl() const;
  // helpHost/BugReport.html?game=Lumiradel followed by the bundle version.
  std::string BugReportUrl(const std::string& bundleVersion) const;
};

LUMI_JSON_DECLARE(LinkSettings);

// Opens an address with the device's own call, never through a shell; logged and dropped when
// the world has no device.
void OpenUrl(const std::string& url);

// The text as a URL query value: everything but unreserved characters percent-encoded, so that
// a setting cannot add query keys or fragments.
std::string EncodeQueryValue(const std::string& text);

}  // namespace Palvenor::Game
