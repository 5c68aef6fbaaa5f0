// The reference pictures of a result panel for the end-to-end tests: the main
// window laid out as the program does, one result panel composed off-screen
// with the given caption, its client area written as a PNG; and beside it the
// same caption drawn at the panel's full font size, right-aligned, over the
// same background, as a panel that cuts a long figure would show it.
// Run it on the display the program runs on, so text is drawn alike.
//   e2e_panel_reference OUTDIR PANEL TEXT...   writes OUTDIR/TEXT.png and OUTDIR/TEXT-cut.png
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"

using namespace tresilva;

namespace {

QImage Picture(const TBitmap& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const TColor c = surface.Pixel(x, y);  // 0x00BBGGRR
            image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }
    return image;
}

bool Save(const QImage& image, const std::string& file) {
    if (image.save(QString::fromStdString(file))) return true;
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR PANEL TEXT...\n", argv[0]);
        return 2;
    }
    Application.Initialize(argc, argv);
    CreateWindows({});
    auto* panel = dynamic_cast<TPanel*>(Form1->FindComponent(argv[2]));
    if (!panel) return 1;
    panel->Realise();
    const TRect client = Rect(0, 0, panel->ClientWidth(), panel->ClientHeight());
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string out = std::string(argv[1]) + "/" + argv[i];
        panel->SetCaption(argv[i]);
        panel->PaintArea(client);
        if (!Save(Picture(panel->Surface()), out + ".png")) status = 1;
        // The background alone, then the whole caption at the full size.
        panel->SetCaption("");
        panel->PaintArea(client);
        TCanvas canvas(panel->Surface());
        canvas.Font().Assign(panel->Font());
        const int h = canvas.TextHeight("W");
        TRect text = client;
        text.Top = (client.Top + client.Bottom - h) / 2;
        text.Bottom = text.Top + h;
        canvas.DrawText(argv[i], text, DT_EXPANDTABS | DT_SINGLELINE | DT_RIGHT);
        if (!Save(Picture(panel->Surface()), out + "-cut.png")) status = 1;
    }
    Application.Finalize();
    return status;
}
