#pragma once
// A window's design as a table: each control once, with everything the
// window builds it from. The Qt windows and the page generator read their
// tables; so do the engine tests' fake main window and the window tests.
// Texts are UTF-8. No Qt here: both front ends build from the same tables.
#include <array>
#include <optional>

#include "engine/colours.h"

namespace numbrio {

enum class ControlKind {
    Label,
    Button,
    CheckBox,
    ComboBox,
    IntegerEdit,        // takes only characters that can belong to an integer
    TidiedIntegerEdit,  // the same, rewritten as an integer when it loses the focus
    List,               // a read-only box of several lines
    GroupBox,
};

struct DesignRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A design font at its point size (at 96 dots per inch). Every control has
// one, so that what fits does not depend on the desktop's font: a control for
// which the design names none takes the interface face, 黑体 at 9 points
// (12 pixels).
struct DesignFont {
    const char* family = "黑体";
    int points = 9;
    bool bold = false;
};

inline constexpr DesignFont kInterfaceFont{};

// The narrow face: the count boxes', so that "100000" fits, and a report
// figure's that is too wide for its blank.
inline constexpr const char* kNarrowFace = "Arial Narrow";

// A design font's size in whole pixels at 96 dots per inch.
constexpr int pixelSize(const DesignFont& font) { return (font.points * 96 + 36) / 72; }

// A face the design names and the faces that stand in for it where it is
// not installed, in order of preference: the Qt windows and the web page
// both draw with the first of them that is there. A browser on Windows may
// know a Chinese face only by its Windows name, which the page tries first.
struct FontStandIns {
    const char* face;
    std::array<const char*, 4> standIns;  // unused places are null
    bool serif = false;
    const char* windowsName = nullptr;
};

inline constexpr std::array kFontStandIns{
    FontStandIns{"宋体",
                 {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC", "WenQuanYi Zen Hei"},
                 true,
                 "SimSun"},
    FontStandIns{
        "黑体", {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"}, false, "SimHei"},
    FontStandIns{"Arial", {"Liberation Sans", "DejaVu Sans"}},
    FontStandIns{kNarrowFace,
                 {"Liberation Sans Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"}},
    FontStandIns{"Arial Black", {"Liberation Sans", "DejaVu Sans"}},
};

// A window: its object name, caption and outer size, frame included.
struct WindowDesign {
    const char* name;
    const char* caption;
    int width = 0, height = 0;
};

struct ControlDesign {
    const char* name;  // the design name, also the control's object name
    ControlKind kind;
    DesignRect place;     // in its parent's coordinates
    const char* caption;  // a label's or button's caption, an edit box's first text
    DesignFont font{};
    std::optional<Rgb> textColour{};
    std::optional<Rgb> ground{};           // an edit box's field, a label's filled background
    const char* accessibleName = nullptr;  // none: screen readers read the caption
    bool centred = false;                  // a label's text, else left and vertically centred
};

}  // namespace numbrio
