#pragma once
// The help engine: a small help window of our own that shows a French HTML
// help file at a topic. The topic with context number N is the element whose
// id is "context-N". A missing file is reported through a replaceable message
// hook with "Fichier d'aide introuvable : <path>". Paths are the file system's
// bytes; the message shows them through PathText.
//
// What the window reads is bounded: the document at most kMaxHelpDocumentBytes,
// each picture (or other file it names) at most kMaxHelpPictureBytes, both far
// above the real help's size; only regular files are read, so a device or a
// FIFO named by the document is never opened for reading. Beyond a cap the
// engine says so in its own words and reads no further.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tresilva {

inline constexpr std::size_t kMaxHelpDocumentBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxHelpPictureBytes = std::size_t{16} << 20;

class THelpEngine {
public:
    virtual ~THelpEngine() = default;
    virtual void ShowTopic(const std::string& file, int context) = 0;
};

// The engine in use: the help window, unless a test installed its own.
THelpEngine& CurrentHelpEngine();
void SetHelpEngine(THelpEngine* engine);  // not owned; null puts the window back

// Shows file at topic context through the current engine.
void ShowHelp(std::string_view file, int context);

// True when path names a regular file (after following links).
bool IsRegularFile(const std::string& path);

// The help file to show: `file` when it is a regular file; otherwise the first
// of `folders` (absolute ones only) that holds a regular file called `name`;
// otherwise `file` itself, so the engine reports the place the user expects
// (`name` alone when `file` is empty, as when the start-up directory is
// unknown).
std::string FindHelpFile(const std::string& file, std::string_view name, const std::vector<std::string>& folders);

// The anchor of a topic: "context-1" for 1.
std::string HelpTopicAnchor(int context);

// How the help window reports a problem; by default a warning box. An empty
// hook puts the default back.
using THelpMessageHook = std::function<void(const std::string& message)>;
void SetHelpMessageHook(THelpMessageHook hook);

// The window title and the object name of the help window.
inline constexpr const char* kHelpWindowTitle = "Aide";
inline constexpr const char* kHelpWindowObjectName = "tresilvaHelpWindow";

}  // namespace tresilva
