# Where Qt for Windows is cached, and how it is configured: Debian's
# qt6-base source of the same version as the installed host Qt (whose moc,
# rcc and uic the cross build uses), built with Debian's MinGW-w64 g++. The
# folder's name holds a key of the version, the compiler and the options,
# so a change of any builds it anew, and every clone finds the same one.
# Sourced (after deps.sh): find_qt_for_windows installs the host Qt and the
# compiler that the key reads, then sets qt_version, qt_options, qt_key and qt.
find_qt_for_windows() {
  ensure_packages qt6-base-dev g++-mingw-w64-x86-64-posix
  qt_version=$(dpkg-query -W -f '${Version}' qt6-base-dev)
  qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Debian's source has no src/3rdparty/wintab.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
  )
  local compiler
  compiler=$(x86_64-w64-mingw32-g++-posix --version | head -1)
  qt_key=$(printf '%s\n' "$qt_version" "$compiler" "${qt_options[@]}" | sha256sum | cut -c1-12)
  qt="${PELUNDRA_CACHE:-$HOME/.cache/pelundra}/qt-${qt_version%%+*}-mingw64-$qt_key"
}
