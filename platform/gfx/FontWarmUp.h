#pragma once
// The font database (fontconfig's configuration and the list of installed
// faces) is read at the first use of any text: a third of the instructions of
// a start. StartFontWarmUp reads it on a second thread while the windows'
// layouts are read, so where a second core is free it is off the way to the
// first frame. A text that needs a font meanwhile waits for it (Qt's font
// database holds a lock), so nothing is measured or drawn differently.
namespace tresilva {

// Once per process, after the QGuiApplication exists; later calls do nothing.
// The process's exit waits for the reading before Qt's font database goes.
void StartFontWarmUp();
// Waits for the reading, if one was started: call it before the application
// object is deleted.
void FinishFontWarmUp();
// Whether a warm-up has been started in this process (for tests).
bool FontWarmUpStarted();

}  // namespace tresilva
