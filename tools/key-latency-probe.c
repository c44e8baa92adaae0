// Key-to-pixels latency of an X11 window, measured from outside it: presses
// a key through XTest and waits, without polling, for the X server to report
// that the window's pixels changed (the Damage extension); only the changed
// rectangles are read back, until one holds a pixel of the given colour.
// Then it presses the reset key and waits the same way until that colour has
// left the area where it showed. One line of milliseconds a press.
//
// Against polling the whole window with XGetImage, this costs the program
// measured nothing while it works (the probe sleeps in select()), reads a
// few hundred pixels instead of a whole 1920 x 1080 window per look, and so
// resolves a draw to the moment the server has it. The pause between presses
// is random, so presses do not lock onto the phase of a frame timer.
//
// Usage: key-latency-probe WINDOW KEYSYM RESET-KEYSYM R,G,B RUNS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/XTest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static Display* display;
static Window window;
static Damage damage;
static int damageEventBase;
static uint32_t wanted;

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void press(KeyCode key) {
  XTestFakeKeyEvent(display, key, True, 0);
  XTestFakeKeyEvent(display, key, False, 0);
  XFlush(display);
}

// Whether the area holds a pixel of the wanted colour; on a hit, where.
static int colourIn(XRectangle area, XRectangle* found) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  int right = area.x + area.width, bottom = area.y + area.height;
  if (right > attributes.width) right = attributes.width;
  if (bottom > attributes.height) bottom = attributes.height;
  if (right <= area.x || bottom <= area.y) return 0;
  XImage* image = XGetImage(display, window, area.x, area.y, right - area.x, bottom - area.y, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  int hit = 0;
  for (int y = 0; y < image->height && !hit; ++y) {
    const uint32_t* row = (const uint32_t*)(image->data + (size_t)y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) {
      if ((row[x] & 0xffffff) == wanted) {
        hit = 1;
        break;
      }
    }
  }
  XDestroyImage(image);
  if (hit && found != NULL) *found = area;
  return hit;
}

// Waits until the server reports a change, up to the deadline; gives the
// changed rectangles' bounds. Zero on timeout.
static int nextChange(double deadline, XRectangle* bounds) {
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damageEventBase + XDamageNotify) continue;
      XserverRegion parts = XFixesCreateRegion(display, NULL, 0);
      XDamageSubtract(display, damage, None, parts);
      int count = 0;
      XRectangle* rects = XFixesFetchRegionAndBounds(display, parts, &count, bounds);
      if (rects != NULL) XFree(rects);
      XFixesDestroyRegion(display, parts);
      if (count > 0) return 1;
    }
    const double left = deadline - nowMs();
    if (left <= 0) return 0;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    struct timeval wait = {(time_t)(left / 1000), (suseconds_t)((left - (long)(left / 1000) * 1000) * 1000)};
    select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &wait);
  }
}

int main(int argc, char** argv) {
  if (argc < 6) {
    fprintf(stderr, "usage: key-latency-probe WINDOW KEYSYM RESET-KEYSYM R,G,B RUNS\n");
    return 2;
  }
  display = XOpenDisplay(NULL);
  if (display == NULL) return 2;
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &damageEventBase, &errorBase)) {
    fprintf(stderr, "the X server has no Damage extension\n");
    return 2;
  }
  window = (Window)strtoul(argv[1], NULL, 0);
  const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[2]));
  const KeyCode reset = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
  int r = 0, g = 0, b = 0;
  sscanf(argv[4], "%d,%d,%d", &r, &g, &b);
  wanted = (uint32_t)(r << 16 | g << 8 | b);
  const int runs = atoi(argv[5]);
  damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  srand((unsigned)time(NULL));

  for (int run = 0; run < runs; ++run) {
    XRectangle changed, shown = {0, 0, 0, 0};
    // Changes from before the press are not its answer.
    while (nextChange(nowMs() + 5, &changed)) {
    }
    const double pressed = nowMs();
    press(key);
    double latency = -1;
    while (nextChange(pressed + 1000, &changed)) {
      if (colourIn(changed, &shown)) {
        latency = nowMs() - pressed;
        break;
      }
    }
    printf("%.2f\n", latency);
    fflush(stdout);
    press(reset);
    const double resetAt = nowMs();
    while (latency >= 0 && colourIn(shown, NULL) && nextChange(resetAt + 1000, &changed)) {
    }
    // 30 to 63 ms: never in step with a 60-Hz frame.
    struct timespec pause = {0, (30 + rand() % 34) * 1000000L};
    nanosleep(&pause, NULL);
  }
  return 0;
}
