// The reference pictures of the amount display for the end-to-end tests: the
// main window laid out as the program does, its display panel composed
// off-screen with the given text, and the part right of the currency name
// (the panel's client area from x = 100, 232 x 32 pixels) written as a PNG.
// Run it on the display the program runs on, so text is drawn alike.
//   e2e_display_reference OUTDIR TEXT...   writes OUTDIR/TEXT.png
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"

using namespace tresilva;

namespace {

constexpr int kLeft = 100, kWidth = 232, kHeight = 32;

QImage DisplayPicture(TPanel& panel) {
    panel.PaintArea(Rect(0, 0, panel.ClientWidth(), panel.ClientHeight()));
    const TBitmap& surface = panel.Surface();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const TColor c = surface.Pixel(kLeft + x, y);  // 0x00BBGGRR
            image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR TEXT...\n", argv[0]);
        return 2;
    }
    Application.Initialize(argc, argv);
    CreateWindows({});
    auto* panel = dynamic_cast<TPanel*>(Form1->FindComponent("Panel2"));
    if (!panel) return 1;
    panel->Realise();
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        Form1->SetDisplayText(argv[i]);
        const std::string file = std::string(argv[1]) + "/" + argv[i] + ".png";
        if (!DisplayPicture(*panel).save(QString::fromStdString(file))) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            status = 1;
        }
    }
    Application.Finalize();
    return status;
}
