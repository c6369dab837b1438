; The Windows installer, beside the zip: the same folder installed for the
; current user (no administrator's rights asked), a Start-menu entry, and an
; uninstaller listed in Windows' "Apps". Built by scripts/windows:
;
;   makensis -DVERSION=1.0.0 -DSTAGE=<the zip's folder> -DOUTFILE=<setup.exe> \
;     packaging/windows-installer.nsi
;
; The install folder is fixed (no folder page), so the uninstaller removes a
; folder that holds only what this installer put there.

; A 64-bit installer for the 64-bit program (it also runs where only 64-bit
; programs run, as under wine64).
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh

!ifndef VERSION
  !error "VERSION, STAGE and OUTFILE are given on makensis's command line"
!endif
!ifndef STAGE
  !error "VERSION, STAGE and OUTFILE are given on makensis's command line"
!endif
!ifndef OUTFILE
  !error "VERSION, STAGE and OUTFILE are given on makensis's command line"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelundra"

Name "Pelundra ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Pelundra"
RequestExecutionLevel user
ShowInstDetails nevershow
ShowUninstDetails nevershow
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Pelundra"
VIAddVersionKey /LANG=1041 "FileDescription" "Pelundra ${VERSION} Setup"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "MIT License"

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\pelundra.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section "Pelundra"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Pelundra.lnk" "$INSTDIR\pelundra.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Pelundra"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelundra.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Pelundra.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
