#include "platform/gfx/FontWarmUp.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/gfx/QtFont.h"

namespace tresilva {

namespace {

std::thread* warmUp = nullptr;  // never freed: a joined thread object costs nothing
std::mutex joining;
bool started = false;

}  // namespace

void StartFontWarmUp() {
    if (started || !QCoreApplication::instance()) return;
    started = true;
    warmUp = new std::thread([] {
        // The list of faces reads the configuration and every installed face;
        // the styles of the face the layouts use fill in that one family.
        (void)QFontDatabase::families();
        (void)QFontDatabase::styles(QString::fromStdString(SubstituteFace("MS Sans Serif")));
    });
    // Waited for when the process ends; the application's Finalize waits
    // before the application object goes (Qt calls its own clean-up routines
    // only once its platform, which owns the list of faces, is gone).
    std::atexit(FinishFontWarmUp);
}

void FinishFontWarmUp() {
    const std::lock_guard<std::mutex> lock(joining);
    if (warmUp && warmUp->joinable()) warmUp->join();
}

bool FontWarmUpStarted() { return started; }

}  // namespace tresilva
