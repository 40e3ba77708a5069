#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "design/main_window.h"
#include "engine/captions.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/navigation.h"
#include "engine/review.h"
#include "engine/startup.h"
#include "ui/colours.h"
#include "ui/design_builder.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/number_edit.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui/spoken_drill.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

// The generate button also answers a right-button press (on the press, not
// the release) and the keyboard's context-menu key with the settings menu.
// The right press leaves the focus where it was: digits typed after the menu
// is dismissed still go to the answer box, and Space does not click "出题".
class GenerateButton : public QPushButton {
  public:
    explicit GenerateButton(QWidget* parent) : QPushButton(parent) {
        // The toolkit would focus the button on a press of any mouse button.
        setFocusPolicy(Qt::TabFocus);
    }
    std::function<void(QPoint)> onMenu;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            if (onMenu) onMenu(event->globalPosition().toPoint());
            event->accept();
            return;
        }
        if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
        QPushButton::mousePressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (event->reason() == QContextMenuEvent::Keyboard) openMenuBelow();
        event->accept();
    }
    // Shift+F10 opens a context menu from the keyboard, like the menu key.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            openMenuBelow();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

  private:
    void openMenuBelow() {
        if (onMenu) onMenu(mapToGlobal(QPoint(0, height())));
    }
};

int index(Ctl control) { return static_cast<int>(control); }

// The widest question number, "第100000题，共100000题", is a pixel wider than
// its label in the mapped 宋体: it is drawn a size smaller rather than cut.
void fitQuestionNumber(QLabel& label) {
    QFont font = designFont(design(Ctl::QuestionNumber).font);
    const qreal room = label.contentsRect().width();
    while (QFontMetricsF(font).horizontalAdvance(label.text()) > room && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label.setFont(font);
}

}  // namespace

MainWindow::MainWindow(Build build) {
    setObjectName(QString::fromUtf8(kMainWindow.name));
    setWindowTitle(QString::fromUtf8(kMainWindow.caption));
    makeFixedWindow(*this, kDesignWidth, kNormalHeight);
    timer_.setTimerType(Qt::PreciseTimer);
    if (build == Build::Now) ensureBuilt();
}

void MainWindow::ensureBuilt() {
    if (built_) return;
    built_ = true;
    buildControls();
    wireEvents();
}

void MainWindow::setVisible(bool visible) {
    // Children made after their window is shown would stay hidden.
    if (visible) ensureBuilt();
    QWidget::setVisible(visible);
}

void MainWindow::buildControls() {
    QWidget* group = buildControl(kWrongListGroup, this);
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        const auto control = static_cast<Ctl>(i);
        const ControlDesign& designed = design(control);
        if (control == Ctl::Generate) {
            auto* generate = new GenerateButton(this);
            generate->onMenu = [this](QPoint at) { showSettingsMenu(at); };
            applyDesign(*generate, designed);
            controls_[i] = generate;
        } else {
            controls_[i] = buildControl(designed, control == Ctl::WrongList ? group : this);
        }
    }
    keepQuiet(*static_cast<QLabel*>(control(Ctl::Countdown)));
    auto* list = static_cast<QPlainTextEdit*>(control(Ctl::WrongList));
    list->setReadOnly(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setFocusPolicy(Qt::NoFocus);  // out of sight until the list opens
    auto* answerBox = static_cast<NumberEdit*>(control(Ctl::AnswerBox));
    for (std::size_t i = 1; i < kMainTabOrder.size(); ++i) {
        setTabOrder(control(kMainTabOrder[i - 1]), control(kMainTabOrder[i]));
    }

    menu_ = new QMenu(QStringLiteral("菜单"), this);
    menu_->setObjectName(QStringLiteral("菜单"));
    useDesignLook(*menu_);
    QAction* settings = menu_->addAction(QStringLiteral("设置"));
    settings->setObjectName(QStringLiteral("设置"));
    connect(settings, &QAction::triggered, &wiring_, [this] { run(numbrio::openSettings); });

    voice_ = new SpokenDrill(*this, *static_cast<QLabel*>(control(Ctl::QuestionNumber)),
                             *static_cast<QLabel*>(control(Ctl::Question)), *answerBox);
}

void MainWindow::wireEvents() {
    auto click = [this](Ctl control, void (*operation)(Drill&)) {
        connect(static_cast<QPushButton*>(this->control(control)), &QPushButton::clicked, &wiring_,
                [this, operation] { run(operation); });
    };
    click(Ctl::Generate, generateDrill);
    click(Ctl::Previous, goPrevious);
    click(Ctl::Next, goNext);
    click(Ctl::Answer, submitAnswer);
    click(Ctl::HandIn, handIn);
    click(Ctl::WrongListToggle, toggleWrongList);
    connect(static_cast<NumberEdit*>(control(Ctl::CountBox)), &NumberEdit::changed, &wiring_,
            [this] { run(updateQuestionCount); });
    control(Ctl::AnswerBox)->installEventFilter(&wiring_);
    // A click on a drill button leaves the keyboard with the answer box, so
    // the digits typed next are an answer; the buttons stay Tab stops.
    for (Ctl button : {Ctl::Previous, Ctl::Next, Ctl::HandIn, Ctl::Answer}) {
        control(button)->setFocusPolicy(Qt::TabFocus);
        control(button)->installEventFilter(&wiring_);
    }
    connect(&timer_, &QTimer::timeout, &wiring_, [this] { run(countdownTick); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool MainWindow::Wiring::eventFilter(QObject* watched, QEvent* event) {
    QWidget* answerBox = window_.control(Ctl::AnswerBox);
    if (watched != answerBox) {
        // A drill button: the focus goes to the answer box before the click
        // runs its operation, which may put it elsewhere.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            answerBox->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
    // Enter is the one key the engine acts on; the main keyboard's and the
    // keypad's both count. Keys that an input method's composition takes are
    // not the pupil's.
    if (event->type() != QEvent::KeyPress || static_cast<NumberEdit*>(watched)->composing()) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        window_.run([](Drill& drill) { answerBoxKeyDown(drill, kEnterKey); });
    }
    // The key goes on to the answer box afterwards, as usual.
    return false;
}

// Shown after start-up's windows and boxes have gone, the window takes the
// keyboard, as a window manager would give it.
void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    timer_.stop();
    QWidget::closeEvent(event);
    if (event->isAccepted()) QApplication::quit();
}

QWidget* MainWindow::control(Ctl control) const {
    // Building the controls at their first use changes nothing a caller sees.
    const_cast<MainWindow*>(this)->ensureBuilt();
    return controls_[index(control)];
}

Text MainWindow::text(Ctl which) const {
    QWidget* widget = control(which);
    if (auto* label = qobject_cast<QLabel*>(widget)) return toText(label->text());
    if (auto* button = qobject_cast<QPushButton*>(widget)) return toText(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return toText(edit->text());
    if (auto* list = qobject_cast<QPlainTextEdit*>(widget)) {
        return toText(list->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }
    return {};
}

void MainWindow::setText(Ctl which, const Text& text) {
    QWidget* widget = control(which);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toQString(text));
        if (which == Ctl::QuestionNumber) fitQuestionNumber(*label);
        if (which == Ctl::Question) voice_->questionShown();
        if (which == Ctl::Countdown) voice_->countdownShown(label->text());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(toQString(text));
    } else if (auto* edit = qobject_cast<NumberEdit*>(widget)) {
        edit->writeText(toQString(text));
    } else if (auto* list = qobject_cast<QPlainTextEdit*>(widget)) {
        list->setPlainText(toDisplayLines(text));
    }
}

void MainWindow::setEnabled(Ctl which, bool enabled) { control(which)->setEnabled(enabled); }

void MainWindow::setVisible(Ctl which, bool visible) { control(which)->setVisible(visible); }

void MainWindow::setTextColor(Ctl which, Rgb colour) {
    QWidget* widget = control(which);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget->setPalette(palette);
}

void MainWindow::setFocus(Ctl which) { control(which)->setFocus(Qt::OtherFocusReason); }

void MainWindow::setWindowStretched(bool stretched) {
    setOuterHeight(*this, stretched ? kStretchedHeight : kNormalHeight);
    // Tab reaches the wrong-answer list only while it is in sight.
    control(Ctl::WrongList)->setFocusPolicy(stretched ? Qt::StrongFocus : Qt::NoFocus);
}

void MainWindow::setTimerPeriod(int milliseconds) {
    if (milliseconds <= 0) {
        timer_.stop();
    } else if (!timer_.isActive() || timer_.interval() != milliseconds) {
        timer_.start(milliseconds);
    }
}

bool MainWindow::showSettingsWindow() {
    SettingsWindow window(drill_.settings, settingsBoxes_, nullptr, drill_.openingCount);
    return runModal(window, this) == QDialog::Accepted;
}

void MainWindow::openReport(const ReportContent& content) {
    ReportWindow window(content);
    describeReport(window, content);
    runModal(window, this);
}

int MainWindow::messageBox(const Text& message, int buttons, const Text& title) {
    return drillBoxes_.messageBox(message, buttons, title);
}

void MainWindow::closeMessages() { drillBoxes_.closeOpenBoxes(); }

void MainWindow::showSettingsMenu(QPoint globalPosition) {
    settingsMenu().popup(globalPosition + QPoint(3, 3));
}

}  // namespace numbrio
