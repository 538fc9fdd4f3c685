; qbsetup.exe: installs Quibbet and Tallybet for the current user, without administrator rights.
;
;   qbsetup.exe                      an ordinary setup (welcome, folder, progress, finish)
;   qbsetup.exe /S [/D=FOLDER]       silent, for scripted installs (FOLDER last, unquoted)
;   qbsetup.exe "C:\...\Quibbet.exe" started by the update check with the running program's path:
;                                    waits for that program to end, updates that copy in place
;                                    (tutor and Tallybet together) and starts the tutor again with
;                                    "start" "0" (Tallybet again when Tallybet asked for the update)
;
; Built by `make dist` (packaging/build-dist.sh), which passes VERSION (the eight-digit stamp),
; VERSION_TEXT, VERSION_DOTTED, SRCDIR (the folder with the programs) and OUTFILE.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Quibbet"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quibbet"
!define CLASSES "Software\Classes"
!define TUTOR_CLASS "Quibbet32rmx"
!define KEEPER_CLASS "Quibbet32score"

Name "Quibbet"
Caption "Quibbet ${VERSION_TEXT} Setup"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quibbet"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quibbet ${VERSION_TEXT}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_DOTTED}"
VIAddVersionKey "ProductName" "Quibbet"
VIAddVersionKey "FileDescription" "Quibbet and Tallybet setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION_TEXT}"
VIAddVersionKey "LegalCopyright" "Quibbet"

Var UpdateMode      ; 1 when started by the update check
Var UpdateProgram   ; the program file that asked for the update

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE "Quibbet ${VERSION_TEXT}"
!define MUI_WELCOMEPAGE_TEXT "This installs Quibbet, a tutor for formal logic, and Tallybet, the teacher's score keeper, for you alone (no administrator rights needed).$\r$\n$\r$\nYour scores stay where they are: installing over an earlier copy, or removing Quibbet later, leaves them alone.$\r$\n$\r$\nClick Next to continue."
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInUpdate
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInUpdate
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInUpdate
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quibbet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quibbet now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Function SkipInUpdate
  ${If} $UpdateMode == 1
    Abort
  ${EndIf}
FunctionEnd

; Reads the update check's parameter: one program path in double quotes.
Function .onInit
  StrCpy $UpdateMode 0
  ${GetParameters} $0
  StrCpy $1 $0 1
  ${If} $1 == '"'
    ; The text between the first pair of double quotes.
    StrCpy $2 $0 "" 1
    StrCpy $3 0
    ${Do}
      StrCpy $4 $2 1 $3
      ${If} $4 == '"'
      ${OrIf} $4 == ""
        ${ExitDo}
      ${EndIf}
      IntOp $3 $3 + 1
    ${Loop}
    StrCpy $2 $2 $3
    ${GetFileExt} $2 $5
    ${If} $5 == "exe"
    ${AndIf} ${FileExists} "$2"
      StrCpy $UpdateMode 1
      StrCpy $UpdateProgram $2
      ${GetParent} $2 $INSTDIR
    ${EndIf}
  ${EndIf}
FunctionEnd

; The updated copy must not be running while its files are replaced: the program that asked for
; the update ends by itself right after starting us; wait up to half a minute for both programs.
Function WaitForPrograms
  StrCpy $0 0
  ${Do}
    FindWindow $1 "${TUTOR_CLASS}"
    FindWindow $2 "${KEEPER_CLASS}"
    ${If} $1 == 0
    ${AndIf} $2 == 0
      ${ExitDo}
    ${EndIf}
    IntOp $0 $0 + 1
    ${If} $0 > 60
      ${ExitDo}
    ${EndIf}
    Sleep 500
  ${Loop}
FunctionEnd

Section "Quibbet" SecMain
  SectionIn RO
  ${If} $UpdateMode == 1
    Call WaitForPrograms
  ${EndIf}
  SetOutPath "$INSTDIR"
  SetOverwrite on
  ClearErrors
  File "${SRCDIR}\Quibbet.exe"
  File "${SRCDIR}\Tallybet.exe"
  ${If} ${Errors}
    MessageBox MB_ICONSTOP|MB_OK "Quibbet could not be written to $INSTDIR. Close Quibbet and Tallybet and run the setup again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}

  ; A copy the update check found elsewhere (a flash drive, a folder of its own) is only
  ; refreshed: no shortcuts, file types or uninstall entry for it unless we installed it.
  ${If} $UpdateMode == 1
  ${AndIfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    Goto done
  ${EndIf}

  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Quibbet"
  CreateShortcut "$SMPROGRAMS\Quibbet\Quibbet.lnk" "$INSTDIR\Quibbet.exe" "" "$INSTDIR\Quibbet.exe" 0
  CreateShortcut "$SMPROGRAMS\Quibbet\Tallybet.lnk" "$INSTDIR\Tallybet.exe" "" "$INSTDIR\Tallybet.exe" 0
  CreateShortcut "$SMPROGRAMS\Quibbet\Uninstall Quibbet.lnk" "$INSTDIR\Uninstall.exe"

  ; File types for this user, in the form the programs themselves register at start (the program
  ; path quoted, so that a folder name with blanks cannot start another program).
  WriteRegStr HKCU "${CLASSES}\.qb" "" "QuibbetScoreFile"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreFile" "" "Quibbet Score"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreFile\DefaultIcon" "" "$INSTDIR\Quibbet.exe,1"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreFile\shell" "" "open"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreFile\shell\open\command" "" '"$INSTDIR\Quibbet.exe" "%1"'
  WriteRegStr HKCU "${CLASSES}\.qbo" "" "QuibbetScoreData"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreData" "" "Quibbet Score Collection"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreData\DefaultIcon" "" "$INSTDIR\Tallybet.exe,0"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreData\shell" "" "open"
  WriteRegStr HKCU "${CLASSES}\QuibbetScoreData\shell\open\command" "" '"$INSTDIR\Tallybet.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The entry in the system's list of installed programs.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quibbet and Tallybet"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION_TEXT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quibbet"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quibbet.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/M=*.exe /S=0K /G=0" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

done:
  ${If} $UpdateMode == 1
    ${GetFileName} $UpdateProgram $0
    ${If} $0 == "Tallybet.exe"
      Exec '"$INSTDIR\Tallybet.exe"'
    ${Else}
      Exec '"$INSTDIR\Quibbet.exe" start 0'
    ${EndIf}
  ${EndIf}
SectionEnd

Function un.onInit
  FindWindow $0 "${TUTOR_CLASS}"
  FindWindow $1 "${KEEPER_CLASS}"
  ${If} $0 != 0
  ${OrIf} $1 != 0
    MessageBox MB_ICONEXCLAMATION|MB_OK "Please close Quibbet and Tallybet first, then remove them again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; Removes what the setup put there. The data folder "QB" beside the programs (scores, settings)
; and any file the user added stay: the program folder is removed only when it is empty.
Section "Uninstall"
  Delete "$INSTDIR\Quibbet.exe"
  Delete "$INSTDIR\Tallybet.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Quibbet\Quibbet.lnk"
  Delete "$SMPROGRAMS\Quibbet\Tallybet.lnk"
  Delete "$SMPROGRAMS\Quibbet\Uninstall Quibbet.lnk"
  RMDir "$SMPROGRAMS\Quibbet"

  ; File types only while they still open our programs (another copy may have taken them over).
  ReadRegStr $0 HKCU "${CLASSES}\QuibbetScoreFile\shell\open\command" ""
  ${If} $0 == '"$INSTDIR\Quibbet.exe" "%1"'
    DeleteRegKey HKCU "${CLASSES}\QuibbetScoreFile"
    ReadRegStr $1 HKCU "${CLASSES}\.qb" ""
    ${If} $1 == "QuibbetScoreFile"
      DeleteRegKey HKCU "${CLASSES}\.qb"
    ${EndIf}
  ${EndIf}
  ReadRegStr $0 HKCU "${CLASSES}\QuibbetScoreData\shell\open\command" ""
  ${If} $0 == '"$INSTDIR\Tallybet.exe" "%1"'
    DeleteRegKey HKCU "${CLASSES}\QuibbetScoreData"
    ReadRegStr $1 HKCU "${CLASSES}\.qbo" ""
    ${If} $1 == "QuibbetScoreData"
      DeleteRegKey HKCU "${CLASSES}\.qbo"
    ${EndIf}
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
