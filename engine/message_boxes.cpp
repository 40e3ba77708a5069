/*
 * Shows a message box through the given boxes, using the GBK title "信息：" when no title is passed.
 */
#include "engine/message_boxes.h"

#include "rules/codepage.h"

namespace numbrio {

int showMessage(MessageBoxes& boxes, const Text& message, int buttons,
                const std::optional<Text>& title) {
    static const Text defaultTitle = gbk("信息：");
    return boxes.messageBox(message, buttons, title ? *title : defaultTitle);
}

}  // namespace numbrio
