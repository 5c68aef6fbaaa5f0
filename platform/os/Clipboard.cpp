#include "platform/os/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tresilva {

void CopyToClipboard(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
}

std::string ClipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

}  // namespace tresilva
