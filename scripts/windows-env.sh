# Wine as the Windows builds' tests use it: a prefix of the project's own
# (made on first use, kept in build-windows/), quiet, with no Mono or Gecko
# to install, and the compiler's runtime DLLs on its path (their folders as
# the compiler finds them). Sourced, after deps.sh.
export WINEPREFIX="$ROOT/build-windows/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
find_mingw_runtime
for dll in "${mingw_runtime[@]}"; do
  case ";${WINEPATH:-};" in
    *";${dll%/*};"*) ;;
    *) WINEPATH="${dll%/*}${WINEPATH:+;$WINEPATH}" ;;
  esac
done
export WINEPATH
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
fi
# A Japanese Windows has its Japanese faces (ＭＳ Ｐゴシック and others) in
# C:\Windows\Fonts; the prefix gets the IPA Gothic faces that stand in for
# them there. Wine's own drawing finds them through fontconfig anyway, but
# Qt's offscreen platform on Windows reads only that folder (window/testing).
ipa=/usr/share/fonts/opentype/ipafont-gothic
if [ -d "$ipa" ]; then
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  for face in "$ipa"/*.ttf; do
    [ -L "$WINEPREFIX/drive_c/windows/Fonts/${face##*/}" ] ||
      ln -s "$face" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
fi
# One wine server for the whole run: each test starts a program of its own,
# and one that starts while an idle server is closing loses its connection.
# Wine's own services start with it here, on no terminal: started by a test,
# they would hold its output open and the test would never end. The caller
# ends them all (wineserver -k) when done.
wineserver -p
wineboot >/dev/null 2>&1 </dev/null || true
