// Writes the page (index.html) from the windows' design tables, the same
// tables the desktop windows are built from: page_generator OUTPUT.
// The main window and the first settings window are in the page itself, so
// that the browser draws the settings window before the engine has loaded;
// the later windows and the message boxes are templates the page copies.
// Before the page's script come the page protocol's constants, which the
// script reads instead of typing them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "design/window_frame.h"
#include "engine/settings.h"
#include "rules/message.h"
#include "web/protocol.h"

namespace numbrio {
namespace {

std::string escaped(const char* text) {
    std::string out;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        switch (*c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += *c;
        }
    }
    return out;
}

std::string colour(Rgb c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

// A font stack of the design's face and the faces that stand in for it, as
// the desktop maps them.
std::string family(std::string_view face) {
    std::string stack = "'" + std::string(face) + "'";
    for (const FontStandIns& known : kFontStandIns) {
        if (face != known.face) continue;
        if (known.windowsName != nullptr) stack += ", '" + std::string(known.windowsName) + "'";
        for (const char* standIn : known.standIns) {
            if (standIn != nullptr) stack += ", '" + std::string(standIn) + "'";
        }
        return stack + (known.serif ? ", serif" : ", sans-serif");
    }
    return stack + ", sans-serif";
}

std::string style(const ControlDesign& d) {
    std::ostringstream s;
    s << "left:" << d.place.x << "px;top:" << d.place.y << "px;width:" << d.place.width << "px;";
    if (d.place.height > 0) s << "height:" << d.place.height << "px;";
    if (d.font.family != nullptr) {
        s << "font:" << (d.font.bold ? "bold " : "") << pixelSize(d.font) << "px "
          << family(d.font.family) << ";";
    }
    if (d.textColour) s << "color:" << colour(*d.textColour) << ";";
    if (d.ground) s << "background:" << colour(*d.ground) << ";";
    if (d.centred) s << "text-align:center;justify-content:center;";
    return s.str();
}

std::string nameAttributes(const ControlDesign& d) {
    std::string a = " data-name=\"" + escaped(d.name) + "\"";
    if (d.accessibleName != nullptr) a += " aria-label=\"" + escaped(d.accessibleName) + "\"";
    return a;
}

// One control; `extra` adds attributes to its element, `inner` its content
// (the list inside the group box).
std::string control(const ControlDesign& d, const std::string& extra = {},
                    const std::string& inner = {}) {
    const std::string named = nameAttributes(d) + extra;
    const std::string placed = " style=\"" + style(d) + "\"";
    switch (d.kind) {
        case ControlKind::Label:
            return "<div class=\"label\"" + named + placed + ">" + escaped(d.caption) + "</div>";
        case ControlKind::Button:
            return "<button type=\"button\" class=\"button\"" + named + placed + ">" +
                   escaped(d.caption) + "</button>";
        case ControlKind::CheckBox:
            return "<label class=\"check\"" + placed + "><input type=\"checkbox\"" + named +
                   "><span>" + escaped(d.caption) + "</span></label>";
        case ControlKind::ComboBox: {
            std::string list = "<datalist id=\"seconds-choices\">";
            for (const char* choice : kSecondsChoices)
                list += "<option value=\"" + std::string(choice) + "\">";
            return "<input type=\"text\" class=\"edit combo\" list=\"seconds-choices\" "
                   "autocomplete=\"off\" spellcheck=\"false\"" +
                   named + placed + " value=\"" + escaped(d.caption) + "\">" + list + "</datalist>";
        }
        case ControlKind::IntegerEdit:
        case ControlKind::TidiedIntegerEdit:
            return "<input type=\"text\" class=\"edit\" inputmode=\"numeric\" autocomplete=\"off\" "
                   "spellcheck=\"false\" data-filter=\"integer\"" +
                   named + placed + " value=\"" + escaped(d.caption) + "\">";
        case ControlKind::List:
            return "<textarea class=\"list\" readonly tabindex=\"-1\"" + named + placed + ">" +
                   escaped(d.caption) + "</textarea>";
        case ControlKind::GroupBox:
            return "<div class=\"group\" role=\"group\" aria-label=\"" + escaped(d.caption) + "\"" +
                   named + placed + "><span class=\"legend\" aria-hidden=\"true\">" +
                   escaped(d.caption) + "</span>" + inner + "</div>";
    }
    return {};
}

// An in-page window: a title bar with its close box over the client area,
// which has the designed outer size less the frame.
std::string window(const WindowDesign& w, const std::string& attributes,
                   const std::string& controls) {
    std::ostringstream s;
    s << "<section class=\"window\" data-name=\"" << w.name << "\" aria-label=\""
      << escaped(w.caption) << "\"" << attributes << " style=\"width:" << w.width
      << "px;height:" << w.height << "px\">"
      << "<div class=\"title\"><span class=\"caption\">" << escaped(w.caption)
      << "</span><button type=\"button\" class=\"close\" tabindex=\"-1\" aria-label=\"关闭\">×"
         "</button></div>"
      << "<div class=\"client\" style=\"width:" << w.width - kFrameWidth
      << "px;height:" << w.height - kFrameHeight << "px\">" << controls << "</div></section>";
    return s.str();
}

std::string mainWindow() {
    // The Tab stops in their order, then the labels: the page's order is
    // its Tab order.
    std::vector<Ctl> order(kMainTabOrder.begin(), kMainTabOrder.end());
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        const Ctl role = static_cast<Ctl>(i);
        if (std::find(order.begin(), order.end(), role) == order.end()) order.push_back(role);
    }
    std::string controls;
    for (const Ctl role : order) {
        const std::size_t i = static_cast<std::size_t>(role);
        const std::string extra =
            " data-ctl=\"" + std::to_string(i) + "\" data-role=\"" + kCtlNames[i] + "\"";
        if (role == Ctl::WrongList) {
            controls += control(kWrongListGroup, {}, control(design(role), extra));
        } else {
            std::string more = extra;
            if (role == Ctl::Generate) more += " aria-haspopup=\"menu\"";
            controls += control(design(role), more);
        }
    }
    controls +=
        "<div class=\"menu\" role=\"menu\" aria-label=\"菜单\" hidden>"
        "<button type=\"button\" role=\"menuitem\" data-name=\"设置\">设置</button></div>";
    return window(kMainWindow, " role=\"region\" hidden", controls);
}

template <std::size_t N>
std::string controlsOf(const std::array<ControlDesign, N>& table) {
    std::string controls;
    for (const ControlDesign& d : table) controls += control(d);
    return controls;
}

// The check boxes of the question kinds come before the count, as in the
// desktop window.
std::string settingsWindow(const char* attributes) {
    std::string controls;
    for (const ControlDesign& d : settings_design::kControls) {
        if (std::string_view(d.name) == settings_design::kCountCaption.name) {
            controls += controlsOf(settings_design::kKindCheckBoxes);
        }
        controls += control(d);
    }
    return window(settings_design::kWindow, attributes, controls);
}

std::string reportWindow() {
    return window(report_design::kWindow, " role=\"dialog\" aria-modal=\"true\"",
                  controlsOf(report_design::kControls));
}

// A message box: its title, its text with an icon for a question, and its
// buttons, "确定" or "是" and "否", as the desktop's boxes have.
std::string messageBox() {
    const auto button = [](int result, const char* caption) {
        return "<button type=\"button\" class=\"button\" data-result=\"" + std::to_string(result) +
               "\">" + caption + "</button>";
    };
    return "<section class=\"window box\" role=\"alertdialog\" aria-modal=\"true\">"
           "<div class=\"title\"><span class=\"caption\"></span><button type=\"button\" "
           "class=\"close\" tabindex=\"-1\" aria-label=\"关闭\">×</button></div>"
           "<div class=\"body\"><div class=\"icon\" aria-hidden=\"true\">?</div>"
           "<div class=\"message\"></div></div><div class=\"buttons\">" +
           button(MessageResult::Yes, "是") + button(MessageResult::No, "否") +
           button(MessageResult::Ok, "确定") + "</div></section>";
}

// A JavaScript object of named constants: {"Ok":0,"Yes":5}.
template <class Names>
std::string constants(const Names& names) {
    std::string object;
    for (const page::NamedConstant& named : names) {
        object += (object.empty() ? "{\"" : ",\"") + std::string(named.name) +
                  "\":" + std::to_string(named.value);
    }
    return object + "}";
}

// The page protocol's constants as the C++ side defines them, for page.js.
std::string protocol() {
    std::vector<page::NamedConstant> roles;
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        roles.push_back({kCtlNames[i], static_cast<int>(i)});
    }
    return "<script>const NumbrioProtocol={\"event\":" + constants(page::kEventKindNames) +
           ",\"result\":" + constants(page::kResultNames) +
           ",\"key\":" + constants(page::kKeyNames) + ",\"role\":" + constants(roles) +
           "};</script>";
}

std::string indexPage() {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
        // The engine's WebAssembly is fetched and compiled while the rest of
        // the page loads and draws; page.js instantiates it. First in the
        // head, so that it waits for no style sheet. Sent without the type
        // application/wasm, or to a browser that cannot compile a stream, it
        // is compiled once it is all there.
        "<script>var numbrioEngine = fetch('numbrio.wasm', {credentials: 'same-origin'})"
        ".then((r) => 'compileStreaming' in WebAssembly && "
        "r.headers.get('Content-Type') === 'application/wasm' ? WebAssembly.compileStreaming(r) "
        ": r.arrayBuffer().then((b) => WebAssembly.compile(b)));</script>"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Numbrio</title>"
        "<meta name=\"theme-color\" content=\"#f0f0f0\">"
        "<link rel=\"manifest\" href=\"manifest.webmanifest\">"
        "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">"
        "<link rel=\"stylesheet\" href=\"numbrio.css\">"
        // A report figure too wide for its blank is drawn in the narrow face.
        "<style>.narrow{font-family:" +
        family(kNarrowFace) + " !important}</style>" + protocol() +
        "<script src=\"page.js\" defer></script>"
        "<script src=\"numbrio.js\" defer></script>"
        "</head><body><div id=\"notice\" hidden><p role=\"alert\"></p>"
        "<button type=\"button\" class=\"dismiss\" aria-label=\"关闭提示\">×</button></div>"
        "<main id=\"desk\">";
    html += mainWindow();
    html += settingsWindow(" role=\"dialog\" aria-modal=\"true\" data-first=\"1\" inert");
    html +=
        "</main>"
        "<div id=\"spoken\" class=\"unseen\" role=\"status\" aria-live=\"polite\"></div>"
        "<div id=\"end\" hidden><p>Numbrio 已结束。</p><p>重新载入本页即可重新开始。</p>"
        "<button type=\"button\" class=\"button\" id=\"restart\">重新开始</button></div>"
        "<noscript>Numbrio 需要浏览器开启 JavaScript。</noscript>";
    html += "<template id=\"settings-window\">" +
            settingsWindow(" role=\"dialog\" aria-modal=\"true\"") + "</template>";
    html += "<template id=\"report-window\">" + reportWindow() + "</template>";
    html += "<template id=\"message-box\">" + messageBox() + "</template>";
    html += "</body></html>\n";
    return html;
}

}  // namespace
}  // namespace numbrio

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: page_generator OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << numbrio::indexPage();
    return out.good() ? 0 : 1;
}
