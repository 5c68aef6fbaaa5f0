// The help document: a French HTML page whose topics the help engine finds by
// their context numbers, the first one being where it opens.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "tests/assets/AssetBytes.h"

namespace tresilva::testing {
namespace {

std::string HelpText() {
    const std::vector<std::uint8_t> b = ReadAsset("help/DOCFR.HLP");
    return {b.begin(), b.end()};
}

TEST(HelpDocument, IsAFrenchHtmlPageInUtf8) {
    const std::string text = HelpText();
    ASSERT_FALSE(text.empty());
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    EXPECT_EQ(decoded.toUtf8().toStdString(), text) << "not valid UTF-8";
    EXPECT_NE(text.find("<html lang=\"fr\">"), std::string::npos);
    EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(text.find("<title>Aide de Tresilva 99</title>"), std::string::npos);
    // The texts the help refers to are the program's own.
    EXPECT_NE(text.find("«\u00A0Arrondir deux chiffres après la virgule\u00A0»"), std::string::npos);
    EXPECT_NE(text.find("«\u00A0Configuration\u00A0»"), std::string::npos);
}

TEST(HelpDocument, TopicsAreNumberedFromOneInOrder) {
    const std::string text = HelpText();
    const std::regex id("id=\"context-([0-9]+)\"");
    int expected = 1;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it, ++expected)
        EXPECT_EQ(std::stoi((*it)[1]), expected);
    EXPECT_GT(expected, 2) << "the start topic and at least one more";
    // Every link inside the document leads to a topic that exists.
    const std::regex link("href=\"#context-([0-9]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
        const int n = std::stoi((*it)[1]);
        EXPECT_TRUE(n >= 1 && n < expected) << "a link to context-" << n;
    }
}

// French typography: a non-breaking space before ":", ";", "?", "!" and inside
// « », so that a line never starts with the sign. Only the text counts, not the style sheet.
TEST(HelpDocument, NonBreakingSpacesWhereFrenchPutsThem) {
    const std::string text = HelpText();
    const std::string body = text.substr(text.find("<body>"));
    const std::regex plain("( [:;?!])|(\xC2\xAB )|( \xC2\xBB)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), plain); it != std::sregex_iterator(); ++it) {
        ADD_FAILURE() << "a breaking space: \"" << body.substr(std::max<long>(0, it->position() - 20), 30) << "\"";
    }
    EXPECT_NE(body.find("\xC2\xAB\xC2\xA0" "Configuration\xC2\xA0\xC2\xBB"), std::string::npos);
}

// The keys, the clipboard, the help menu, the about window, quitting and the
// settings file have their topics, in the program's own words.
TEST(HelpDocument, DescribesTheKeysMenusAndWhereSettingsLive) {
    const std::string text = HelpText();
    for (const char* words : {"<kbd>F1</kbd>", "<kbd>Ctrl</kbd>+<kbd>Q</kbd>", "<kbd>Maj</kbd>+<kbd>F10</kbd>",
                              "<kbd>Menu</kbd>", "<kbd>Ctrl</kbd>+<kbd>C</kbd>", "<kbd>Ctrl</kbd>+<kbd>Maj</kbd>+<kbd>C</kbd>",
                              "<kbd>Ctrl</kbd>+<kbd>V</kbd>", "<kbd>Maj</kbd>+<kbd>Inser</kbd>", "Copier",
                              "Documentation", "Site web (t\xC3\xA9l\xC3\xA9" "chargement)", "Autres logiciels",
                              "Cliquez ici", "Ne plus afficher cette fen\xC3\xAAtre.",
                              "<code>$XDG_CONFIG_HOME/Tresilva.ini</code>", "<code>~/.config/Tresilva.ini</code>",
                              "Montant"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace tresilva::testing
