/*
 * Builds the status-line text for a page mode and a language. The ready text is built here from
 * format tables and words from other catalogs. The in-progress, succeeded and failed texts come
 * from the per-mode pointer tables through byMode. Each entry point returns nullopt for a mode
 * outside kFirstMode..kLastMode.
 */
#include "text/status_texts.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/messages.h"

#include <cstddef>

namespace ui_text {
namespace {

using namespace messages;

bool knownMode(int mode) {
  return mode >= kFirstMode && mode <= kLastMode;
}

std::optional<std::string> byMode(const std::array<const Texts*, kLastMode - kFirstMode + 1>& table,
                                  int mode, int language) {
  if (!knownMode(mode)) return std::nullopt;
  // Each table holds one entry per mode, so the index is mode minus kFirstMode. The knownMode
  // check above keeps that index inside the array.
  const Texts* texts = table[static_cast<std::size_t>(mode - kFirstMode)];
  // A null entry, like the one in the failure table, gives nullopt instead of a text.
  if (texts == nullptr) return std::nullopt;
  return std::string(pick(*texts, language));
}

}  // namespace

std::optional<std::string> vexa_status_default_usb_in(int mode, int usbStatus, int language) {
  if (!knownMode(mode)) return std::nullopt;
  if (mode == 3)
    return formatText(pick(kPressToProceed, language), {vexa_string_next_in(language)});
  const std::string_view title = vexa_string_mode_in(mode, language);
  // Modes 5 and 6 take the two-slot warning form only when the USB status is at least
  // kFirmwareManagementUsbStatus.
  if ((mode == 5 || mode == 6) && usbStatus >= kFirmwareManagementUsbStatus) {
    return formatText(pick(kReadyForWarning, language),
                      {title, vexa_string_cannot_make_backup_firmware_in(language)});
  }
  return formatText(pick(kReadyFor, language), {title});
}

std::optional<std::string> vexa_status_processing_usb_in(int mode, int /*usbStatus*/,
                                                         int language) {
  return byMode(kStatusProcessing, mode, language);
}

std::optional<std::string> vexa_status_success_usb_in(int mode, int /*usbStatus*/, int language) {
  return byMode(kStatusSuccess, mode, language);
}

std::optional<std::string> vexa_status_failure_usb_in(int mode, int /*usbStatus*/, int language) {
  return byMode(kStatusFailure, mode, language);
}

}  // namespace ui_text
