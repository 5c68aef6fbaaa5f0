#include "app/CommandLine.h"

#include <array>

#include "core/VisibleText.h"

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

// The toolkit's platforms, in the order it tries them: QT_QPA_PLATFORM's names
// ("name:options;fallback"), or the servers the environment names.
std::vector<std::string_view> PlatformNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        names.push_back(entry.substr(0, entry.find(':')));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return names;
}

// Empty when a display the toolkit would use answers (or when it uses a
// platform this check does not know: the toolkit decides); otherwise the
// servers that were named and did not answer, for the message.
std::string SilentDisplays(const EnvironmentLookup& environment, const DisplayProbe& answers) {
    bool tryX = IsSet(environment, "DISPLAY");
    bool tryWayland = IsSet(environment, "WAYLAND_DISPLAY");
    if (const char* platform = environment("QT_QPA_PLATFORM"); platform != nullptr && *platform != '\0') {
        bool x = false, wayland = false;
        for (const std::string_view name : PlatformNames(platform)) {
            if (name == "xcb") x = true;
            else if (name.starts_with("wayland")) wayland = true;
            else return {};
        }
        tryX = tryX && x;
        tryWayland = tryWayland && wayland;
    }
    const char* runtime = environment("XDG_RUNTIME_DIR");
    const std::string runtimeDir = runtime != nullptr ? runtime : "";
    std::vector<std::string> silent;
    if (tryX) {
        const std::string name = environment("DISPLAY");
        if (answers(TDisplayServer::X11, name, runtimeDir)) return {};
        silent.push_back("DISPLAY=" + core::VisibleText(name));
    }
    if (tryWayland) {
        const std::string name = environment("WAYLAND_DISPLAY");
        if (answers(TDisplayServer::Wayland, name, runtimeDir)) return {};
        silent.push_back("WAYLAND_DISPLAY=" + core::VisibleText(name));
    }
    if (silent.empty()) return {};
    if (silent.size() == 1) return silent[0] + " ne répond pas";
    return silent[0] + " et " + silent[1] + " ne répondent pas";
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
                          std::string_view version, const DisplayProbe& answers) {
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
    if (const std::string silent = SilentDisplays(environment, answers); !silent.empty()) {
        decision.exitStatus = 1;
        decision.err = "tresilva : aucun affichage graphique (" + silent + ").\n";
        return decision;
    }
    decision.openWindow = true;
    return decision;
}

}  // namespace tresilva
