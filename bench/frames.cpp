// Starts a program and watches its window as an eye would: when it is mapped,
// and when its pixels first look as they do once settled. A window mapped
// early but painted late is not complete any sooner.
//
//   frames TITLE PROGRAM
//
// Prints "mapped_ms complete_ms cpu_ms peak_mib". Frames are read with
// XGetImage as fast as the server gives them, for kSettleSeconds after the
// window is mapped; complete is the first frame from which every later one
// differs from the last in fewer than kCaretPixels pixels (a blinking text
// cursor is not a change).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kSettleSeconds = 0.6;
constexpr double kTimeoutSeconds = 20;
constexpr long kCaretPixels = 400;

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

Window FindMapped(Display* display, Window w, const char* title) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, w, &attributes) && attributes.map_state == IsViewable) {
    char* name = nullptr;
    if (XFetchName(display, w, &name) && name) {
      const bool match = std::strcmp(name, title) == 0;
      XFree(name);
      if (match) return w;
    }
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, w, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindMapped(display, children[i], title);
  if (children) XFree(children);
  return found;
}

std::vector<unsigned long> Pixels(Display* display, Window w, int width, int height) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, w, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

long Differences(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) {
  if (a.size() != b.size()) return static_cast<long>(std::max(a.size(), b.size()));
  long n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

double CpuMs(pid_t pid) {
  double ns = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  FILE* list = popen(("ls " + tasks).c_str(), "r");
  char task[64];
  while (list && std::fscanf(list, "%63s", task) == 1) {
    std::ifstream stat(tasks + task + "/schedstat");
    double run = 0;
    if (stat >> run) ns += run;
  }
  if (list) pclose(list);
  return ns / 1e6;
}

double PeakMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(argv[2], argv[2], static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = 0;
  while (!(window = FindMapped(display, DefaultRootWindow(display), argv[1]))) {
    if (Since(start) > kTimeoutSeconds) {
      std::fprintf(stderr, "no window titled %s\n", argv[1]);
      kill(child, SIGKILL);
      return 1;
    }
    usleep(1000);
  }
  const double mapped = Since(start);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  struct Frame {
    double at;
    std::vector<unsigned long> pixels;
  };
  std::vector<Frame> frames;
  while (Since(start) < mapped + kSettleSeconds) {
    const double at = Since(start);
    auto pixels = Pixels(display, window, attributes.width, attributes.height);
    if (frames.empty() || Differences(frames.back().pixels, pixels) > 0) {
      frames.push_back({at, std::move(pixels)});
    }
  }
  const double cpu = CpuMs(child);
  const double peak = PeakMiB(child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  // The first frame from which the window no longer changes but for a caret.
  std::size_t complete = frames.size() - 1;
  while (complete > 0 &&
         Differences(frames[complete - 1].pixels, frames.back().pixels) < kCaretPixels) {
    --complete;
  }
  std::printf("%.1f %.1f %.1f %.1f\n", mapped * 1000, frames[complete].at * 1000, cpu, peak);
  XCloseDisplay(display);
  return 0;
}
