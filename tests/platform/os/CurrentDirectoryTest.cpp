#include "platform/os/CurrentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tresilva {
namespace {
namespace fs = std::filesystem;

TEST(CurrentDirectory, IsTheProcesssWorkingDirectory) {
    const fs::path old = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "tresilva-cwd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = fs::path(pattern) / "a b";
    fs::create_directory(dir);
    fs::current_path(dir);
    EXPECT_EQ(CurrentDirectory(), fs::canonical(dir).string());
    fs::current_path("/");
    EXPECT_EQ(CurrentDirectory(), "/");
    fs::current_path(old);
    fs::remove_all(pattern);
}

// The bytes of a name that is not UTF-8 come back unchanged; a directory
// removed while current is unknown (empty), never an error.
TEST(CurrentDirectory, KeepsTheBytesAndIsEmptyOnceRemoved) {
    const fs::path old = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "tresilva-cwd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = fs::canonical(pattern) / "caf\xE9";
    fs::create_directory(dir);
    fs::current_path(dir);
    EXPECT_EQ(CurrentDirectory(), dir.string());
    fs::remove(dir);
    EXPECT_EQ(CurrentDirectory(), "");
    fs::current_path(old);
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace tresilva
