// Starts a program and times it from the start until X maps its window with
// the given title, and until the program first draws into that window; then
// reads the process's peak memory and kills it.
// Usage: numbrio_window_probe TITLE PROGRAM [ARGS...]   (DISPLAY must be set,
// no window manager)
// Prints: mapped_ms=<ms> painted_ms=<ms> cpu_ms=<ms> vmhwm_kib=<KiB>, where
// cpu_ms is the CPU time all the program's threads had used when it drew.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowTitle(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

long peakMemoryKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// On a busy machine the wall-clock times wait for the CPU; this does not.
double cpuMs(pid_t pid) {
    double ns = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows may go before we look

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string expected = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    // Without a window manager, top-level windows are created and mapped as
    // children of the root, where these events show.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    Window target = None;
    Clock::time_point mapped;
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before its window was drawn\n");
            return 1;
        }
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watch every new window from its creation, before it can draw.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && target == None &&
                   windowTitle(display, event.xmap.window) == expected) {
            target = event.xmap.window;
            mapped = Clock::now();
        } else if (event.type == damageEvent + XDamageNotify && target != None &&
                   reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == target) {
            const Clock::time_point painted = Clock::now();
            const long peak = peakMemoryKib(pid);
            const double cpu = cpuMs(pid);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::printf("mapped_ms=%.1f painted_ms=%.1f cpu_ms=%.1f vmhwm_kib=%ld\n",
                        msBetween(start, mapped), msBetween(start, painted), cpu, peak);
            return 0;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "no window titled \"%s\" drawn within 30 s\n", expected.c_str());
    return 1;
}
