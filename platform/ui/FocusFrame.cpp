#include "platform/ui/FocusFrame.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/gfx/Color.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/WinControl.h"

namespace tresilva {

namespace {

// Draws the style's focus rectangle at one pixel a point, then shows it scaled
// by whole pixels like the surfaces, so a high-density screen gets the same
// dots, only larger.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // The colour the dots stand on: the style draws them in its opposite.
    void SetUnderneath(const QColor& colour) {
        if (colour == underneath_) return;
        underneath_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter painter(&frame);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = QRect(QPoint(0, 0), size());
            option.state |= QStyle::State_KeyboardFocusChange;
            option.backgroundColor = underneath_;
            QStyle* style = ClassicStyle() ? ClassicStyle() : this->style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        QPainter painter(this);
        painter.drawImage(rect(), frame);
    }

private:
    QColor underneath_ = Qt::black;
};

QColor ToQColor(TColor colour) {
    const TColor rgb = ColorToRGB(colour);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

}  // namespace

FocusFrame::~FocusFrame() { delete widget_.data(); }

void FocusFrame::ShowOn(const TControl* control) {
    const auto* windowed = dynamic_cast<const TWinControl*>(control);
    // The host drawing the element, and the frame's place in the host's widget.
    const TWinControl* host = windowed ? windowed : (control ? control->Parent() : nullptr);
    QWidget* parent = host ? host->Widget() : nullptr;
    if (!parent) {
        if (widget_) widget_->hide();
        return;
    }
    const TRect client = host->ClientBounds();
    QRect place;
    if (windowed) {
        place = QRect(client.Left + 1, client.Top + 1, client.Width() - 2, client.Height() - 2);
    } else {
        place = QRect(client.Left + control->Left(), client.Top + control->Top(), control->Width(), control->Height());
    }
    auto* frame = dynamic_cast<FrameWidget*>(widget_.data());
    if (!frame || frame->parentWidget() != parent) {
        delete widget_.data();
        frame = new FrameWidget(parent);
        widget_ = frame;
    }
    const TColor under = host->Surface().Pixel(place.left() - client.Left, place.top() - client.Top);
    frame->SetUnderneath(under == CLR_INVALID ? ToQColor(host->Color()) : ToQColor(under));
    frame->setGeometry(place);
    frame->raise();
    frame->show();
}

}  // namespace tresilva
