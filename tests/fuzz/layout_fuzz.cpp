// The layout reader as the program runs it: any text is parsed and read into
// a real form, with every control class of the program's layouts registered
// and the program's own pictures as assets, on Qt's offscreen platform. The
// text either builds a form or gives a layout error; either way, freeing the
// form must leave no window behind (a leak per input would pile up at every
// start of a window).
#include "controls/freelib/BmpAnime.h"
#include "controls/freelib/Registration.h"
#include "controls/labelsp/LabelSp.h"
#include "controls/magiclab/MagicLabel.h"
#include "platform/data/LayoutError.h"
#include "platform/ui/Application.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"

#include "tests/fuzz/FuzzSeeds.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The handlers a layout may name: each of the kinds the windows bind.
void DefineHandlers(tresilva::TForm& form) {
    using namespace tresilva;
    form.DefineMethod("FormCreate", TNotifyEvent([](TObject*) {}));
    form.DefineMethod("FormShow", TNotifyEvent([](TObject*) {}));
    form.DefineMethod("Click", TNotifyEvent([](TObject*) {}));
    form.DefineMethod("FormClose", TCloseEvent([](TObject*, TCloseAction&) {}));
    form.DefineMethod("FormKeyPress", TKeyPressEvent([](TObject*, char&) {}));
    form.DefineMethod("FormKeyUp", TKeyEvent([](TObject*, std::uint16_t&, TShiftState) {}));
}

qsizetype WidgetCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tresilva::fuzz::AddSeeds(argc, argv, "layout.dict", "form.layout");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "layout_fuzz";
    static char* qtArgv[] = {name, nullptr};
    static QApplication* application = new QApplication(qtArgc, qtArgv);
    (void)application;
    // An error in a handler run while reading (a shown form's OnShow) goes to
    // the error display, which must not open a message box here.
    tresilva::SetExceptionHandler([](const std::exception&) {});
    tresilva::RegisterFreelibControls();
    tresilva::RegisterBmpAnime();
    tresilva::RegisterMagicLabel();
    tresilva::RegisterSpecialLabel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const qsizetype widgetsBefore = WidgetCount();
    {
        auto form = std::make_unique<tresilva::TForm>(nullptr);
        DefineHandlers(*form);
        try {
            form->LoadLayoutText(text, "fuzz.layout");
        } catch (const tresilva::ELayoutError&) {
        }
    }
    const qsizetype widgetsAfter = WidgetCount();
    if (widgetsAfter != widgetsBefore) {
        std::fprintf(stderr, "the form left %lld widgets behind\n",
                     static_cast<long long>(widgetsAfter - widgetsBefore));
        std::abort();
    }
    return 0;
}
