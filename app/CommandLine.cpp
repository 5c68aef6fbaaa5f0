#include "app/CommandLine.h"

#include <array>

namespace tresilva {

namespace {

const char* const kUsage = "Usage : tresilva [--help | --version]\n";

const char* const kHelp =
    "Tresilva 99, calculatrice de conversion : un montant en euros, dans les onze monnaies\n"
    "nationales de la zone euro, en dollars, en livres sterling et en yens.\n"
    "Sans argument, ouvre la fenêtre ; il faut un affichage graphique (DISPLAY ou WAYLAND_DISPLAY).\n"
    "\n"
    "  --help      affiche cette aide et termine\n"
    "  --version   affiche la version et termine\n"
    "\n"
    "Réglages : $XDG_CONFIG_HOME/Tresilva.ini (par défaut ~/.config/Tresilva.ini).\n"
    "Conversion en ligne de commande : tresilva-convert --help.\n";

// Qt platforms that draw into memory or straight onto the hardware, so that no
// X or Wayland server is needed.
constexpr std::array<std::string_view, 7> kDisplaylessPlatforms{
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};

bool IsSet(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay(const EnvironmentLookup& environment) {
    if (IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY")) return true;
    const char* platform = environment("QT_QPA_PLATFORM");
    if (platform == nullptr) return false;
    // "name:option=value;fallback": Qt tries the first name first.
    std::string_view first(platform);
    first = first.substr(0, first.find_first_of(":;"));
    for (const std::string_view name : kDisplaylessPlatforms) {
        if (first == name) return true;
    }
    return false;
}

StartDecision DecideStart(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                          std::string_view version) {
    StartDecision decision;
    if (args.size() == 1 && args[0] == "--help") {
        decision.out = std::string(kUsage) + "\n" + kHelp;
        return decision;
    }
    if (args.size() == 1 && args[0] == "--version") {
        decision.out = "tresilva " + std::string(version) + "\n";
        return decision;
    }
    if (!args.empty()) {
        // The first argument that is not understood on its own: a second one after
        // --help or --version, or the first one otherwise.
        const bool firstKnown = args[0] == "--help" || args[0] == "--version";
        const std::string& wrong = firstKnown ? args[1] : args[0];
        decision.exitStatus = 2;
        decision.err = "tresilva : argument non reconnu : " + wrong + "\n" + kUsage;
        return decision;
    }
    if (!HasDisplay(environment)) {
        decision.exitStatus = 1;
        decision.err = "tresilva : aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY n'est pas défini).\n";
        return decision;
    }
    decision.openWindow = true;
    return decision;
}

}  // namespace tresilva
