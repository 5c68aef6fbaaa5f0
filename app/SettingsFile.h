#pragma once
// The settings file "Tresilva.ini": section "Propriétés", keys "arrondir",
// "monnaie", "USD", "GBP", "JPY" and "apropos", read in one go at start and
// written in one go at each close.
#include <string>

#include "core/Settings.h"

namespace tresilva {

inline constexpr const char* kSettingsFile = "Tresilva.ini";

// The six keys of `fileName`, each missing or unreadable one replaced by its
// default (the rates written with `separator`). The file is opened once.
core::Settings ReadSettingsFile(const std::string& fileName, char separator);

// Writes the six keys, replacing the file once; raises EIniFileException and
// leaves the file as it was when it cannot.
void WriteSettingsFile(const std::string& fileName, const core::Settings& settings);

// True when something stands at the file's place that no save may replace: a
// folder, a FIFO, a device, or a file larger than the settings file's cap.
bool SettingsFileUnusable(const std::string& fileName);

}  // namespace tresilva
