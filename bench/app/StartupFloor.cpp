// The floor of the start-up benchmark: the least a Qt Widgets program does to
// show one window of the main window's client size (563 x 283) with a few
// labels. It ends as soon as its first frame has been put on the screen, as
// the program does when asked to by its start-up probe.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        // Queued: runs once Qt has flushed the frame just painted.
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window w;
    w.setWindowTitle(QStringLiteral("Qt floor"));
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("Qt 6 Widgets floor")));
    layout->addWidget(new QLabel(QStringLiteral("1 EUR")));
    layout->addWidget(new QLabel(QStringLiteral("=")));
    layout->addWidget(new QLabel(QStringLiteral("1.0000 XXX")));
    w.resize(563, 283);
    w.show();
    return app.exec();
}
