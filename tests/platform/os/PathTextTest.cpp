#include "platform/os/PathText.h"

#include <gtest/gtest.h>

namespace tresilva {
namespace {

TEST(PathText, ShowsEveryByteAndNeverMergesTwoPaths) {
    struct Row {
        std::string path;
        const char* shown;
    };
    const Row rows[] = {
        {"/home/u/caf\xC3\xA9 \xE2\x82\xAC/DOCFR.HLP", "/home/u/caf\xC3\xA9 \xE2\x82\xAC/DOCFR.HLP"},
        {"/home/u/caf\xE9/DOCFR.HLP", "/home/u/caf\\xE9/DOCFR.HLP"},              // Latin-1
        {"/home/u/caf\xEF\xBF\xBD/DOCFR.HLP", "/home/u/caf\xEF\xBF\xBD/DOCFR.HLP"},  // a real U+FFFD
        {"/a\\xE9", "/a\\x5CxE9"},  // a backslash cannot pass for an escape
        {"/a\nb\t\x7F", "/a\\x0Ab\\x09\\x7F"},
        {"/\xC3", "/\\xC3"},                                 // cut character
        {"/\xC0\xAF", "/\\xC0\\xAF"},                        // overlong "/"
        {"/\xE0\x80\xAF", "/\\xE0\\x80\\xAF"},              // overlong "/" in three bytes
        {"/\xE0\xA0\x80", "/\xE0\xA0\x80"},                 // U+0800, the first of three bytes
        {"/a\xC2\x85" "b", "/a\\xC2\\x85b"},                  // NEL
        {"/\xC2\x80\xC2\x9B\xC2\xA0", "/\\xC2\\x80\\xC2\\x9B\xC2\xA0"},  // C1 up to U+009F, not U+00A0
        {"/\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xA7", "/\\xE2\\x80\\xA8\\xE2\\x80\\xA9\xE2\x80\xA7"},  // U+2028, U+2029
        {"/\xED\xA0\x80", "/\\xED\\xA0\\x80"},               // surrogate
        {"/\xF4\x90\x80\x80", "/\\xF4\\x90\\x80\\x80"},      // beyond U+10FFFF
        {"/\xF0\x9F\x98\x80", "/\xF0\x9F\x98\x80"},          // four bytes
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(PathText(row.path), row.shown) << row.shown;
}

}  // namespace
}  // namespace tresilva
