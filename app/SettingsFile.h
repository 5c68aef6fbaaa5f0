#pragma once
// The settings file "Tresilva.ini": section "Propriétés", keys "arrondir",
// "monnaie", "USD", "GBP", "JPY" and "apropos", read in one go at start and
// written in one go at each close.
#include <array>
#include <optional>
#include <string>

#include "core/Settings.h"

namespace tresilva {

inline constexpr const char* kSettingsFile = "Tresilva.ini";

// The text of each of the six keys as the file held it (none when missing),
// in the order arrondir, monnaie, USD, GBP, JPY, apropos.
using SettingsSeen = std::array<std::optional<std::string>, 6>;

// The six keys of `fileName`, each missing or unreadable one replaced by its
// default (the rates written with `separator`); what the file held goes to
// `seen` when given. The file is opened once.
core::Settings ReadSettingsFile(const std::string& fileName, char separator, SettingsSeen* seen = nullptr);

// Writes the six keys, replacing the file once; raises EIniFileException and
// leaves the file as it was when it cannot. Given what the start used
// (`loaded`) and read (`seen`), a setting this run did not change is written
// only if the file still holds what the start read: another copy of the
// program may have changed it meanwhile, and its change stays. A setting this
// run changed is written as always.
void WriteSettingsFile(const std::string& fileName, const core::Settings& settings,
                       const core::Settings* loaded = nullptr, const SettingsSeen* seen = nullptr);

// True when something stands at the file's place that no save may replace: a
// folder, a FIFO, a device, or a file larger than the settings file's cap.
bool SettingsFileUnusable(const std::string& fileName);

}  // namespace tresilva
