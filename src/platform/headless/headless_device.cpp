/*
 * Keeps the wall clock in two parts, the start time, which jumps shift, and the summed frame
 * seconds, and joins them only when Now is read.
 */
#include "platform/headless/headless_device.hpp"

#ifndef LUMIRADEL_VERSION
#error "LUMIRADEL_VERSION must be defined by the build"
#endif

namespace Palvenor::Platform {

HeadlessDevice::HeadlessDevice(std::chrono::system_clock::time_point start, std::string language,
                               Engine::ImageSize screen)
    : now_(start), language_(std::move(language)), screen_(screen) {}

void HeadlessDevice::Advance(double seconds) {
  frameSeconds_ += seconds;
}

std::chrono::system_clock::time_point HeadlessDevice::Now() const {
  // The cast drops the fraction below one clock tick, but only from this reading; the sum keeps
  // it.
  return now_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(frameSeconds_));
}

glm::vec4 HeadlessDevice::SafeArea() const {
  return {0, 0, screen_.width, screen_.height};
}

std::string HeadlessDevice::AppVersion() const {
  return LUMIRADEL_VERSION;
}

}  // namespace Palvenor::Platform
