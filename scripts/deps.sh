# Installs the Debian packages that the project needs, when they are missing.
# Sourced by the scripts in this folder: ensure_packages PACKAGE...
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}

# What building and testing need. libical (found with pkg-config) reads the
# exported calendar files in the core's tests; it is here rather than with the
# tests' packages because every build that configures the tests needs it.
BUILD_PACKAGES=(g++ cmake make libgtest-dev pkgconf libical-dev)
# What the window needs: Qt 6 Widgets (with Print Support), a Japanese font,
# and Qt's own Japanese texts for the print dialog.
WINDOW_PACKAGES=(qt6-base-dev fonts-ipafont-gothic qt6-translations-l10n)
# What the tests need besides: the packaging tools and checkers, the formatter
# and clang-tidy, clang with libc++ (the core as on macOS), and a screen
# reader's view (AT-SPI on a D-Bus session, Debian's pyatspi, an X server and
# xdotool to give the window the keyboard), a screen reader speaking (Orca,
# speech-dispatcher with espeak-ng, openbox as the window manager, xprop to
# see it manage, the ja_JP.UTF-8 locale made from the locales package), and a
# real iCalendar parser and calendar client to read and import the exported
# plan.
TEST_PACKAGES=(desktop-file-utils dpkg-dev file lintian appstream man-db poppler-utils clang-format
  clang-tidy clang-14 libc++-dev libc++abi-dev dbus-daemon at-spi2-core python3-pyatspi xvfb xdotool
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox x11-utils locales
  python3-icalendar khal)
# What the benchmarks need.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb python3)
# What fuzzing needs: clang with libFuzzer and the sanitizers.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What the web page needs (scripts/web): emscripten for the core in
# WebAssembly, Node.js to lay out and serve the site; and for its tests,
# Chromium (with its Japanese words, which a screen reader speaks), a
# Japanese font for the screenshots, and a second iCalendar parser for the
# downloaded plan.
WEB_PACKAGES=(cmake make emscripten nodejs)
WEB_TEST_PACKAGES=(chromium chromium-l10n fonts-ipafont-gothic python3-icalendar)
# npm installs the tests' and the benchmark's packages (`npm ci`). Debian's
# nodejs brings none, so Debian's npm is added, but only where no npm command
# is found: a Node.js that came with its own npm (NodeSource's, nvm's) keeps
# it, and no package is removed for it.
command -v npm >/dev/null 2>&1 || WEB_TEST_PACKAGES+=(npm)

# What the Windows build needs (scripts/windows, and the core's tests under
# wine in scripts/test): Debian's MinGW-w64 compilers with POSIX threads,
# wine to run what they build, and for Qt for Windows from Debian's own
# source: dpkg-dev to unpack it, ninja to build it, zip for the package.
WINDOWS_PACKAGES=(cmake g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64
  dpkg-dev ninja-build xz-utils zip googletest)

# The project's root and its build folder.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
