#include "ui/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "ui/modal.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

// A box as narrow as its message would leave no room for its title beside
// the window frame's buttons ("时间到了！" gets a box 103 pixels wide), and a
// title "信息：" must not be cut to "…". The title bar's font is the
// desktop's; measure in a bold, large interface font to be on the safe side.
int widthForTitle(const QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) +
           QtMessageBoxes::kTitleBarButtonsWidth;
}

}  // namespace

int QtMessageBoxes::messageBox(const Text& message, int buttons, const Text& title) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("信息框"));
    useDesignLook(box);
    box.setTextFormat(Qt::PlainText);
    box.setText(toDisplayLines(message));
    // An empty title would be filled with the program's name by the toolkit;
    // a single space keeps the title bar blank.
    const QString caption = toQString(title);
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    QPushButton* yes = nullptr;
    if (buttons == MessageButtons::YesNoQuestion) {
        box.setIcon(QMessageBox::Question);
        yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    // The box sizes itself to its layout (laid out anew by setIcon), so the
    // width goes in as a spacer across it.
    auto* layout = static_cast<QGridLayout*>(box.layout());
    layout->addItem(new QSpacerItem(widthForTitle(box), 0), layout->rowCount(), 0, 1,
                    layout->columnCount());
    open_.emplace_back(&box);
    runModal(box, owner_);
    open_.pop_back();
    if (buttons != MessageButtons::YesNoQuestion) return MessageResult::Ok;
    // Closing the question any other way than by Yes is a refusal.
    return box.clickedButton() == yes ? MessageResult::Yes : MessageResult::No;
}

void QtMessageBoxes::closeOpenBoxes() {
    // Each box's own event loop ends once the windows opened over it have
    // closed; the box is out of sight at once.
    for (const QPointer<QMessageBox>& box : open_) {
        if (box != nullptr) box->done(QMessageBox::Cancel);
    }
}

}  // namespace numbrio
