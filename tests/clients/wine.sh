# Wine for the Windows checks (scripts/windows): a fresh Windows of its own
# in a temporary folder, with French regional settings, on a virtual X
# server. Sourced after commun.sh, never run.

# The Windows of the check: $tmp/wine, made anew. Liberation's faces stand in
# for Times New Roman and Arial, which a real Windows has and Wine has not
# (same widths, so the designed screens hold); the boot counter of Windows
# 10 and 11 is written as they keep it.
preparer_wine() {
    export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8
    wineboot --init >/dev/null 2>&1
    local cle='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    wine reg add "$cle" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
    wine reg add "$cle" /v "Arial" /d "Liberation Sans" /f >/dev/null 2>&1
    wine reg add 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Memory Management\PrefetchParameters' \
        /v BootId /t REG_DWORD /d 7 /f >/dev/null 2>&1
    wineserver -w
}

# The Windows path of a file of this machine (Wine's Z: drive).
windows_chemin() {
    winepath -w "$1" 2>/dev/null
}
