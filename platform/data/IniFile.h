#pragma once
// The settings file: reads and writes single keys of an INI text file (the
// rules are those of TIniDocument). A bare file name lives in the user's
// configuration directory ($XDG_CONFIG_HOME, else ~/.config); a name with a
// directory part is used as given.
//
// The file is opened, read and parsed once, when the object is made; every
// read comes from memory. Only a regular file of at most kMaxFileSize bytes
// is read; anything else (a folder, a FIFO, a device, a larger file) reads as
// a missing file and is never written over.
//
// Every write replaces the file atomically (the temporary file
// ".<name>.tmp" beside it, written, flushed to disk, renamed over it), so a
// crash never leaves a truncated or mixed file, and a killed save leaves at
// most that one temporary file, which the next save reuses. Writes made
// between BeginUpdate and EndUpdate are gathered and replace the file once.
// A write that cannot be made, or a file or folder that may not be written,
// raises EIniFileException with the name passed in and leaves the file as it
// was.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/IniDocument.h"

namespace tresilva {

class TIniFile {
public:
    // Far above any real settings file (a few hundred bytes), and above a
    // value line of 10 MB, yet small enough that reading and parsing a file
    // this size stays a matter of milliseconds and a few times its size.
    static constexpr std::size_t kMaxFileSize = 16u << 20;

    explicit TIniFile(std::string fileName);

    // The name as passed in, and the place of the file.
    const std::string& FileName() const { return fileName_; }
    const std::filesystem::path& Path() const { return path_; }

    // Whether something is at the path that is not a settings file: a folder,
    // a FIFO, a device, a file over the cap (looked at now, links followed).
    // Such a file reads as missing and every save to it fails.
    bool Unusable() const;

    bool ValueExists(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the key only if, when the save happens (under its lock), the
    // file's value of the key, as ReadString gives it (none when missing), is
    // still `seen`; otherwise the file's value stays. A program that writes
    // back a value it did not change thus keeps what another copy of it wrote
    // meanwhile. Reads before the save see the value as written.
    void WriteStringIfUnchanged(std::string_view section, std::string_view key, std::string_view value,
                                const std::optional<std::string>& seen);

    // From BeginUpdate, writes are gathered in order and reads see them;
    // EndUpdate replaces the file once with all of them, or raises
    // EIniFileException and leaves the file as it was. Gathered writes are
    // dropped when EndUpdate fails or never comes.
    void BeginUpdate();
    void EndUpdate();

private:
    struct Change {
        std::string section, key, value;
        bool conditional = false;
        std::optional<std::string> seen;  // when conditional
    };
    void Write(Change change);
    void Replace(const std::vector<Change>& changes);
    // The value a read gives: the latest gathered write of the key, else the file's.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    std::string fileName_;
    std::filesystem::path path_;
    TIniDocument document_;  // the file as read when made, then as last saved
    int updateDepth_ = 0;
    std::vector<Change> pending_;
};

// The directory where a bare settings-file name is placed.
std::filesystem::path ConfigDirectory();

}  // namespace tresilva
