// The baseline of the key latency and idle measurements: a bare Qt widget of
// the main window's client size that shows the keys typed in the display's
// place (a digit adds itself, Backspace or Delete takes the last one away),
// repainting that area on each press. With --animate it also repaints the
// waving flag's area (46 x 33) every 80 ms, one update request a frame.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class KeyDisplay : public QWidget {
public:
    explicit KeyDisplay(bool animate) {
        setWindowTitle(QStringLiteral("Bare key widget"));
        resize(563, 283);
        if (!animate) return;
        frames_.setInterval(80);
        QObject::connect(&frames_, &QTimer::timeout, this, [this] {
            ++frame_;
            update(kFlag);
        });
        frames_.start();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            text_.chop(1);
        } else {
            text_ += event->text();
        }
        if (text_.isEmpty()) text_ = QStringLiteral("0");
        update(kArea);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.fillRect(kArea, Qt::white);
        painter.drawText(kArea, Qt::AlignRight | Qt::AlignVCenter, text_);
        painter.fillRect(kFlag, QColor::fromHsv((frame_ * 30) % 360, 200, 200));
    }

private:
    static constexpr QRect kArea{312, 15, 232, 32};
    static constexpr QRect kFlag{140, 13, 46, 33};
    QString text_ = QStringLiteral("0");
    QTimer frames_;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    KeyDisplay window(argc > 1 && std::strcmp(argv[1], "--animate") == 0);
    window.show();
    return app.exec();
}
