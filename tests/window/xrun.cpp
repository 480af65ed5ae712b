// Real-window machinery: processes, the private X server, waiting, keys and
// capture.
#include "xrun.h"

#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "glyphsheet.h"

extern char** environ;

namespace xw {
namespace {

using clock = std::chrono::steady_clock;

clock::time_point deadline(double seconds)
{
    return clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
}

void nap(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Appends what fd holds now to text; false at end of file.
bool take(int fd, std::string& text)
{
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            text.append(buf, static_cast<std::size_t>(n));
        else
            return n < 0;  // EAGAIN: open but empty for now
    }
}

}  // namespace

// Processes -----------------------------------------------------------------

process::~process()
{
    stop(*this);
}

bool launch(process& p, const std::vector<std::string>& argv, const std::vector<std::string>& env,
            std::string& why)
{
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool replaced = false;
        for (const std::string& n : env)
            replaced = replaced || v.compare(0, n.find('=') + 1, n, 0, n.find('=') + 1) == 0;
        if (!replaced)
            vars.push_back(v);
    }
    vars.insert(vars.end(), env.begin(), env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : vars)
        envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);

    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        why = "pipe: " + std::string(std::strerror(errno));
        return false;
    }
    const pid_t parent = getpid();
    const int sig = p.stopsig;
    const pid_t pid = fork();
    if (pid == 0) {
        // The kernel stops the child should this process die, whatever
        // the way (a failed assertion, a timeout, a signal).
        prctl(PR_SET_PDEATHSIG, sig);
        if (getppid() != parent)
            _exit(127);
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        why = "fork: " + std::string(std::strerror(errno));
        return false;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    p.pid = pid;
    p.out = out[0];
    p.err = err[0];
    p.exited = false;
    return true;
}

void drain(process& p)
{
    if (p.out >= 0)
        take(p.out, p.outtext);
    if (p.err >= 0)
        take(p.err, p.errtext);
}

bool wait_exit(process& p, double seconds)
{
    if (p.pid < 0 || p.exited)
        return p.exited;
    const auto end = deadline(seconds);
    for (;;) {
        drain(p);
        if (waitpid(p.pid, &p.status, WNOHANG) == p.pid) {
            p.exited = true;
            drain(p);
            return true;
        }
        if (clock::now() > end)
            return false;
        nap(5);
    }
}

void stop(process& p)
{
    if (p.pid > 0 && !p.exited) {
        kill(p.pid, p.stopsig);
        if (!wait_exit(p, 5)) {
            kill(p.pid, SIGKILL);
            waitpid(p.pid, &p.status, 0);
            p.exited = true;
        }
    }
    for (int* fd : {&p.out, &p.err})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

// The X server ---------------------------------------------------------------

namespace {

// Xlib's default handler ends the process on any error, such as a request
// about a window whose viewer has just died; the caller sees the failed
// request instead.
int ignore_error(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

#ifdef HSLVIEW_WINE_EXE
namespace {

// wine's own variables: the prefix; no search for the .NET and HTML add-ons,
// which the program does not use; no debugging messages on stderr.
std::vector<std::string> wine_env(const std::string& prefix)
{
    return {"WINEPREFIX=" + prefix, "WINEDLLOVERRIDES=mscoree=d;mshtml=d", "WINEDEBUG=-all"};
}

// A prefix of its own for a server's viewer, made from the one the tests
// share (WINE_PREFIX, made once by wine-prefix.sh) in a moment: its files
// as hard links, but the registry, which wine writes, as copies. Each
// prefix has its own wineserver and desktop process, on that server's
// display. Empty, with why, if it cannot be made.
std::string make_wine_prefix(std::string& why)
{
    namespace fs = std::filesystem;
    // Beside the shared one, so on the same file system.
    std::string dir = WINE_PREFIX "-XXXXXX";
    if (!mkdtemp(&dir[0])) {
        why = "mkdtemp: " + std::string(std::strerror(errno));
        return "";
    }
    std::error_code e;
    const fs::path to = dir, from = WINE_PREFIX;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links |
                           fs::copy_options::copy_symlinks, e);
    for (const char* reg : {"system.reg", "user.reg", "userdef.reg"})
        if (!e && fs::remove(to / reg, e))
            fs::copy_file(from / reg, to / reg, e);
    if (e) {
        why = "cannot copy the wine prefix " + from.string() + ": " + e.message();
        fs::remove_all(dir, e);
        return "";
    }
    return to.string();
}

// Stops every process of the prefix and removes it.
void remove_wine_prefix(const std::string& prefix)
{
    std::string why;
    for (const char* how : {"-k", "-w"}) {
        process p;
        if (launch(p, {WINESERVER_BINARY, how}, wine_env(prefix), why))
            wait_exit(p, patience);
    }
    std::error_code e;
    std::filesystem::remove_all(prefix, e);
}

}  // namespace
#endif

server::~server()
{
#ifdef HSLVIEW_WINE_EXE
    if (!wine_prefix.empty())
        remove_wine_prefix(wine_prefix);
#endif
    if (dpy)
        XCloseDisplay(dpy);
}

bool start_server(server& s, std::string& why, const std::string& screen)
{
    // -displayfd 1: Xvfb picks a free display number and writes it to its
    // standard output once it takes connections. SIGTERM lets it remove its
    // lock file.
    s.xvfb.stopsig = SIGTERM;
    if (!launch(s.xvfb,
                {XVFB_BINARY, "-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp",
                 "-nocursor", "-noreset"},
                {}, why))
        return false;
    const auto end = deadline(patience);
    while (s.xvfb.outtext.find('\n') == std::string::npos) {
        if (clock::now() > end || wait_exit(s.xvfb, 0)) {
            drain(s.xvfb);
            why = "Xvfb did not start: " + s.xvfb.errtext;
            return false;
        }
        pollfd pf{s.xvfb.out, POLLIN, 0};
        poll(&pf, 1, 50);
        drain(s.xvfb);
    }
    s.number = std::stoi(s.xvfb.outtext);
    const std::string name = ":" + std::to_string(s.number);
    XSetErrorHandler(ignore_error);
    s.dpy = XOpenDisplay(name.c_str());
    if (!s.dpy) {
        why = "cannot connect to Xvfb at " + name;
        return false;
    }
    int ev, er, major, minor;
    if (!XTestQueryExtension(s.dpy, &ev, &er, &major, &minor)) {
        why = "Xvfb has no XTest extension";
        return false;
    }
#ifdef HSLVIEW_WINE_EXE
    s.wine_prefix = make_wine_prefix(why);
    if (s.wine_prefix.empty())
        return false;
#endif
    return true;
}

std::string display_env(const server& s)
{
    return "DISPLAY=:" + std::to_string(s.number);
}

// freeglut for Windows takes the display from -display or, failing that,
// from DISPLAY, which under wine names the X display and no Windows one:
// "DISPLAY" is the Windows name of the whole screen.
std::vector<std::string> viewer_argv(const std::vector<std::string>& args)
{
#ifdef HSLVIEW_WINE_EXE
    std::vector<std::string> argv = {WINE_BINARY, HSLVIEW_WINE_EXE, "-display", "DISPLAY"};
#else
    std::vector<std::string> argv = {HSLVIEW_BINARY};
#endif
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// Mesa's driver is unloaded before the leak check and leaves a report that
// cannot be told apart from a leak: no leak check for the viewer.
std::vector<std::string> viewer_env(const server& s)
{
    std::vector<std::string> env = {display_env(s), "ASAN_OPTIONS=detect_leaks=0"};
#ifdef HSLVIEW_WINE_EXE
    for (const std::string& v : wine_env(s.wine_prefix))
        env.push_back(v);
#endif
    return env;
}

// Waiting --------------------------------------------------------------------

namespace {

// Sums the CPU use of every thread of pid; tells whether all of them sleep
// and whether the process has ended.
cpu sample(pid_t pid, bool& asleep, bool& gone)
{
    cpu c;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d) {
        asleep = false;
        gone = true;
        return c;
    }
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string t = dir + "/" + e->d_name;
        std::ifstream sched(t + "/schedstat");
        long long ns = 0, wait = 0, runs = 0;
        if (sched >> ns >> wait >> runs) {
            c.ns += ns;
            c.runs += runs;
        }
        std::ifstream stat(t + "/stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the parenthesised command name.
        const std::size_t k = line.rfind(')');
        if (k == std::string::npos || k + 2 >= line.size() || line[k + 2] != 'S')
            asleep = false;
        if (k != std::string::npos && k + 2 < line.size() && line[k + 2] == 'Z')
            gone = true;
    }
    closedir(d);
    return c;
}

}  // namespace

cpu cpu_of(pid_t pid)
{
    bool asleep = true, gone = false;
    return sample(pid, asleep, gone);
}

bool wait_quiet(const server& s, pid_t pid)
{
    const auto end = deadline(patience);
    bool a1 = true, b1 = true, gone = false;
    cpu p1 = sample(pid, a1, gone), x1 = sample(s.xvfb.pid, b1, gone);
    while (clock::now() < end && !gone) {
        nap(20);
        bool a2 = true, b2 = true;
        const cpu p2 = sample(pid, a2, gone), x2 = sample(s.xvfb.pid, b2, gone);
        if (a1 && b1 && a2 && b2 && p1.ns == p2.ns && x1.ns == x2.ns)
            return true;
        p1 = p2;
        x1 = x2;
        a1 = a2;
        b1 = b2;
    }
    return false;
}

bool wait_woken(const server& s, pid_t pid, const cpu& before)
{
    const auto end = deadline(patience);
    for (;;) {
        bool asleep = true, gone = false;
        const cpu now = sample(pid, asleep, gone);
        if (gone || clock::now() > end)
            return false;
        if (now.runs != before.runs)
            break;
        nap(2);
    }
    return wait_quiet(s, pid);
}

namespace {

// Answers the requests of windows that a window manager gets: a window
// that maps is moved to wm first; one that asks for a new size or place
// gets its size.
void manage(const server& s, const placement& wm)
{
    XEvent e;
    while (XCheckTypedEvent(s.dpy, ConfigureRequest, &e)) {
        const XConfigureRequestEvent& r = e.xconfigurerequest;
        XWindowChanges c{};
        c.width = r.width;
        c.height = r.height;
        XConfigureWindow(s.dpy, r.window, r.value_mask & (CWWidth | CWHeight), &c);
    }
    while (XCheckTypedEvent(s.dpy, MapRequest, &e)) {
        XMoveWindow(s.dpy, e.xmaprequest.window, wm.x, wm.y);
        XMapWindow(s.dpy, e.xmaprequest.window);
    }
    XFlush(s.dpy);
}

}  // namespace

Window find_window(const server& s, const char* title, const placement* wm)
{
    const auto end = deadline(patience);
    for (;;) {
        if (wm)
            manage(s, *wm);
        Window root, parent, *kids = nullptr;
        unsigned n = 0;
        Window found = 0;
        if (XQueryTree(s.dpy, DefaultRootWindow(s.dpy), &root, &parent, &kids, &n)) {
            for (unsigned i = 0; i < n && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes wa;
                if (XFetchName(s.dpy, kids[i], &name) && name && std::strcmp(name, title) == 0 &&
                    XGetWindowAttributes(s.dpy, kids[i], &wa) && wa.map_state == IsViewable)
                    found = kids[i];
                if (name)
                    XFree(name);
            }
            if (kids)
                XFree(kids);
        }
        if (found || clock::now() > end)
            return found;
        nap(5);
    }
}

// Keys -----------------------------------------------------------------------

bool send_keys(const server& s, const std::string& keys, std::string& why)
{
    static const struct {
        const char* word;
        KeySym sym;
    } names[] = {
        {"Up", XK_Up},         {"Down", XK_Down},     {"Left", XK_Left}, {"Right", XK_Right},
        {"Esc", XK_Escape},    {"Space", XK_space},   {"F1", XK_F1},
    };
    const KeyCode shift = XKeysymToKeycode(s.dpy, XK_Shift_L);
    std::istringstream in(keys);
    std::string word;
    while (in >> word) {
        int times = 1;
        const std::size_t star = word.find('*');
        if (star != std::string::npos) {
            times = std::stoi(word.substr(star + 1));
            word.resize(star);
        }
        KeySym sym = NoSymbol;
        for (const auto& n : names)
            if (word == n.word)
                sym = n.sym;
        if (sym == NoSymbol && word.size() == 1)
            sym = static_cast<unsigned char>(word[0]);  // Latin-1 keysyms are their codes
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(s.dpy, sym);
        if (code == 0) {
            why = "no key for \"" + word + "\"";
            return false;
        }
        // A symbol on the second level of its key needs Shift held.
        const bool shifted = XkbKeycodeToKeysym(s.dpy, code, 0, 0) != sym &&
                             XkbKeycodeToKeysym(s.dpy, code, 0, 1) == sym;
        for (int i = 0; i < times; ++i) {
            if (shifted)
                XTestFakeKeyEvent(s.dpy, shift, True, CurrentTime);
            XTestFakeKeyEvent(s.dpy, code, True, CurrentTime);
            XTestFakeKeyEvent(s.dpy, code, False, CurrentTime);
            if (shifted)
                XTestFakeKeyEvent(s.dpy, shift, False, CurrentTime);
        }
    }
    XSync(s.dpy, False);
    return true;
}

// Capture --------------------------------------------------------------------

picture grab(const server& s, Window w)
{
    picture p;
    XWindowAttributes wa;
    if (!XGetWindowAttributes(s.dpy, w, &wa))
        return p;
    XImage* im = XGetImage(s.dpy, w, 0, 0, static_cast<unsigned>(wa.width),
                           static_cast<unsigned>(wa.height), AllPlanes, ZPixmap);
    if (!im)
        return p;
    // Each channel is an 8-bit field of the pixel value: find its shift.
    const auto shift = [](unsigned long mask) {
        int k = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++k;
        }
        return k;
    };
    const int rs = shift(im->red_mask), gs = shift(im->green_mask), bs = shift(im->blue_mask);
    p.width = wa.width;
    p.height = wa.height;
    p.px.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned long v = XGetPixel(im, x, y);
            p.px[y * p.width + x] = {static_cast<std::uint8_t>(v >> rs), static_cast<std::uint8_t>(v >> gs),
                                     static_cast<std::uint8_t>(v >> bs)};
        }
    XDestroyImage(im);
    return p;
}

picture grab_stable(const server& s, Window w)
{
    const auto end = deadline(patience);
    picture a = grab(s, w);
    for (;;) {
        nap(10);
        picture b = grab(s, w);
        if ((b.width == a.width && b.height == a.height && b.px == a.px) || clock::now() > end)
            return b;
        a = std::move(b);
    }
}

namespace {

// Between the text (columns 0..260) and the solid and its axes (columns
// 350..650): background in every view.
constexpr int mark_x = 290, mark_y = 200, mark_size = 8;
constexpr softgl::rgb8 mark_colour{1, 254, 3};

bool marker_all(const picture& p, softgl::rgb8 c)
{
    if (p.width < mark_x + mark_size || p.height < mark_y + mark_size)
        return false;
    for (int y = mark_y; y < mark_y + mark_size; ++y)
        for (int x = mark_x; x < mark_x + mark_size; ++x)
            if (p.at(x, y) != c)
                return false;
    return true;
}

}  // namespace

Window drawn_into(const server& s, Window w)
{
    for (;;) {
        XWindowAttributes wa;
        Window root, parent, *kids = nullptr;
        unsigned n = 0;
        if (!XGetWindowAttributes(s.dpy, w, &wa) || !XQueryTree(s.dpy, w, &root, &parent, &kids, &n))
            return w;
        Window inner = 0;
        XWindowAttributes ka;
        if (n == 1 && XGetWindowAttributes(s.dpy, kids[0], &ka) && ka.map_state == IsViewable && ka.x == 0 &&
            ka.y == 0 && ka.width == wa.width && ka.height == wa.height)
            inner = kids[0];
        if (kids)
            XFree(kids);
        if (!inner)
            return w;
        w = inner;
    }
}

void expose(const server& s, Window w)
{
    XClearArea(s.dpy, drawn_into(s, w), 0, 0, 0, 0, True);
    XSync(s.dpy, False);
}

void paint_marker(const server& s, Window w)
{
    w = drawn_into(s, w);
    XGCValues v;
    v.foreground = static_cast<unsigned long>(mark_colour.r) << 16 | mark_colour.g << 8 | mark_colour.b;
    GC gc = XCreateGC(s.dpy, w, GCForeground, &v);
    XFillRectangle(s.dpy, w, gc, mark_x, mark_y, mark_size, mark_size);
    XFreeGC(s.dpy, gc);
    XSync(s.dpy, False);
}

bool marker_intact(const picture& p) { return marker_all(p, mark_colour); }
bool marker_repainted(const picture& p) { return marker_all(p, background); }

// Damage ---------------------------------------------------------------------

bool watch(const server& s, Window w, damage& d)
{
    int ev, er;
    if (!XDamageQueryExtension(s.dpy, &ev, &er))
        return false;
    d.id = XDamageCreate(s.dpy, w, XDamageReportRawRectangles);
    // The server first reports the whole window as drawn: not counted.
    drawn(s, d);
    d.area = 0;
    return true;
}

long long drawn(const server& s, damage& d)
{
    int ev, er;
    XDamageQueryExtension(s.dpy, &ev, &er);
    XSync(s.dpy, False);
    while (XPending(s.dpy)) {
        XEvent e;
        XNextEvent(s.dpy, &e);
        if (e.type == ev + XDamageNotify) {
            const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (n.damage == d.id)
                d.area += static_cast<long long>(n.area.width) * n.area.height;
        }
    }
    return d.area;
}

// The viewer -----------------------------------------------------------------

bool start_viewer_in(const server& s, process& proc, Window& win, std::string& why,
                     const std::vector<std::string>& args, const placement* wm)
{
    // The window manager's part: the requests to map and configure the
    // root's children come to this connection instead of being carried out.
    const Window root = DefaultRootWindow(s.dpy);
    if (wm) {
        XSelectInput(s.dpy, root, SubstructureRedirectMask);
        XSync(s.dpy, False);
    }
    const bool launched = launch(proc, viewer_argv(args), viewer_env(s), why);
    win = launched ? find_window(s, "HSL color model", wm) : 0;
    if (wm) {
        XSelectInput(s.dpy, root, NoEventMask);
        XSync(s.dpy, False);
    }
    if (!launched)
        return false;
    if (!win) {
        wait_exit(proc, 0);
        why = "no window \"HSL color model\" appeared; stderr: " + proc.errtext;
        return false;
    }
    if (!wait_quiet(s, proc.pid)) {
        wait_exit(proc, 0);
        why = "the viewer did not settle after its first frame; stderr: " + proc.errtext;
        return false;
    }
    XSetInputFocus(s.dpy, win, RevertToPointerRoot, CurrentTime);
    XSync(s.dpy, False);
    return true;
}

bool start_viewer(viewer& v, std::string& why)
{
    return start_server(v.x, why) && start_viewer_in(v.x, v.proc, v.win, why);
}

bool press(viewer& v, const std::string& keys, bool held, std::string& why)
{
    if (keys.empty())
        return true;
    const cpu before = cpu_of(v.proc.pid);
    if (held)
        kill(v.proc.pid, SIGSTOP);
    const bool sent = send_keys(v.x, keys, why);
    if (held)
        kill(v.proc.pid, SIGCONT);
    if (!sent)
        return false;
    if (!wait_woken(v.x, v.proc.pid, before)) {
        wait_exit(v.proc, 0);
        why = "the viewer did not settle after \"" + keys + "\"; stderr: " + v.proc.errtext;
        return false;
    }
    return true;
}

// The font -------------------------------------------------------------------

bool capture_font(const server& s, softgl::glyph (&font)[256], std::string& why)
{
    process helper;
    if (!launch(helper, {GLYPHS_BINARY}, {display_env(s), "ASAN_OPTIONS=detect_leaks=0"}, why))
        return false;
    const auto end = deadline(patience);
    while (helper.outtext.find('\n') == std::string::npos) {
        if (clock::now() > end || wait_exit(helper, 0)) {
            why = "the glyph helper drew no sheet; stderr: " + helper.errtext;
            return false;
        }
        pollfd pf{helper.out, POLLIN, 0};
        poll(&pf, 1, 50);
        drain(helper);
    }
    const Window w = find_window(s, sheet::title);
    if (!w || !wait_quiet(s, helper.pid)) {
        why = "the glyph sheet did not settle";
        return false;
    }
    const picture p = grab_stable(s, w);
    if (p.width != sheet::size || p.height != sheet::size) {
        why = "the glyph sheet has the wrong size";
        return false;
    }
    std::istringstream advances(helper.outtext);
    for (int c = 0; c < 256; ++c) {
        softgl::glyph& g = font[c];
        g = {};
        int advance;
        if (!(advances >> advance) || advance < 0 || advance > 255) {
            why = "the glyph helper gave no advance from 0 to 255 for byte " + std::to_string(c);
            return false;
        }
        g.advance = static_cast<std::uint8_t>(advance);
        // The whole cell is read, so that a pixel outside the glyph's box
        // shows.
        const int x0 = c % sheet::columns * sheet::cell, y0 = c / sheet::columns * sheet::cell;
        for (int y = y0; y < y0 + sheet::cell; ++y)
            for (int x = x0; x < x0 + sheet::cell; ++x) {
                const softgl::rgb8 v = p.at(x, y);
                if (v == softgl::rgb8{0, 0, 0})
                    continue;
                const int d = x - sheet::origin_x(c), r = y - sheet::origin_y(c) + softgl::glyph_ascent;
                if (v != softgl::rgb8{255, 255, 255}) {
                    why = "the glyph sheet has a pixel neither black nor white at (" + std::to_string(x) +
                          ", " + std::to_string(y) + ")";
                    return false;
                }
                if (d < 0 || d >= softgl::glyph_columns || r < 0 || r >= softgl::glyph_rows) {
                    why = "byte " + std::to_string(c) + " has a pixel outside its 9x15 box, at (" +
                          std::to_string(d) + ", " + std::to_string(r - softgl::glyph_ascent) +
                          ") from the raster position";
                    return false;
                }
                g.rows[r] = static_cast<std::uint16_t>(g.rows[r] | 0x100 >> d);
            }
    }
    return true;
}

}  // namespace xw
