// The settings window's seconds box with its list open. The list is a popup
// window of its own, which ctest opens offscreen and on X servers (bare,
// under a window manager and XWayland), but not on the headless Wayland
// compositor: that compositor has no seat, and Qt's Wayland client (6.4)
// crashes opening a popup without one. With a seat it opens there too.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "design/settings_window.h"
#include "ui/message_box.h"
#include "ui/settings_window.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

// The list drops to 160 pixels, the box with its list open as the design has it.
TEST(SecondsList, OpensToItsDesignHeight) {
    DrillSettings settings{0, 10, QuestionKinds::AddSub, 4, 0};
    QtMessageBoxes boxes;
    SettingsWindow window(settings, boxes);
    testing::showActive(window);
    auto* combo = testing::control<QComboBox>(&window, settings_design::kSeconds.name);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    const QWidget* list = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    EXPECT_EQ(list->height(), 160);
    EXPECT_GE(list->width(), combo->width());
    combo->hidePopup();
}

}  // namespace
}  // namespace numbrio
