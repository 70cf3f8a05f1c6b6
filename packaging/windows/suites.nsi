; The Windows installer of Suites, made by makensis from the Windows build
; (packaging/windows/windows.cmake passes VERSION, PROGRAMME, TRADUCTION, ICONE,
; LICENCE and SORTIE). For every user of the PC, in French; /S installs and
; uninstalls without a question, for whoever deploys a room of PCs. The
; uninstaller removes the program and its shortcut only: the classes (in each
; user's Documents or on the school's share) and the settings stay.

Unicode true
; 64-bit stub: the program is 64-bit, and a 64-bit Windows runs it as it is.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"

!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Suites"

Name "Suites"
Caption "Installation de Suites ${VERSION}"
UninstallCaption "Désinstallation de Suites"
BrandingText "Suites ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Suites"
InstallDirRegKey HKLM "${CLE_DESINSTALLATION}" "InstallLocation"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Suites"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Suites"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "Équipe Suites"
VIAddVersionKey /LANG=1036 "LegalCopyright" "GNU GPL v3"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Suites fait compléter des suites de nombres aux élèves de l'école primaire, niveau par niveau.$\r$\n$\r$\nLe programme est installé pour tous les utilisateurs de cet ordinateur. Les résultats des élèves ne sont pas dans le dossier du programme : ils restent dans le dossier de la classe (Documents\Eleves\VORLAN, ou le dossier choisi), même si le programme est désinstallé.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
!define MUI_FINISHPAGE_RUN "$INSTDIR\suites.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--depuis-menu"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer Suites"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Suites"
  SetOutPath "$INSTDIR"
  File "/oname=suites.exe" "${PROGRAMME}"
  File "/oname=suites.ico" "${ICONE}"
  File "/oname=licence.txt" "${LICENCE}"
  SetOutPath "$INSTDIR\translations"
  File "/oname=qtbase_fr.qm" "${TRADUCTION}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\desinstaller.exe"
  ; The menu entry starts the usual class of the user who clicks it.
  CreateShortcut "$SMPROGRAMS\Suites.lnk" "$INSTDIR\suites.exe" "--depuis-menu" "$INSTDIR\suites.ico" 0 \
    SW_SHOWNORMAL "" "Compléter des suites numériques"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "Suites"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "Équipe Suites"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\suites.ico"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a class or a file the teacher left in
; the program's folder stays, and so does the folder then.
Section "Uninstall"
  Delete "$SMPROGRAMS\Suites.lnk"
  Delete "$INSTDIR\suites.exe"
  Delete "$INSTDIR\suites.ico"
  Delete "$INSTDIR\licence.txt"
  Delete "$INSTDIR\translations\qtbase_fr.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\desinstaller.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
SectionEnd
