/*
 * key_watch: how long a window takes to show a key press, against another.
 *
 *   key_watch ROUNDS KEYS -- DISPLAY WINDOW X Y W H LABEL [DISPLAY WINDOW X Y W H LABEL ...]
 *
 * For each round, each key of KEYS (comma-separated xdotool key names) and
 * each target in turn (the order alternating round by round), it runs
 * `xdotool key KEY` on the target's display and measures, on its own
 * monotonic clock, from the arrival of the key's press event (it watches the
 * window's key presses too) to the arrival of the first XDamage report inside
 * the area X Y W H of the window (its client coordinates) after which the
 * area's pixels differ from those before the press (a report that changes
 * nothing there, as a window repainting a larger rectangle sends, does not
 * count). Both events come through the same server, so what is measured is
 * the program's own time: event handling, painting, putting the pixels on
 * the screen.
 *
 * Output: one line per press "LABEL KEY MS RECTS" (RECTS: the rectangles the
 * window put on the screen from the press until 30 ms after the area changed),
 * then per key the median of each target and the ratio of the first target's
 * median to each other one's ("ratio KEY LABEL0/LABELi"), and the median of
 * RECTS ("rects KEY LABEL N").
 * A press that shows nothing within 2 s counts as 2000 ms and is reported.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    const char* display_name;
    Display* dpy;
    Window win;
    int x, y, w, h;
    const char* label;
    int damage_event;
} Target;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int cmp_double(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, cmp_double);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

static void sleep_ms(int ms) {
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

/* Drops what came before: damage from an earlier press or an animation. */
static void drain(Target* t) {
    XSync(t->dpy, False);
    while (XPending(t->dpy)) {
        XEvent e;
        XNextEvent(t->dpy, &e);
    }
}

static pid_t run_xdotool(Target* t, const char* key) {
    static char display[256], path[4096] = "PATH=/usr/bin:/bin";
    snprintf(display, sizeof display, "DISPLAY=%s", t->display_name);
    const char* p = getenv("PATH");
    if (p) snprintf(path, sizeof path, "PATH=%s", p);
    char* envp[] = {display, path, NULL};
    char* args[] = {"xdotool", "key", "--delay", "0", (char*)key, NULL};
    pid_t pid;
    return posix_spawnp(&pid, "xdotool", NULL, NULL, args, envp) == 0 ? pid : -1;
}

static XImage* grab(Target* t) { return XGetImage(t->dpy, t->win, t->x, t->y, (unsigned)t->w, (unsigned)t->h, AllPlanes, ZPixmap); }

static int differs(XImage* a, XImage* b) {
    if (!a || !b) return 1;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x)
            if (XGetPixel(a, x, y) != XGetPixel(b, x, y)) return 1;
    return 0;
}

/* One press: milliseconds from the press event to the damage that changed the
 * area; *rects: the damage rectangles from the press until 30 ms after that. */
static double measure(Target* t, const char* key, int* rects) {
    drain(t);
    XImage* before = grab(t);
    pid_t pid = run_xdotool(t, key);
    if (pid < 0) {
        perror("xdotool");
        exit(2);
    }
    double pressed = -1, shown = -1, deadline = now_ms() + 2000;
    int fd = ConnectionNumber(t->dpy);
    *rects = 0;
    while (now_ms() < deadline && (shown < 0 || now_ms() < shown + 30)) {
        while (XPending(t->dpy)) {
            XEvent e;
            XNextEvent(t->dpy, &e);
            if (e.type == KeyPress && pressed < 0) pressed = now_ms();
            if (e.type == t->damage_event + XDamageNotify && pressed >= 0) ++*rects;
            if (e.type == t->damage_event + XDamageNotify && pressed >= 0 && shown < 0) {
                XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
                const XRectangle a = d->area;
                if (a.x < t->x + t->w && a.x + a.width > t->x && a.y < t->y + t->h && a.y + a.height > t->y) {
                    const double arrived = now_ms();
                    XImage* now = grab(t);
                    if (differs(before, now)) shown = arrived;
                    if (now) XDestroyImage(now);
                }
            }
        }
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 10);
    }
    int status;
    waitpid(pid, &status, 0);
    if (before) XDestroyImage(before);
    if (shown < 0 || pressed < 0) {
        fprintf(stderr, "%s %s: nothing shown within 2 s\n", t->label, key);
        return 2000;
    }
    return shown - pressed;
}

int main(int argc, char** argv) {
    if (argc < 5 || strcmp(argv[3], "--") != 0 || (argc - 4) % 7 != 0) {
        fprintf(stderr, "usage: %s ROUNDS KEYS -- DISPLAY WINDOW X Y W H LABEL ...\n", argv[0]);
        return 2;
    }
    const int rounds = atoi(argv[1]);
    char* keys[16];
    int nkeys = 0;
    for (char* k = strtok(argv[2], ","); k && nkeys < 16; k = strtok(NULL, ",")) keys[nkeys++] = k;
    const int ntargets = (argc - 4) / 7;
    Target* targets = calloc((size_t)ntargets, sizeof *targets);
    for (int i = 0; i < ntargets; ++i) {
        char** a = argv + 4 + 7 * i;
        Target* t = &targets[i];
        t->display_name = a[0];
        t->dpy = XOpenDisplay(a[0]);
        if (!t->dpy) {
            fprintf(stderr, "cannot open display %s\n", a[0]);
            return 2;
        }
        t->win = (Window)strtoul(a[1], NULL, 0);
        t->x = atoi(a[2]), t->y = atoi(a[3]), t->w = atoi(a[4]), t->h = atoi(a[5]);
        t->label = a[6];
        int error_base;
        if (!XDamageQueryExtension(t->dpy, &t->damage_event, &error_base)) {
            fprintf(stderr, "no XDamage on %s\n", a[0]);
            return 2;
        }
        XDamageCreate(t->dpy, t->win, XDamageReportRawRectangles);
        XSelectInput(t->dpy, t->win, KeyPressMask);
        XSetInputFocus(t->dpy, t->win, RevertToParent, CurrentTime);
        XSync(t->dpy, False);
    }
    sleep_ms(500);
    double* times = calloc((size_t)(rounds * nkeys * ntargets), sizeof *times);
    double* counts = calloc((size_t)(rounds * nkeys * ntargets), sizeof *counts);
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < nkeys; ++k) {
            for (int j = 0; j < ntargets; ++j) {
                const int i = r % 2 ? ntargets - 1 - j : j;
                int rects = 0;
                const double ms = measure(&targets[i], keys[k], &rects);
                times[(i * nkeys + k) * rounds + r] = ms;
                counts[(i * nkeys + k) * rounds + r] = rects;
                printf("%s %s %.3f %d\n", targets[i].label, keys[k], ms, rects);
                fflush(stdout);
                sleep_ms(150);  /* longer than any release could be held back */
            }
        }
    }
    for (int k = 0; k < nkeys; ++k) {
        double first = 0;
        for (int i = 0; i < ntargets; ++i) {
            const double m = median(times + (i * nkeys + k) * rounds, rounds);
            printf("median %s %s %.3f ms\n", keys[k], targets[i].label, m);
            if (i == 0) first = m;
            else printf("ratio %s %s/%s %.2f\n", keys[k], targets[0].label, targets[i].label, first / m);
            printf("rects %s %s %.0f\n", keys[k], targets[i].label, median(counts + (i * nkeys + k) * rounds, rounds));
        }
    }
    return 0;
}
