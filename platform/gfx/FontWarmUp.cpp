#include "platform/gfx/FontWarmUp.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <cstdlib>
#include <thread>

#include "platform/gfx/QtFont.h"

namespace tresilva {

namespace {

std::thread* warmUp = nullptr;  // never freed: a joined thread object costs nothing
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
    // A process that ends without the application's Finalize still waits for
    // it before Qt's font database is torn down.
    std::atexit(FinishFontWarmUp);
}

void FinishFontWarmUp() {
    if (warmUp && warmUp->joinable()) warmUp->join();
}

bool FontWarmUpStarted() { return started; }

}  // namespace tresilva
