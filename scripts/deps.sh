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
# Python runs scripts/test's check that no test program is older than its
# sources.
BUILD_PACKAGES=(g++ cmake make libgtest-dev pkgconf libical-dev python3)
# What the window needs: Qt 6 Widgets (with Print Support), a Japanese font,
# and Qt's own Japanese texts for the print dialog.
WINDOW_PACKAGES=(qt6-base-dev fonts-ipafont-gothic qt6-translations-l10n)
# What the window's tests need besides, and a build that configures them: the
# packaging tools and checkers, the printed page's readers (pdftotext, a real
# iCalendar parser and calendar client to read and import the exported plan),
# and a screen reader's view (AT-SPI on a D-Bus session, Debian's pyatspi, an
# X server and xdotool to give the window the keyboard).
WINDOW_TEST_PACKAGES=(desktop-file-utils dpkg-dev file lintian appstream man-db poppler-utils
  python3-icalendar khal dbus-daemon at-spi2-core python3-pyatspi xvfb xdotool)
# What a screen reader speaking needs (the Orca walks): Orca, speech-dispatcher
# with espeak-ng, openbox as the window manager, xprop to see it manage, and
# the ja_JP.UTF-8 locale made from the locales package.
ORCA_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox x11-utils locales)
# The formatter; clang-tidy; clang with libc++ (the core as on macOS, with
# GoogleTest built from its sources).
FORMAT_PACKAGES=(clang-format)
TIDY_PACKAGES=(clang-tidy)
LIBCXX_PACKAGES=(clang-14 libc++-dev libc++abi-dev googletest)
# What the benchmarks need.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb python3)
# What fuzzing needs: clang with libFuzzer and the sanitizers.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What the web page needs (scripts/web): emscripten for the core in
# WebAssembly, Node.js to lay out and serve the site, esbuild to bundle and
# minify the page's modules; and for its tests,
# Chromium (with its Japanese words, which a screen reader speaks), a
# Japanese font for the screenshots, a second iCalendar parser for the
# downloaded plan, and pdftotext to read the printed plan's pages.
WEB_PACKAGES=(cmake make emscripten nodejs esbuild)
WEB_TEST_PACKAGES=(chromium chromium-l10n fonts-ipafont-gothic python3-icalendar poppler-utils)
# npm installs the tests' and the benchmark's packages (`npm ci`). Debian's
# nodejs brings none, so Debian's npm is added, but only where no npm command
# is found: a Node.js that came with its own npm (NodeSource's, nvm's) keeps
# it, and no package is removed for it.
command -v npm >/dev/null 2>&1 || WEB_TEST_PACKAGES+=(npm)

# What the Windows build needs (scripts/windows, and the core's tests under
# wine in scripts/test): Debian's MinGW-w64 compilers with POSIX threads,
# wine to run what they build, and for Qt for Windows from Debian's own
# source: dpkg-dev to unpack it, ninja to build it, Perl for its header
# script, zip for the package. The host Qt whose moc, rcc and uic the cross
# builds use, and whose version says which source to fetch, is
# WINDOW_PACKAGES' qt6-base-dev (windows-qt.sh installs it).
WINDOWS_PACKAGES=(cmake g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64
  dpkg-dev ninja-build xz-utils perl zip googletest)

# The MinGW-w64 compiler's runtime DLLs that its programs and Qt's DLLs load,
# as the compiler finds them: sets mingw_runtime to their paths, or stops the
# script naming the one that is missing.
find_mingw_runtime() {
  local compiler=x86_64-w64-mingw32-g++-posix dll path
  command -v "$compiler" >/dev/null || { echo "$compiler is not installed" >&2; exit 1; }
  mingw_runtime=()
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    # The compiler answers with the bare name when it finds no such file.
    path=$("$compiler" -print-file-name="$dll")
    [ "$path" != "$dll" ] && [ -f "$path" ] ||
      { echo "$compiler does not find its runtime's $dll" >&2; exit 1; }
    mingw_runtime+=("$(realpath -s "$path")")
  done
}

# The project's root and its build folder.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
